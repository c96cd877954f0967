#pragma once

#include <string>
#include <vector>

#include "engine/maths/rect.h"

namespace orvale {

/// What a player could read and press right now. Places are points of the logical screen, from its bottom left.
struct UiInspection {
    struct ShownText {
        /// Without tags.
        std::string text;
        Rect rect;
        bool overflows = false;

        /// The characters that no installed font has.
        std::string missingGlyphs;
    };

    struct ReachableControl {
        /// Its object's.
        std::string name;

        /// The texts shown in it, joined by spaces.
        std::string text;

        /// Where a press would reach it.
        Vector2 point;
        bool isEnabled = true;
    };

    /// Both in the order they are drawn. A text counts unless it is empty, transparent, masked or off the screen.
    std::vector<ShownText> texts;
    std::vector<ReachableControl> controls;
};

UiInspection InspectUi();

}  // namespace orvale
