#include "game/effects/notice/situation_notice_base.h"

namespace orvale {

void SituationNoticeBase::Setup() {
    if (IsInitialize()) return;
    _receptionData = GetReceptionData<SituationNoticeReceptionData>();
    _messageTextController->Setup(true);
    if (!_receptionData) return;

    for (const auto& [key, value] : _receptionData->replacements) _messageTextController->SetReplacement(key, value);
    _messageTextController->SetText(_receptionData->localizeId);
}

void SituationNoticeBase::OnClose() {
    if (_receptionData && _receptionData->onClosed) _receptionData->onClosed();
}

void SituationNoticeBase::ScheduleClose(float seconds) {
    SetDelayAction(seconds + _autoCloseDuration, [this] { CloseNotice(); });
}

}  // namespace orvale
