#pragma once

#include <functional>
#include <string>

#include "engine/tasks/task.h"
#include "framework/core/scenes/scene_data.h"
#include "game/common/game_log.h"

namespace orvale {

/// Leaves a screen for another scene, once: while a leaving is under way a second does nothing, and one that throws
/// is logged as the warning "シーン遷移失敗(WHERE): WHY" and may be tried again. It is a member of the screen, and only
/// the screen's own coroutines await it, which keep it in memory meanwhile.
class SceneLeaving {
public:
    bool IsUnderWay() const { return _isUnderWay; }

    /// For a leaving that its screen stops short of the change of scene: the next may go ahead.
    void Abandon() { _isUnderWay = false; }

    /// Runs `leave`, which ends by changing the scene. Whether it threw.
    Task<bool> LeaveAsync(GameLog log, std::string where, std::function<Task<>()> leave);

    Task<bool> LeaveAsync(GameLog log, std::string where, SceneInfo::Kind scene, HandOver data = {});

    /// Stops the music at once, then changes the scene.
    Task<bool> LeaveInSilenceAsync(GameLog log, std::string where, SceneInfo::Kind scene);

private:
    bool _isUnderWay = false;
};

}  // namespace orvale
