/*
 * Picks the children that a layout handles and aligns a length within the padded rectangle.
 */
#include "engine/ui/layout/layout_group.h"

namespace orvale {

std::vector<RectTransform*> LayoutGroup::Members() const {
    std::vector<RectTransform*> members = Area()->ActiveChildren();
    std::erase_if(members, [](const RectTransform* member) {
        const auto* element = member->Part<LayoutElement>();
        return element && element->ignore;
    });
    return members;
}

float LayoutGroup::AlignedStart(Axis axis, float length) const {
    const Rect room = Room();
    // The point is a share of the free space: 0 is left or bottom, 1 right or top. Room from 10 to
    // 110, length 40 and share 0.5 start at 40.
    return room.Min()[axis] + (room.Size()[axis] - length) * _align.point[axis];
}

}  // namespace orvale
