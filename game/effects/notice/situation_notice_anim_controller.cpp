/*
 * Types the message into a box that already has its final size. `Setup` hides the text, and once
 * the opening ends the box is measured and frozen and the typing starts. The time until the
 * automatic close begins only after the typing.
 */
#include "game/effects/notice/situation_notice_anim_controller.h"

#include "engine/ui/layout/layout_group.h"
#include "engine/ui/size_fitter.h"

namespace orvale {

void SituationNoticeAnimController::Setup() {
    if (IsInitialize()) return;
    SituationNoticeBase::Setup();
    Message()->SetEnable(false);
}

void SituationNoticeAnimController::OnClose() {
    _typewriterCtsHelper.Dispose();
    SituationNoticeBase::OnClose();
}

void SituationNoticeAnimController::OnNoticeOpenAfter(const AnimationObjectPtr&, const AnimationObjectPtr&) {
    // An opening cut short by the closing also arrives here, and must not start typing.
    if (IsClosing()) return;
    FreezeLayout();
    PlayTypewriterAsync().Forget();
}

// The text is enabled just long enough to be measured whole. The layout components are then
// switched off, as they would fit the box again to the letters typed so far.
void SituationNoticeAnimController::FreezeLayout() {
    Message()->SetEnable(true);
    Content()->RebuildLayout();
    const Vector2 size = Content()->Size();
    Message()->SetEnable(false);

    if (const auto layout = Content()->GetComponent<LayoutGroup>()) layout->SetEnabled(false);
    if (const auto fitter = Content()->GetComponent<SizeFitter>()) fitter->SetEnabled(false);
    Content()->SetSize(size);
}

Task<> SituationNoticeAnimController::PlayTypewriterAsync() {
    co_await Message()->PlayTypewriterAsync(_typewriterInterval, _typewriterCtsHelper.Token());
    ScheduleClose(0);
}

}  // namespace orvale
