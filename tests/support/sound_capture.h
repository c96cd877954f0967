#pragma once

#include <cmath>
#include <vector>

#include "engine/audio/audio_output.h"

namespace orvale {

/// Collects what the player would hear, from now to the end of the run; step no frame once it has gone.
class SoundCapture {
public:
    enum Side { Left, Right };

    SoundCapture() {
        AudioOutput::Instance().Record(
            [this](auto mixed) { samples.insert(samples.end(), mixed.begin(), mixed.end()); });
    }
    SoundCapture(const SoundCapture&) = delete;

    /// The largest sample of one side between two moments, in seconds since the capture began.
    float Peak(double from, double to, Side side = Left) const {
        float peak = 0;
        for (auto frame = static_cast<size_t>(from * AudioOutput::SampleRate); frame < to * AudioOutput::SampleRate;
             ++frame) {
            peak = std::max(peak, std::abs(samples.at(frame * AudioOutput::Channels + side)));
        }
        return peak;
    }

    std::vector<float> samples;
};

}  // namespace orvale
