/*
 * Supplies the default creation step of a scene: it brings up the managers one after another, with
 * the screen covered early on. A scene that overrides this step gets neither the cover nor the
 * waiting unless it calls the base.
 */
#include "framework/core/scenes/scene_entry_base.h"

#include "engine/tasks/wait.h"
#include "framework/core/analytics/analytics_app.h"
#include "framework/core/analytics/analytics_manager.h"
#include "framework/core/network/network_manager.h"
#include "framework/core/progression/possession_coin_manager.h"
#include "framework/core/progression/stage_level_manager.h"
#include "framework/core/save/save_file.h"
#include "framework/core/scenes/transition.h"

namespace orvale {
namespace {

/// Lasts at least a frame. A plain manager is made by being asked for, so it never takes longer.
template <class Manager>
Task<> WaitFor() {
    // A component manager has to appear in the world first, so its instance is polled until it is
    // there.
    if constexpr (std::derived_from<Manager, Component>) {
        co_await WaitUntil([] { return static_cast<bool>(Manager::Instance()); });
    } else {
        co_await NextFrame();
        Manager::Instance();
    }
}

}  // namespace

Task<> SceneEntryBase::AwakeEntryAsync() {
    // The save comes first because the level and coin managers read from it when they initialize.
    co_await WaitFor<SaveFile>();
    co_await WaitFor<Transition>();
    co_await Transition::Instance()->FadeInAsync(0);
    co_await WaitFor<NetworkManager>();
    co_await WaitFor<AnalyticsApp>();
    co_await WaitFor<AnalyticsManager>();
    co_await WaitFor<StageLevelManager>();
    co_await WaitFor<PossessionCoinManager>();
}

}  // namespace orvale
