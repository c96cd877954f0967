#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/world.h"
#include "engine/tasks/task.h"

namespace orvale {

enum class LoadSceneMode { Single, Additive };

/// The address of one of the program's own scenes, from a name such as "TitleScene".
std::string SceneAddress(std::string_view name);

/// One scene on its way in. Its files are read off the main loop; it then activates at the start of a frame, unless it
/// is being held. A scene that cannot be read or built fails the load and leaves the world as it was.
class SceneLoad final : public Object {
public:
    static constexpr float ReadyProgress = 0.9f;

    static std::shared_ptr<SceneLoad> Start(std::string address, LoadSceneMode mode, bool allowsActivation = true);

    /// 0, then `ReadyProgress` once only the activation is left, then 1.
    float Progress() const { return _progress; }
    void AllowActivation() { _allowsActivation = true; }

    /// Activated or failed.
    bool IsDone() const { return _end.IsDone(); }

    /// Ends after the new scene's creation hooks.
    Task<Ref<Scene>> Finished() const { return _end.GetTask(); }

private:
    Task<> Run(std::string address, LoadSceneMode mode);

    float _progress = 0;
    bool _allowsActivation = true;
    CompletionSource<Ref<Scene>> _end;
};

inline Task<Ref<Scene>> LoadScene(std::string address, LoadSceneMode mode = LoadSceneMode::Single) {
    return SceneLoad::Start(std::move(address), mode)->Finished();
}

/// Destroys an added scene at the start of the next frame.
Task<> UnloadScene(Ref<Scene> scene);

}  // namespace orvale
