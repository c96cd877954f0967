/*
 * Fills in the message, finds the notice a place among its siblings and closes it after a delay.
 * `Setup` sets the text before `TakeFreeRow`, since the row's height is measured from it. Without
 * reception data the notice stays empty and takes no row.
 */
#include "game/effects/notice/situation_notice_base.h"

#include <algorithm>
#include <functional>
#include <map>

namespace orvale {

void SituationNoticeBase::Setup() {
    if (IsInitialize()) return;
    _receptionData = GetReceptionData<SituationNoticeReceptionData>();
    _messageTextController->Setup(true);
    if (!_receptionData) return;

    for (const auto& [key, value] : _receptionData->replacements) _messageTextController->SetReplacement(key, value);
    _messageTextController->SetText(_receptionData->localizeId);
    TakeFreeRow();
}

void SituationNoticeBase::TakeFreeRow() {
    constexpr float Gap = 16;
    std::multimap<float, float, std::greater<>> heightsByTop;
    for (const auto& other : Owner()->Parent()->GetComponentsInChildren<SituationNoticeBase>()) {
        // Skips this notice, whose height is not yet measured, and those without a message.
        if (other->_rowHeight == 0) continue;
        heightsByTop.emplace(RectTransform::Of(other->Owner())->AnchoredPosition().y, other->_rowHeight);
    }

    _targetTransform->RebuildLayout();
    _rowHeight = _targetTransform->Size().y + Gap;

    const Ref<RectTransform> area = RectTransform::Of(Owner());
    Vector2 place = area->AnchoredPosition();
    // Goes from the top down, and only ever moves the notice down. With a row of 100, a start at 0
    // and others of height 100 at 0 and -200, the first moves it to -100; there -200 < -208 is
    // false, so it stays in the free row between them.
    for (const auto& [top, height] : heightsByTop) {
        if (place.y - _rowHeight < top - Gap / 2) place.y = std::min(place.y, top - height);
    }
    area->SetAnchoredPosition(place);
}

void SituationNoticeBase::OnClose() {
    if (_receptionData && _receptionData->onClosed) _receptionData->onClosed();
}

void SituationNoticeBase::ScheduleClose(float seconds) {
    SetDelayAction(seconds + _autoCloseDuration, [this] { CloseNotice(); });
}

}  // namespace orvale
