/*
 * Keeps the known component classes in two indexes behind one mutex: by name for data files, by
 * type for live components.
 */
#include "engine/scene/component_registry.h"

#include <map>
#include <mutex>
#include <typeindex>
#include <unordered_map>

#include <fmt/format.h>

namespace orvale {
namespace {

std::mutex mutex;
std::map<std::string, ComponentType, std::less<>> byName;
// The pointers lead into nodes of `byName`, which a std::map never moves as it grows.
std::unordered_map<std::type_index, const ComponentType*> byId;

}  // namespace

void ComponentRegistry::Add(const ComponentType& type) {
    const std::lock_guard lock(mutex);
    // An existing entry wins, so `known` may be an earlier class of that name; the ids tell a
    // repeat from a clash.
    const auto& [name, known] = *byName.emplace(TypeName(type.id), type).first;
    if (known.id != type.id) throw std::logic_error(fmt::format("Two component classes are named {}.", name));
    byId[type.id] = &known;
}

const ComponentType* ComponentRegistry::Find(std::string_view name) {
    const std::lock_guard lock(mutex);
    const auto entry = byName.find(name);
    return entry == byName.end() ? nullptr : &entry->second;
}

const ComponentType& ComponentRegistry::TypeOf(const Component& component) {
    const std::lock_guard lock(mutex);
    const auto entry = byId.find(typeid(component));
    if (entry == byId.end()) throw std::logic_error(TypeName(typeid(component)) + " is not a registered component.");
    return *entry->second;
}

}  // namespace orvale
