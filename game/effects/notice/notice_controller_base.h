#pragma once

#include <functional>
#include <memory>
#include <string>

#include "framework/core/animation/animation_manager.h"
#include "framework/core/managers/custom_component.h"
#include "game/effects/notice/notice_data.h"

namespace orvale {

/// The base of the component at the root of every notice's template. It plays the opening and the closing, and gives a
/// notice the means to close itself in time.
class NoticeControllerBase : public CustomComponent {
public:
    /// For the manager.
    void Initialize(NoticeDataPtr noticeData);
    void ExecuteClose();

    void CloseNotice() const;

    const NoticeDataPtr& GetNoticeData() const { return _noticeData; }

    /// Null when the notice was given nothing, or something else.
    template <class T>
    std::shared_ptr<T> GetReceptionData() const {
        return _noticeData ? std::dynamic_pointer_cast<T>(_noticeData->receptionData) : nullptr;
    }

    template <class T>
    bool TryGetReceptionData(std::shared_ptr<T>& data) const {
        data = GetReceptionData<T>();
        return data != nullptr;
    }

    /// Also true for a step that has no animation.
    bool IsAnimationCompleted() const { return _isAnimationCompletedOverride || IsAnimationEndAfter(); }

protected:
    /// Builds the content, before the opening.
    virtual void Setup() {}

    /// Before the closing.
    virtual void OnClose() {}

    /// An opening that is cut short by the closing still ends with `OnNoticeOpenAfter`: ask `IsClosing` there.
    virtual void OnNoticeOpenBefore(const AnimationObjectPtr& /*prev*/, const AnimationObjectPtr& /*current*/) {}
    virtual void OnNoticeOpenAfter(const AnimationObjectPtr& /*prev*/, const AnimationObjectPtr& /*current*/) {}
    virtual void OnNoticeCloseBefore(const AnimationObjectPtr& /*prev*/, const AnimationObjectPtr& /*current*/) {}
    virtual void OnNoticeCloseAfter(const AnimationObjectPtr& /*prev*/, const AnimationObjectPtr& /*current*/) {}

    /// Called inside `Initialize` and then once a frame, until it gives true or the notice closes.
    virtual bool OnUpdateNotice() { return false; }

    /// Runs the action after that many scaled seconds, unless the notice has begun to close.
    void SetDelayAction(float seconds, std::function<void()> action) {
        RunDelayed(seconds, std::move(action)).Forget();
    }

    bool IsInitialize() const { return _isInitialize; }
    bool IsClosing() const { return _closing.IsCancelled(); }
    bool IsAnimationEndAfter() const;

    /// An override calls it too.
    void OnDestroy() override { _closing.Cancel(); }

private:
    using Hook = void (NoticeControllerBase::*)(const AnimationObjectPtr&, const AnimationObjectPtr&);

    Task<> PlayAnimation(std::string stateName, Hook before, Hook after);
    Task<> RunUpdates();
    Task<> RunDelayed(float seconds, std::function<void()> action);

    /// An empty name is no animation.
    std::string _openStateName = "NoticeOpen";
    std::string _closeStateName = "NoticeClose";

    NoticeDataPtr _noticeData;
    bool _isInitialize = false;
    bool _isAnimationCompletedOverride = false;
    AnimationManager _animationManager;
    CancellationSource _closing;

    ORVALE_FIELDS(NoticeControllerBase, CustomComponent, _openStateName, _closeStateName)
};

}  // namespace orvale
