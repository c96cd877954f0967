/*
 * Polls the slider once a frame and turns its raw value into whole units, an event and a sound.
 * The first frame sets the rate and the threshold and always reports; later frames report only
 * when the raw value differs from the last one reported. Several changes within one frame
 * therefore make one report.
 */
#include "framework/presentation/controls/slider_ex.h"

#include "engine/maths/scalar.h"

namespace orvale {

void SliderEx::OnStart() {
    // Replaces a rate or threshold that was set before the first frame.
    ValueRate = DefaultValueRate;
    _threshold = DefaultThreshold;
    // Recorded before the first report, so that a slider starting at 0.5, which is 50 units and
    // step 5, does not sound its threshold.
    _lastThresholdStep = StepOf(WholeValue());
    Report();
}

void SliderEx::OnUpdate() {
    // Only the raw value is compared: a new rate or threshold alone reports nothing until the
    // slider moves.
    if (Value() != _reportedValue) Report();
}

int SliderEx::WholeValue() const {
    return RoundToInt(Value() * ValueRate);
}

void SliderEx::Report() {
    CurrentValueBase = _reportedValue = Value();
    CurrentValue = WholeValue();
    _onValueChanged.Raise(CurrentValue);

    const int step = StepOf(CurrentValue);
    // With a threshold of 10, going from 19 to 20 units changes the step from 1 to 2 and sounds. A
    // jump from 19 to 45 sounds once, not once for each step passed.
    if (std::exchange(_lastThresholdStep, step) != step) StartControlSound(_thresholdAudioData);
}

void SliderEx::SetBeginSe(AudioLoadType audioLoadType, std::string accessKey) {
    _beginAudioData = ControlSound(audioLoadType, std::move(accessKey));
}

void SliderEx::SetEndSe(AudioLoadType audioLoadType, std::string accessKey) {
    _endAudioData = ControlSound(audioLoadType, std::move(accessKey));
}

void SliderEx::SetThresholdSe(AudioLoadType audioLoadType, std::string accessKey, std::optional<int> threshold) {
    _threshold = threshold.value_or(_threshold);
    _thresholdAudioData = ControlSound(audioLoadType, std::move(accessKey));
}

// These stand in for the plain slider's handlers: a press neither jumps to the pointer nor tints the knob.

void SliderEx::OnPointerDown(const PointerEvent& /*event*/) {
    StartControlSound(_beginAudioData);
    _onPointerDown.Raise();
}

void SliderEx::OnPointerUp(const PointerEvent& /*event*/) {
    StartControlSound(_endAudioData);
    _onPointerUp.Raise();
}

}  // namespace orvale
