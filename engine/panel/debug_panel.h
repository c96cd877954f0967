#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/service.h"
#include "engine/base/subscription.h"
#include "engine/input/key.h"
#include "engine/maths/rect.h"

namespace orvale {

/// A window over the game that lists the entries of every registered option container, for developers. A key opens
/// and closes it. While it is open it takes every key, and the pointer wherever that lies over the window or began a
/// press there, so that the game behind sees neither. It is drawn over everything, in the frames that are drawn.
class DebugPanel {
public:
    DebugPanel();
    ~DebugPanel();

    static DebugPanel& Instance() { return Service<DebugPanel>(); }

    /// Asked before it opens, and in every frame while it is open; it closes once this says no. Unset, it never opens.
    std::function<bool()> mayOpen;
    Key toggleKey = Key::F12;
    std::string title = "Options";

    bool IsOpen() const { return _isOpen; }

    /// What the last frame showed, in points of the logical screen from its bottom left.
    struct ShownItem {
        /// A button or a field that a press reaches; otherwise a text.
        bool isControl = false;
        bool isEnabled = true;
        std::string text;
        Rect rect;

        /// The characters that the panel's fonts could not show.
        std::string missingGlyphs;
    };
    const std::vector<ShownItem>& ShownItems() const;

private:
    class Frame;

    void Update();
    bool MayOpen() const { return mayOpen && mayOpen(); }
    void Close();

    std::unique_ptr<Frame> _frame;
    bool _isOpen = false;
    ScopedSubscription _update;
    ScopedSubscription _draw;
};

}  // namespace orvale
