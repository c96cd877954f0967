/*
 * Registers the components and makes the world, then steps the phases of each frame until the
 * destructor takes everything down. Hooks, phases and the quit event are each guarded on their
 * own, so a failure in one does not keep the next from running.
 */
#include "engine/runtime/runtime.h"

#include "engine/base/log.h"
#include "engine/runtime/components.h"
#include "engine/scene/scene_loading.h"
#include "engine/system/application.h"
#include "engine/time/phase.h"
#include "engine/time/time.h"

namespace orvale {

Runtime::Runtime() {
    RegisterEngineComponents();
    World::Instance();
}

Runtime::~Runtime() {
    detail::RunningCoroutine::AbandonAll();
    World::Instance().DestroyEverything();
    // Destruction hooks may have started tasks of their own.
    detail::RunningCoroutine::AbandonAll();
    detail::EndServices();
}

// The arguments are taken by value so that the coroutine keeps its own copies while it is
// suspended.
Task<> Runtime::Start(std::string sceneAddress, StartHooks hooks) {
    if (hooks.beforeFirstScene) Log::Guard(hooks.beforeFirstScene);
    co_await LoadScene(sceneAddress);
    if (hooks.afterFirstScene) Log::Guard(hooks.afterFirstScene);
}

void Runtime::Step() {
    Time::BeginFrame();
    for (int phase = 0; phase < static_cast<int>(Phase::Count); ++phase) {
        Log::Guard([phase] { OnPhase(static_cast<Phase>(phase)).Raise(); });
    }
}

void Runtime::Quit() {
    World::Instance().NotifyQuit();
    Log::Guard([] { Application::Instance().onQuitting.Raise(); });
}

}  // namespace orvale
