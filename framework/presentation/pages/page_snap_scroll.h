#pragma once

#include "engine/ui/controls/scroll_view.h"
#include "framework/core/managers/custom_component.h"

namespace orvale {

/// Makes pages of the children of a horizontal scroll view's content. It stands on the scroll view's own object.
class PageSnapScroll final : public CustomComponent, public DragHandler {
public:
    /// Counts the pages, and jumps to one of them in the next frame, when they have been laid out.
    Task<> Initialize(int targetPage);

    /// Eases towards the page that the view is bound for, and gives it. The owner calls it once a frame.
    int UpdatePage();

    /// The lower of two that are equally near.
    int GetClosestPage(float currentPos) const;

    void OnBeginDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

private:
    float PositionOf(int page) const;
    int Bounded(int page) const;

    Ref<ScrollView> _scrollRect;
    int _totalPages = 0;
    bool _isDragging = false;
    int _targetPage = 0;
    float _dragStartPos = 0;

    ORVALE_FIELDS(PageSnapScroll, CustomComponent, _scrollRect)
};

}  // namespace orvale
