/*
 * Spreads the pages evenly over horizontal positions from 0 to 1 and keeps the view moving towards
 * a target page. `Initialize` has to come first, since it counts the pages that all the position
 * sums rely on. A drag suspends the easing, and its end picks the target that `UpdatePage` then
 * eases towards.
 */
#include "framework/presentation/pages/page_snap_scroll.h"

#include "engine/maths/scalar.h"
#include "engine/tasks/wait.h"
#include "engine/time/time.h"

namespace orvale {

Task<> PageSnapScroll::Initialize(int targetPage) {
    _isDragging = false;
    _totalPages = static_cast<int>(_scrollRect->Content()->Children().size());
    // Needs the new page count, which bounds the target.
    _targetPage = Bounded(targetPage);

    co_await NextFrame(DestroyToken());
    _scrollRect->SetHorizontalPosition(PositionOf(_targetPage));
}

int PageSnapScroll::UpdatePage() {
    constexpr float EasingRate = 10;
    if (_scrollRect && !_isDragging) {
        // Covers a share of the remaining distance, about a sixth in a frame at 60 frames a
        // second, so the view slows down as it arrives.
        _scrollRect->SetHorizontalPosition(
            Lerp(_scrollRect->HorizontalPosition(), PositionOf(_targetPage), Time::DeltaTime() * EasingRate));
    }
    return _targetPage;
}

int PageSnapScroll::GetClosestPage(float currentPos) const {
    int closest = 0;
    for (int page = 1; page < _totalPages; ++page) {
        if (std::abs(PositionOf(page) - currentPos) < std::abs(PositionOf(closest) - currentPos)) closest = page;
    }
    return closest;
}

void PageSnapScroll::OnBeginDrag(const PointerEvent&) {
    if (!_scrollRect) return;
    _isDragging = true;
    _dragStartPos = _scrollRect->HorizontalPosition();
}

void PageSnapScroll::OnEndDrag(const PointerEvent&) {
    constexpr float TurningDistance = 0.1f;
    if (!_scrollRect) return;
    _isDragging = false;

    const float position = _scrollRect->HorizontalPosition();
    const float moved = position - _dragStartPos;
    // Five pages lie 0.25 apart. A drag from page 1 at 0.25 to 0.36 moves 0.11 and turns to page
    // 2, although page 1 is still nearer; a drag all the way to 1 also turns just one page. A move
    // of 0.1 or less settles on the nearest page.
    _targetPage =
        std::abs(moved) > TurningDistance ? Bounded(_targetPage + (moved > 0 ? 1 : -1)) : GetClosestPage(position);
}

float PageSnapScroll::PositionOf(int page) const {
    // A single page, or none, sits at 0, which also avoids dividing by zero.
    return _totalPages < 2 ? 0 : static_cast<float>(page) / static_cast<float>(_totalPages - 1);
}

int PageSnapScroll::Bounded(int page) const {
    // The lower bound is applied last, so that with no pages the result is 0 and not -1.
    return std::max(0, std::min(page, _totalPages - 1));
}

}  // namespace orvale
