#pragma once

namespace orvale {

/// Makes known the scene entries of the "rehearsal" fixture, which use the framework as a game would and need none of
/// the game's own screens.
void RegisterRehearsalEntries();

}  // namespace orvale
