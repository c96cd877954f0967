/*
 * Keeps each added container, then announces it to whoever has subscribed.
 */
#include "engine/panel/option_registry.h"

namespace orvale {

void OptionRegistry::AddOptionContainer(std::shared_ptr<OptionContainer> container) {
    _containers.push_back(container);
    OnAdded.Raise(container);
}

}  // namespace orvale
