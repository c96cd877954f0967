#pragma once

#include <vector>

#include "engine/base/log.h"
#include "engine/scene/component.h"

namespace orvale {

/// The object's active and enabled components that are a `Handler`; none for a missing object.
template <class Handler>
std::vector<Ref<Handler>> HandlersOn(const Ref<SceneObject>& object) {
    if (!object) return {};
    auto handlers = object->GetComponents<Handler>();
    std::erase_if(handlers,
                  [](const auto& handler) { return !handler.template As<Component>()->IsActiveAndEnabled(); });
    return handlers;
}

/// The object itself or the nearest above it that has a `Handler`.
template <class Handler>
Ref<SceneObject> NearestWith(Ref<SceneObject> object) {
    while (object && HandlersOn<Handler>(object).empty()) object = object->Parent();
    return object;
}

/// What one handler throws is logged, and the others are still called.
template <class Handler, class Parameter, class Argument>
void Dispatch(const Ref<SceneObject>& object, void (Handler::*hook)(Parameter), const Argument& argument) {
    for (const Ref<Handler>& handler : HandlersOn<Handler>(object)) {
        if (handler) Log::Guard([&] { (*handler.*hook)(argument); });
    }
}

}  // namespace orvale
