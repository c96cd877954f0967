/*
 * Turns each decoded frame into interleaved stereo floats at the output's rate and appends them to
 * the caller's samples.
 */
#include "engine/audio/private/sound_reader.h"

#include "engine/audio/audio_output.h"

namespace orvale {

bool SoundReader::Read(std::vector<float>& samples) {
    const AVFrame* decoded = _decoder.NextFrame();
    if (!decoded) return false;

    // A WAV file may give only the number of its channels, which the converter does not accept.
    const FfmpegPointer<AVFrame, av_frame_free> frame(av_frame_clone(decoded));
    if (frame->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC) {
        av_channel_layout_default(&frame->ch_layout, frame->ch_layout.nb_channels);
    }

    // This also resets the format fields, so they are set again for each frame.
    // `swr_convert_frame` takes its settings from the two frames and allocates the output's data.
    av_frame_unref(_converted.get());
    av_channel_layout_default(&_converted->ch_layout, AudioOutput::Channels);
    _converted->sample_rate = AudioOutput::SampleRate;
    _converted->format = AV_SAMPLE_FMT_FLT;
    _decoder.Check(swr_convert_frame(_converter.get(), _converted.get(), frame.get()));

    const auto* first = reinterpret_cast<const float*>(_converted->data[0]);
    // `nb_samples` counts per channel, so 1024 of them are 2048 floats.
    samples.insert(samples.end(), first, first + _converted->nb_samples * AudioOutput::Channels);
    return true;
}

}  // namespace orvale
