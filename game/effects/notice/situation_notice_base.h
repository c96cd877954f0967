#pragma once

#include "framework/presentation/text/text_controller.h"
#include "game/effects/notice/notice_controller_base.h"
#include "game/effects/notice/situation_notice_data.h"

namespace orvale {

/// A notice that shows the message of a `SituationNoticeReceptionData` for a while.
/// Its template hangs from the top of the screen. Where another notice is in the way, it stands below that one.
class SituationNoticeBase : public NoticeControllerBase {
protected:
    void Setup() override;
    void OnClose() override;

    /// Closes the notice once it has stood for its time, counted from `seconds` ahead.
    void ScheduleClose(float seconds);

    const Ref<RectTransform>& Content() const { return _targetTransform; }
    const Ref<TextController>& Message() const { return _messageTextController; }

private:
    void TakeFreeRow();

    Ref<RectTransform> _targetTransform;
    Ref<TextController> _messageTextController;
    float _autoCloseDuration = 0;

    std::shared_ptr<SituationNoticeReceptionData> _receptionData;

    /// Of the whole message, however much of it shows, and of the gap below.
    float _rowHeight = 0;

    ORVALE_FIELDS(SituationNoticeBase, NoticeControllerBase, _targetTransform, _messageTextController,
                  _autoCloseDuration)
};

}  // namespace orvale
