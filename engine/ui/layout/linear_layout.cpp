/*
 * Lays members out one after another along the direction and fits each on its own across it.
 * Measuring adds up lengths along the direction and takes the largest across it, while arranging
 * also shares out the space that is left among members that grow.
 */
#include "engine/ui/layout/linear_layout.h"

namespace orvale {
namespace {

float GrowthOf(const RectTransform& member) {
    const auto* element = member.Part<LayoutElement>();
    return element ? std::max(element->grow, 0.f) : 0;
}

}  // namespace

std::optional<float> LinearLayout::MeasureContent(Axis axis) const {
    const auto members = Members();
    float length = axis == _direction && !members.empty() ? _spacing * (members.size() - 1) : 0;
    for (const RectTransform* member : members) {
        const float wanted = member->WantedLength(axis);
        length = axis == _direction ? length + wanted : std::max(length, wanted);
    }
    return length + _padding.Total()[axis];
}

void LinearLayout::Arrange(Axis axis) {
    axis == _direction ? ArrangeAlong() : ArrangeAcross(axis);
}

void LinearLayout::ArrangeAlong() {
    const auto members = Members();
    std::vector<float> lengths;
    // Starting one spacing below zero leaves n - 1 gaps for n members.
    float taken = -_spacing, growth = 0;
    for (const RectTransform* member : members) {
        // A growing member counts as 0, so its length comes from its share alone.
        lengths.push_back(GrowthOf(*member) > 0 ? 0 : member->WantedLength(_direction));
        taken += lengths.back() + _spacing;
        growth += GrowthOf(*member);
    }

    // A room of 300 with one member of 100, no spacing, and shares 1 and 3 leaves 200, split into
    // 50 and 150. If the others overfill the room, growing members get 0.
    const float spare = growth > 0 ? std::max(Room().Size()[_direction] - taken, 0.f) : 0;
    const float total = taken + spare;
    const float start = AlignedStart(_direction, total);
    float passed = 0;
    for (size_t index = 0; RectTransform * member : members) {
        const float length = lengths[index++] + (growth > 0 ? spare * GrowthOf(*member) / growth : 0);
        // Y points up, so a column is placed from its top end down: with a total of 100, a first
        // member of 30 starts at 70.
        member->Drive(_direction, start + (_direction == AxisX ? passed : total - passed - length), length);
        passed += length + _spacing;
    }
}

void LinearLayout::ArrangeAcross(Axis axis) {
    const float breadth = Room().Size()[axis];
    for (RectTransform* member : Members()) {
        const bool stretches = _stretch || member->GetAnchors().Stretches(axis);
        // A fitted length comes first, even for a member that stretches; a wanted length is capped
        // at the breadth.
        const float length =
            member->FittedLength(axis).value_or(stretches ? breadth : std::min(member->WantedLength(axis), breadth));
        member->Drive(axis, AlignedStart(axis, length), length);
    }
}

}  // namespace orvale
