#pragma once

#include <SDL.h>

namespace orvale {

/// Posts to `Input` what an event of the mouse, a finger, the keyboard or the input method means; ignores the rest.
void PostDeviceEvent(const SDL_Event& event, SDL_Window* window);

/// Turns text input on or off, and places the input method's list, as `Input::textInputArea` asks.
void FollowTextInputArea(SDL_Window* window);

}  // namespace orvale
