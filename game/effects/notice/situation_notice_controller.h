#pragma once

#include "game/effects/notice/situation_notice_base.h"

namespace orvale {

/// A message that slides in from the right by its own width, stays a while and slides out again.
class SituationNoticeController final : public SituationNoticeBase {
private:
    void OnNoticeOpenAfter(const AnimationObjectPtr& prev, const AnimationObjectPtr& current) override;
    void OnNoticeCloseBefore(const AnimationObjectPtr& prev, const AnimationObjectPtr& current) override;

    void SlideTo(float x, Ease ease);

    /// Unscaled seconds.
    float _slideDuration = 0.3f;

    ORVALE_FIELDS(SituationNoticeController, SituationNoticeBase, _slideDuration)
};

}  // namespace orvale
