#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/scene/component.h"

namespace orvale {

struct ComponentType {
    const std::type_info& id;
    std::shared_ptr<Component> (*create)();
    Fields fields;
};

/// The component classes that data files can name, by their names in C++. It is filled before anything loads, lasts
/// as long as the process, and ignores a class that it already has.
class ComponentRegistry {
public:
    template <std::derived_from<Component>... T>
    static void Add() {
        static_assert((HasFields<T> && ...), "A component lists its fields with ORVALE_FIELDS, if only an empty list.");
        (Add({typeid(T), []() -> std::shared_ptr<Component> { return std::make_shared<T>(); }, FieldsOf<T>()}), ...);
    }

    static const ComponentType* Find(std::string_view name);

    /// Throws for a class that was never added.
    static const ComponentType& TypeOf(const Component& component);

private:
    static void Add(const ComponentType& type);
};

}  // namespace orvale
