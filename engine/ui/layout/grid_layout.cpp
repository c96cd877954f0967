/*
 * Works out a block of equal cells from the number of members, aligns it in the room and drives
 * each member to its cell, one axis at a time. The number of rows follows from the columns, which
 * may depend on the width, so the width must be settled before heights are measured or arranged.
 */
#include "engine/ui/layout/grid_layout.h"

#include "engine/maths/scalar.h"
#include "engine/ui/layout_scheduler.h"

namespace orvale {

void GridLayout::SetColumns(int columns) {
    _columns = columns;
    LayoutScheduler::Instance().Invalidate();
}

int GridLayout::Columns() const {
    constexpr float Slack = 0.01f;
    // The added spacing makes up for the last column, which has none after it: width 320, cells of
    // 100 and spacing 10 give 330 / 110 = 3. The slack keeps a rounding error from losing that
    // column.
    return _columns > 0 ? _columns
                        : std::max(1, FloorToInt((Room().width + _spacing.x + Slack) / (_cell.x + _spacing.x)));
}

float GridLayout::BlockLength(Axis axis, int members) const {
    if (members == 0) return 0;
    // Rows round up: 7 members in 3 columns give 6 / 3 + 1 = 3.
    const int cells = axis == AxisX ? std::min(members, Columns()) : (members - 1) / Columns() + 1;
    return cells * (_cell[axis] + _spacing[axis]) - _spacing[axis];
}

std::optional<float> GridLayout::MeasureContent(Axis axis) const {
    return BlockLength(axis, static_cast<int>(Members().size())) + _padding.Total()[axis];
}

void GridLayout::Arrange(Axis axis) {
    const auto members = Members();
    const int columns = Columns();
    const float block = BlockLength(axis, static_cast<int>(members.size()));
    const float start = AlignedStart(axis, block);
    const float pitch = _cell[axis] + _spacing[axis];
    for (int index = 0; RectTransform * member : members) {
        const int column = index % columns, row = index / columns;
        // Y points up, so rows count down from the top of the block: with two rows of 100 and
        // spacing 10, row 0 starts at 110 and row 1 at 0.
        member->Drive(axis, start + (axis == AxisX ? column * pitch : block - row * pitch - _cell.y), _cell[axis]);
        ++index;
    }
}

}  // namespace orvale
