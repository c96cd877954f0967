/*
 * Translates SDL's events into messages for `Input`, and steers SDL's text input by the area that
 * `Input` asks for. `Window::HandleEvents` calls both public functions each frame, the text area
 * first and then the events one by one. Each builds its `WindowSpace` on the spot, so a resize
 * counts from the next event on. SDL measures y down from the top and the engine up from the
 * bottom; `WindowSpace` holds both directions of that flip.
 */
#include "engine/runtime/private/device_events.h"

#include "engine/input/input.h"
#include "engine/maths/scalar.h"
#include "engine/system/screen.h"

namespace orvale {
namespace {

/// Converts between the logical screen and the window's own points, which start at its top left.
class WindowSpace {
public:
    explicit WindowSpace(SDL_Window* window) {
        // Asked in points, the unit of SDL's mouse events, and not in pixels, which differ on a
        // high-density display.
        SDL_GetWindowSize(window, &_size.x, &_size.y);
        _picture = Screen::Letterbox(_size);
    }

    Vector2 ToScreen(int x, int y) const {
        // Flips y and takes the middle of the pixel: in a window 600 high, y 0 becomes 599.5 and y
        // 599 becomes 0.5.
        const Vector2 pixelCenter = Vector2(x, _size.y - 1 - y) + 0.5f;
        // With a picture 450 high that starts at 75, a y of 300 lies halfway up the screen. Points
        // on the bars fall outside the screen and are not clamped.
        return (pixelCenter - _picture.Min()) / _picture.Size() * Screen::Size();
    }

    SDL_Rect FromScreen(const Rect& area) const {
        const Vector2 scale = _picture.Size() / Screen::Size();
        const Vector2 corner = _picture.Min() + area.Min() * scale;
        const Vector2 size = area.Size() * scale;
        // An `SDL_Rect` starts at its top, so the upper edge is what gets flipped: in a window 600
        // high, an area from 100 to 140 starts at 460.
        return {RoundToInt(corner.x), _size.y - RoundToInt(corner.y + size.y), RoundToInt(size.x), RoundToInt(size.y)};
    }

private:
    Vector2Int _size;
    Rect _picture;
};

// Relies on `Key` listing the letters, the digits and the function keys each in an unbroken run,
// in SDL's order.
Key KeyAfter(Key first, int steps) {
    return static_cast<Key>(static_cast<int>(first) + steps);
}

Key ToKey(const SDL_Keysym& key) {
    if (key.sym >= SDLK_a && key.sym <= SDLK_z) return KeyAfter(Key::A, key.sym - SDLK_a);
    if (key.sym >= SDLK_0 && key.sym <= SDLK_9) return KeyAfter(Key::Digit0, key.sym - SDLK_0);
    if (key.sym >= SDLK_F1 && key.sym <= SDLK_F12) return KeyAfter(Key::F1, key.sym - SDLK_F1);

    static constexpr std::pair<SDL_Keycode, Key> Named[] = {
        {SDLK_LEFT, Key::Left},     {SDLK_RIGHT, Key::Right},
        {SDLK_UP, Key::Up},         {SDLK_DOWN, Key::Down},
        {SDLK_HOME, Key::Home},     {SDLK_END, Key::End},
        {SDLK_PAGEUP, Key::PageUp}, {SDLK_PAGEDOWN, Key::PageDown},
        {SDLK_RETURN, Key::Return}, {SDLK_KP_ENTER, Key::Return},
        {SDLK_ESCAPE, Key::Escape}, {SDLK_AC_BACK, Key::Escape},
        {SDLK_SPACE, Key::Space},   {SDLK_TAB, Key::Tab},
        {SDLK_DELETE, Key::Delete}, {SDLK_BACKSPACE, Key::Backspace},
        {SDLK_LSHIFT, Key::Shift},  {SDLK_RSHIFT, Key::Shift},
        {SDLK_LCTRL, Key::Control}, {SDLK_RCTRL, Key::Control},
        {SDLK_LALT, Key::Alt},      {SDLK_RALT, Key::Alt},
    };
    for (const auto& [code, named] : Named) {
        if (code == key.sym) return named;
    }

    // On a layout without Latin letters, a letter key goes by its place.
    const bool isInLetterPlace = key.scancode >= SDL_SCANCODE_A && key.scancode <= SDL_SCANCODE_Z;
    // Only a symbol beyond ASCII goes by its place: Cyrillic ef (0x444) on the A key gives
    // `Key::A`, while the comma that a French layout has in M's place stays `None`.
    return isInLetterPlace && key.sym > SDLK_DELETE ? KeyAfter(Key::A, key.scancode - SDL_SCANCODE_A) : Key::None;
}

std::optional<PointerButton> ToButton(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return PointerButton::Left;
        case SDL_BUTTON_RIGHT: return PointerButton::Right;
        case SDL_BUTTON_MIDDLE: return PointerButton::Middle;
        default: return std::nullopt;
    }
}

/// SDL reports the first finger as a mouse of its own.
void PostButton(const SDL_MouseButtonEvent& event, const WindowSpace& space) {
    const auto button = ToButton(event.button);
    if (!button) return;

    Input& input = Input::Instance();
    const bool isDown = event.state == SDL_PRESSED;
    // A finger comes down without having moved there first; without this the press would land
    // where the pointer last was.
    if (isDown) input.Post(PointerMoved{space.ToScreen(event.x, event.y)});
    input.Post(ButtonChanged{*button, isDown});
    // A lifted finger does not hover as a mouse does. The release is posted first, while the
    // pointer is still in place.
    if (!isDown && event.which == SDL_TOUCH_MOUSEID) input.Post(PointerLeft{});
}

}  // namespace

void PostDeviceEvent(const SDL_Event& event, SDL_Window* window) {
    Input& input = Input::Instance();
    switch (event.type) {
        case SDL_MOUSEMOTION:
            input.Post(PointerMoved{WindowSpace(window).ToScreen(event.motion.x, event.motion.y)});
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: PostButton(event.button, WindowSpace(window)); break;
        case SDL_MOUSEWHEEL: input.Post(WheelTurned{{event.wheel.preciseX, event.wheel.preciseY}}); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // SDL sends further key-downs while a key is held, and these are posted too, so
            // `KeyChanged` may report the same key as down several times in a row.
            if (const Key key = ToKey(event.key.keysym); key != Key::None) {
                input.Post(KeyChanged{key, event.key.state == SDL_PRESSED});
            }
            break;
        case SDL_TEXTINPUT: input.Post(TextTyped{event.text.text}); break;
        case SDL_TEXTEDITING: input.Post(TextComposed{event.edit.text}); break;
        case SDL_TEXTEDITING_EXT:
            input.Post(TextComposed{event.editExt.text});
            // The receiver owns this text, unlike the buffers inside the two events above, so an
            // event of this kind must be posted only once.
            SDL_free(event.editExt.text);
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_LEAVE) input.Post(PointerLeft{});
            break;
    }
}

void FollowTextInputArea(SDL_Window* window) {
    const std::optional<Rect>& area = Input::Instance().textInputArea;
    if (area) {
        const SDL_Rect inWindow = WindowSpace(window).FromScreen(*area);
        SDL_SetTextInputRect(&inWindow);
        if (!SDL_IsTextInputActive()) SDL_StartTextInput();
    } else if (SDL_IsTextInputActive()) {
        // This also ends the text input that SDL starts by itself on desktops.
        SDL_StopTextInput();
    }
}

}  // namespace orvale
