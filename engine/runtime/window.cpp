/*
 * Opens the SDL window with its graphics context and ties it to the engine. The constructor's
 * order matters: driver choice and hints come before `SDL_Init`, context attributes before the
 * window, and the context before the swap interval. After that `HandleEvents` runs once a frame;
 * it renews the surface size, drains SDL's queue into `PostDeviceEvent`, and handles quitting and
 * window changes itself. `Native` owns the SDL handles for as long as the window lives.
 */
#include "engine/runtime/window.h"

#include <cstdlib>

#include <SDL.h>
#include <fmt/format.h>

#include "engine/base/log.h"
#include "engine/runtime/private/device_events.h"
#include "engine/scene/world.h"
#include "engine/system/application.h"
#include "engine/system/clipboard.h"
#include "engine/system/screen.h"
#include "engine/system/url_opener.h"

namespace orvale {
namespace {

class SystemClipboard final : public Clipboard {
    std::string Text() const override {
        // SDL allocates the text, so it has to go back through `SDL_free`, even if copying it into
        // the string throws.
        const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
        return text ? text.get() : "";
    }

    void SetText(const std::string& text) override { SDL_SetClipboardText(text.c_str()); }
};

class Browser final : public UrlOpener {
    void Launch(const std::string& url) override {
        if (SDL_OpenURL(url.c_str()) != 0) Log::Warning(fmt::format("No browser opened {}: {}", url, SDL_GetError()));
    }
};

// To be called right after the SDL call that failed, before another can replace the error text.
// The message is complete before unwinding destroys `Native`, which calls SDL again.
[[noreturn]] void Fail(std::string_view problem) {
    throw std::runtime_error(fmt::format("{} ({}).", problem, SDL_GetError()));
}

// A variable set to an empty string counts as unset.
bool IsInEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
}

/// Left to itself, SDL falls back on drivers that show nothing, and the game would run unseen.
void ChooseVideoDrivers() {
    if (IsInEnvironment("SDL_VIDEODRIVER")) return;

    const bool hasX = IsInEnvironment("DISPLAY");
    const bool hasWayland = IsInEnvironment("WAYLAND_DISPLAY");
    if (!hasX && !hasWayland) throw std::runtime_error("There is no display (DISPLAY and WAYLAND_DISPLAY are unset).");
    // With both present, SDL tries X11 first and Wayland if that fails.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, !hasWayland ? "x11" : !hasX ? "wayland" : "x11,wayland");
}

Vector2Int DefaultSize() {
    // Filled in beforehand, so that a failed query still leaves a usable size. The query needs
    // SDL's video to be running.
    SDL_DisplayMode display{.w = Screen::Width, .h = Screen::Height};
    SDL_GetDesktopDisplayMode(0, &display);
    // Multiplies before dividing, as these are integers: 1920 by 1080 gives 1280 by 720, where 2 /
    // 3 by itself would be 0.
    return Screen::Letterbox(Vector2Int(display.w, display.h) * 2 / 3).Size();
}

}  // namespace

// A type of its own because `~Window` does not run when the constructor throws, whereas a finished
// member is still destroyed. The context goes before its window, and both before SDL.
struct Window::Native {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;

    ~Native() {
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        SDL_Quit();
    }
};

Window::Window(const Settings& settings) : _native(std::make_unique<Native>()) {
    ChooseVideoDrivers();
    // SDL would otherwise take over the interrupt and terminate signals, which the main loop looks
    // for through `QuitSignals`.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail("The display cannot be opened");

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);

    const Vector2Int size = settings.size.value_or(DefaultSize());
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (settings.isFullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    _native->window =
        SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
    if (_native->window) _native->context = SDL_GL_CreateContext(_native->window);
    // Also catches a window that could not be made, since the context is then still null.
    if (!_native->context) Fail("The graphics driver offers no OpenGL ES 3");

    // A driver may refuse this; the loop is still held to its rate by `FramePacer`.
    SDL_GL_SetSwapInterval(1);
    SDL_SetWindowMinimumSize(_native->window, Screen::Width / 6, Screen::Height / 6);
    DescribeScreen();
    Provide<Clipboard>(std::make_shared<SystemClipboard>());
    Provide<UrlOpener>(std::make_shared<Browser>());
}

Window::~Window() = default;

void Window::HandleEvents() {
    Screen::Instance().surfaceSize = PixelSize();
    FollowTextInputArea(_native->window);
    for (SDL_Event event; SDL_PollEvent(&event);) {
        // This frees the text of an extended composition, so that text must not be read
        // afterwards.
        PostDeviceEvent(event, _native->window);
        if (event.type == SDL_QUIT) Application::Instance().Quit();
        if (event.type == SDL_WINDOWEVENT) HandleWindowEvent(event.window.event);
    }
}

void Window::HandleWindowEvent(int kind) {
    switch (kind) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: return World::Instance().NotifyFocus(true);
        case SDL_WINDOWEVENT_FOCUS_LOST: return World::Instance().NotifyFocus(false);
        case SDL_WINDOWEVENT_MINIMIZED: return SetMinimised(true);
        // A minimised window can come back straight to its maximised state.
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED: return SetMinimised(false);
        case SDL_WINDOWEVENT_DISPLAY_CHANGED: return DescribeScreen();
    }
}

void Window::SetMinimised(bool isMinimised) {
    // SDL also reports a restore when a maximised window shrinks back, so only a real change is
    // passed on as a pause or its end.
    if (std::exchange(_isMinimised, isMinimised) != isMinimised) World::Instance().NotifyPause(isMinimised);
}

void Window::DescribeScreen() const {
    Screen& screen = Screen::Instance();
    const int display = SDL_GetWindowDisplayIndex(_native->window);
    // A failed query keeps the former display mode, whereas an unknown density below is stored as
    // 0.
    if (SDL_DisplayMode mode; SDL_GetCurrentDisplayMode(display, &mode) == 0) {
        screen.display = {mode.w, mode.h, mode.refresh_rate};
    }
    if (SDL_GetDisplayDPI(display, &screen.dpi, nullptr, nullptr) != 0) screen.dpi = 0;
}

Vector2Int Window::PixelSize() const {
    Vector2Int size;
    SDL_GL_GetDrawableSize(_native->window, &size.x, &size.y);
    return size;
}

void Window::Present() {
    SDL_GL_SwapWindow(_native->window);
}

}  // namespace orvale
