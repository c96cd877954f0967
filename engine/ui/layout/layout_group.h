#pragma once

#include <vector>

#include "engine/ui/ui_component.h"

namespace orvale {

/// The base of the components that place and size their object's active children.
/// Disabling one leaves the children as they are.
class LayoutGroup : public UiComponent {
protected:
    std::vector<RectTransform*> Members() const;

    /// The rectangle inside the padding.
    Rect Room() const { return _padding.Shrink(Area()->LocalRect()); }

    /// Where something of this length starts when it is aligned in the room.
    float AlignedStart(Axis axis, float length) const;

    Insets _padding;
    Alignment _align{{0, 1}};

private:
    ORVALE_FIELDS(LayoutGroup, UiComponent, _padding, _align)
};

/// Tells the layout of the parent how to treat this object.
class LayoutElement final : public UiComponent {
public:
    /// The object keeps to its anchors, as a background does.
    bool ignore = false;

    /// Above 0, the object's length in a row or column is this share of what the others leave.
    float grow = 0;

private:
    ORVALE_FIELDS(LayoutElement, UiComponent, ignore, grow)
};

}  // namespace orvale
