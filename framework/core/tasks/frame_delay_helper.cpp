/*
 * Gives any code a way to run something at the next update: callers reach one shared component,
 * queue a callback with its token, and the update works the queue off.
 */
#include "framework/core/tasks/frame_delay_helper.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/scene/world.h"
#include "framework/core/log/custom_logger.h"

namespace orvale {

Ref<FrameDelayHelper> FrameDelayHelper::Instance() {
    if (const auto existing = FindComponent<FrameDelayHelper>(Inactive::Include)) return existing;
    const auto object = SceneObject::Create("FrameDelayHelper");
    object->KeepAcrossScenes();
    return object->AddComponent<FrameDelayHelper>();
}

void FrameDelayHelper::StartDelayFrame(std::function<void()> callback, CancellationToken cancellationToken) {
    _callbacks.push_back({std::move(callback), std::move(cancellationToken)});
}

void FrameDelayHelper::OnUpdate() {
    // The list is taken out first, so a callback that queues another fills the fresh list and does
    // not disturb this loop.
    auto due = std::exchange(_callbacks, {});
    std::ranges::reverse(due);
    for (const auto& [callback, token] : due) {
        try {
            // The token is tested right before the call, so a callback can still cancel one that
            // follows it in the same batch.
            if (callback && !token.IsCancelled()) callback();
        } catch (const std::exception& error) {
            CustomLogger::Error("FrameworkError", "FrameDelayHelper",
                                fmt::format("Error in frame delay callback: {}", error.what()));
        }
    }
}

}  // namespace orvale
