/*
 * Guards a change of scene with one flag, which every overload reaches through the first
 * `LeaveAsync`. The others only wrap their scene in a callable and return its task.
 */
#include "game/common/scene_leaving.h"

#include <utility>

#include "framework/core/scenes/scene_manager.h"
#include "framework/media/audio/audio_manager.h"

namespace orvale {
namespace {

Task<> ChangeScene(SceneInfo::Kind scene, HandOver data) {
    co_await SceneManager::Instance().ChangeSceneAsync(scene, std::move(data));
}

Task<> StopMusicAndChangeScene(SceneInfo::Kind scene) {
    co_await AudioManager::Instance()->StopAudioCurrentBgm(0);
    co_await SceneManager::Instance().ChangeSceneAsync(scene);
}

}  // namespace

Task<bool> SceneLeaving::LeaveAsync(GameLog log, std::string where, std::function<Task<>()> leave) {
    // Tests and sets the flag in one step, before anything is awaited. A refused call returns
    // false, just as a successful one does.
    if (std::exchange(_isUnderWay, true)) co_return false;
    try {
        co_await leave();
        // The flag stays set after success, so further calls do nothing until `Abandon`.
        co_return false;
    } catch (const std::exception& error) {
        // Cleared so that the screen can try again.
        _isUnderWay = false;
        log.Warning("シーン遷移失敗({}): {}", where, error.what());
    }
    co_return true;
}

Task<bool> SceneLeaving::LeaveAsync(GameLog log, std::string where, SceneInfo::Kind scene, HandOver data) {
    return LeaveAsync(log, std::move(where), std::bind_front(&ChangeScene, scene, std::move(data)));
}

Task<bool> SceneLeaving::LeaveInSilenceAsync(GameLog log, std::string where, SceneInfo::Kind scene) {
    return LeaveAsync(log, std::move(where), std::bind_front(&StopMusicAndChangeScene, scene));
}

}  // namespace orvale
