#pragma once

#include "game/ingame/flow/shift_scene_entry.h"

namespace orvale {

/// One night shift alone, from the stage that was chosen to its result. It stands still whenever the game is paused.
class InGameSceneEntry final : public ShiftSceneEntry {
    Task<> StartEntryAsync() override;
    Task<> UpdateEntryAsync() override;

    void PlayFrame(float deltaTime);
    Task<> LeftLongClickReport();
    bool IsOver() const;
    Task<> EndAsync();

    /// Without a verdict, and without saving.
    Task<> GoHomeAsync();

    /// A demonstration ends early.
    bool _isDemoMode = false;
    int _demoEndRealMilliseconds = 0;

    ORVALE_FIELDS(InGameSceneEntry, ShiftSceneEntry, _isDemoMode, _demoEndRealMilliseconds)
};

}  // namespace orvale
