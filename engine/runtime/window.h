#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/maths/vector.h"

namespace orvale {

/// The game's window and its OpenGL ES 3 context. It is made before the `Runtime` and outlives it, and it provides the
/// run with the system's clipboard and browser.
class Window {
public:
    struct Settings {
        std::string title;

        /// Two thirds of the display when unset.
        std::optional<Vector2Int> size;
        bool isFullscreen = false;
    };

    /// Throws one sentence for the player when there is no display or no OpenGL ES 3.
    explicit Window(const Settings& settings);
    ~Window();

    /// Passes on what has happened since the last call: devices to `Input`, focus and minimising to the components,
    /// and closing to `Application::Quit`.
    void HandleEvents();

    bool IsMinimised() const { return _isMinimised; }
    Vector2Int PixelSize() const;
    void Present();

private:
    struct Native;

    void HandleWindowEvent(int kind);
    void SetMinimised(bool isMinimised);
    void DescribeScreen() const;

    std::unique_ptr<Native> _native;
    bool _isMinimised = false;
};

}  // namespace orvale
