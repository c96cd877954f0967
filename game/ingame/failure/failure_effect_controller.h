#pragma once

#include <vector>

#include "game/anomaly/context/site_surroundings.h"
#include "game/ingame/failure/failure_effect_element.h"

namespace orvale {

struct FailureEffectData {
    int weight = 0;
    Ref<FailureEffectElement> element;

    ORVALE_RECORD(FailureEffectData, weight, element)
};

/// Ends a lost shift: the monitor switches off, and one of several scenes, drawn by weight, plays on the dead glass.
class FailureEffectController final : public CustomComponent, public IFailureEffect {
public:
    /// An entry without an element is logged and dropped.
    void Setup() override;

    /// Moves in front of the camera, whose number is `locationIndex`. Does nothing when there is no scene to play.
    Task<> PlayAsync(float cameraPositionX, int locationIndex) override;
    bool IsCompletion() const { return _target && _target->IsCompletion(); }

    /// Takes the tape noise, the colour grading and the lens's faults off that camera, at once.
    static void EffectOff(int locationIndex);

private:
    Ref<FailureEffectTvOffElement> _tvOffElement;
    std::vector<FailureEffectData> _dataList;

    /// The scene that was drawn.
    Ref<FailureEffectElement> _target;

    ORVALE_FIELDS(FailureEffectController, CustomComponent, _tvOffElement, _dataList)
};

}  // namespace orvale
