#pragma once

#include <optional>
#include <string>

#include "engine/ui/controls/slider.h"
#include "framework/presentation/controls/control_sound.h"

namespace orvale {

/// A slider that reports whole numbers, and sounds its press, its release and every step of `_threshold` units.
/// Only dragging moves it. Screens bind it through slider_ex_func.h.
class SliderEx final : public Slider {
public:
    /// Whole units for each unit of the slider. The first frame sets it to 100, and the threshold to 10.
    float ValueRate = DefaultValueRate;

    /// The value as last seen, and the same in whole units.
    float CurrentValueBase = 0;
    int CurrentValue = 0;

    Event<>& OnPointerDownAsObservable() { return _onPointerDown; }
    Event<>& OnPointerUpAsObservable() { return _onPointerUp; }

    /// Raised in the slider's first frame, and in each frame that finds the value changed.
    Event<int>& OnValueChangedAsObservable() { return _onValueChanged; }

    void SetValueRate(float valueRate) { ValueRate = valueRate; }

    /// 0 for no steps.
    void SetThreshold(int threshold) { _threshold = threshold; }

    void SetBeginSe(AudioLoadType audioLoadType, std::string accessKey);
    void SetEndSe(AudioLoadType audioLoadType, std::string accessKey);
    void SetThresholdSe(AudioLoadType audioLoadType, std::string accessKey, std::optional<int> threshold = {});

    /// With `isConvert`, the value is in whole units.
    void SetValue(float value, bool isConvert) { Slider::SetValue(isConvert ? ConvertValue(value) : value); }
    float ConvertValue(float value) const { return value / ValueRate; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    static constexpr float DefaultValueRate = 100;
    static constexpr int DefaultThreshold = 10;

    void OnStart() override;
    void OnUpdate() override;

    void Report();
    int WholeValue() const;
    int StepOf(int value) const { return _threshold == 0 ? 0 : value / _threshold; }

    PlayAudioData _beginAudioData;
    PlayAudioData _endAudioData;
    PlayAudioData _thresholdAudioData;
    int _threshold = DefaultThreshold;
    int _lastThresholdStep = 0;
    float _reportedValue = 0;
    Event<> _onPointerDown, _onPointerUp;
    Event<int> _onValueChanged;

    ORVALE_FIELDS(SliderEx, Slider, _beginAudioData, _endAudioData, _thresholdAudioData)
};

}  // namespace orvale
