/*
 * Slides the notice in once its opening ends and back to x 0 as its closing begins. Both go
 * through `SlideTo`, and the closing delay is lengthened by the time the slide takes.
 */
#include "game/effects/notice/situation_notice_controller.h"

namespace orvale {

void SituationNoticeController::OnNoticeOpenAfter(const AnimationObjectPtr&, const AnimationObjectPtr&) {
    if (IsClosing()) return;
    Content()->RebuildLayout();
    SlideTo(-Content()->Size().x, Ease::OutBack);
    ScheduleClose(_slideDuration);
}

void SituationNoticeController::OnNoticeCloseBefore(const AnimationObjectPtr&, const AnimationObjectPtr&) {
    SlideTo(0, Ease::InBack);
}

void SituationNoticeController::SlideTo(float x, Ease ease) {
    const Ref<RectTransform> area = RectTransform::Of(Owner());
    const auto place = [area](float now) { area->SetAnchoredPosition({now, area->AnchoredPosition().y}); };
    // Ends a slide still under way, so that two do not set x at once. The new one starts from the
    // present x: a closing at -120 goes from there to 0.
    StopTweens(this);
    Tween(this, area->AnchoredPosition().x, x, {.seconds = _slideDuration, .ease = ease, .isUnscaled = true}, place)
        .Forget();
}

}  // namespace orvale
