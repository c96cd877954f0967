/*
 * Carries one notice from opening to closing. `Initialize` stores the data, lets `Setup` build the
 * content, then starts the opening animation and the frame loop without waiting for either.
 * `CloseNotice` asks the manager, whose `Hide` calls `ExecuteClose` back; cancelling `_closing`
 * there ends the loop and drops delayed actions.
 */
#include "game/effects/notice/notice_controller_base.h"

#include "engine/tasks/wait.h"
#include "game/effects/notice/notice_manager.h"

namespace orvale {

void NoticeControllerBase::Initialize(NoticeDataPtr noticeData) {
    _noticeData = std::move(noticeData);
    Setup();
    // `Setup` may itself have closed the notice, and an opening started now would run over the
    // closing.
    if (IsClosing()) return;

    PlayAnimation(_openStateName, &NoticeControllerBase::OnNoticeOpenBefore, &NoticeControllerBase::OnNoticeOpenAfter)
        .Forget();
    _isInitialize = true;
    RunUpdates().Forget();
}

void NoticeControllerBase::ExecuteClose() {
    _closing.Cancel();
    OnClose();
    PlayAnimation(_closeStateName, &NoticeControllerBase::OnNoticeCloseBefore,
                  &NoticeControllerBase::OnNoticeCloseAfter)
        .Forget();
}

void NoticeControllerBase::CloseNotice() const {
    if (const Ref<NoticeManager> manager = NoticeManager::Instance()) manager->Hide(_noticeData).Forget();
}

bool NoticeControllerBase::IsAnimationEndAfter() const {
    return _animationManager.AnimationState() == AnimationState::EndAfter;
}

Task<> NoticeControllerBase::PlayAnimation(std::string stateName, Hook before, Hook after) {
    // An opening without an animation left this true. Kept, it would make a closing that has an
    // animation look finished at once.
    _isAnimationCompletedOverride = false;
    if (!stateName.empty()) {
        _animationManager.AddAnimationObject(Owner(), stateName, {}, false, std::bind_front(before, this),
                                             std::bind_front(after, this));
        co_return;
    }

    (this->*before)(nullptr, nullptr);
    _isAnimationCompletedOverride = true;
    co_await NextFrame(DestroyToken());
    (this->*after)(nullptr, nullptr);
}

Task<> NoticeControllerBase::RunUpdates() {
    while (!IsClosing() && !OnUpdateNotice()) co_await NextFrame();
}

Task<> NoticeControllerBase::RunDelayed(float seconds, std::function<void()> action) {
    co_await Delay(seconds, _closing.Token());
    action();
}

}  // namespace orvale
