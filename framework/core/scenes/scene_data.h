#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <typeinfo>

#include "engine/scene/scene_loading.h"
#include "framework/core/scenes/scene_info.h"

namespace orvale {

/// A shared record of any type that one scene leaves for the next, or nothing.
class HandOver {
public:
    HandOver() = default;
    HandOver(std::nullptr_t) {}

    template <class T>
    HandOver(std::shared_ptr<T> record) : _record(std::move(record)), _type(&typeid(T)), _areEqual(AreEqual<T>) {}

    explicit operator bool() const { return _record != nullptr; }

    /// Null unless the record was handed over as this very type.
    template <class T>
    std::shared_ptr<T> As() const {
        return _record && *_type == typeid(T) ? std::static_pointer_cast<T>(_record) : nullptr;
    }

    /// The same record, or records that their own type calls equal.
    bool operator==(const HandOver& other) const {
        if (_record == other._record) return true;
        return _record && other._record && *_type == *other._type && _areEqual(_record.get(), other._record.get());
    }

private:
    template <class T>
    static bool AreEqual(const void* left, const void* right) {
        if constexpr (std::equality_comparable<T>) return *static_cast<const T*>(left) == *static_cast<const T*>(right);
        return false;
    }

    std::shared_ptr<void> _record;
    const std::type_info* _type = nullptr;
    bool (*_areEqual)(const void*, const void*) = nullptr;
};

/// One request for a scene.
struct SceneData {
    std::string name;
    SceneInfo::Kind kind = SceneInfo::Kind::BootScene;
    HandOver data;

    /// It enters the history when it is left.
    bool isTracking = false;

    /// It is loaded without the manager's own cover.
    bool isLoadOnly = false;
    bool isAdditive = false;

    LoadSceneMode Mode() const { return isAdditive ? LoadSceneMode::Additive : LoadSceneMode::Single; }
};

}  // namespace orvale
