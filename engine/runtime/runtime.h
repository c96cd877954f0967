#pragma once

#include <functional>
#include <string>

#include "engine/tasks/task.h"

namespace orvale {

/// One run of the engine, from the first service to the last. There is one at a time; the game, the driver and each
/// test make their own, and decide when its frames happen and whether they are drawn.
class Runtime {
public:
    struct StartHooks {
        std::function<void()> beforeFirstScene;
        std::function<void()> afterFirstScene;
    };

    Runtime();
    Runtime(const Runtime&) = delete;

    /// Ends every pending task, then every object, then every service.
    ~Runtime();

    /// Loads the first scene between the two hooks; frames must be stepped for it to finish.
    Task<> Start(std::string sceneAddress, StartHooks hooks);

    /// Runs the phases of one frame.
    void Step();

    /// The quit path: tells the components, then `Application::onQuitting`.
    void Quit();
};

}  // namespace orvale
