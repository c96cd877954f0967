#pragma once

#include <concepts>
#include <memory>
#include <stdexcept>
#include <typeinfo>

#include "engine/base/object.h"

namespace orvale {

/// Raised by following a `Ref` or an `Asset` that names nothing. It ends one task or hook, never the process.
class MissingObject : public std::runtime_error {
public:
    MissingObject(const std::type_info& pointerType, bool wasSet);
};

/// The one way to hold another object. It does not keep its target alive, tests false once the target is destroyed,
/// and throws `MissingObject` when followed while false. `T` may be an interface that the object implements.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <std::derived_from<Object> U>
        requires std::convertible_to<U*, T*>
    Ref(U* target) : _target(target), _object(target) {
        if (target) _life = target->shared_from_this();
    }

    template <std::derived_from<Object> U>
        requires std::convertible_to<U*, T*>
    Ref(const std::shared_ptr<U>& target) : _target(target.get()), _object(target.get()), _life(target) {}

    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : _target(other.Get()), _object(other._object), _life(other._life) {}

    /// The target, or null when it is destroyed or was never set. Not to be kept across a wait.
    T* Get() const { return _life.expired() || _object->IsDestroyed() ? nullptr : _target; }

    explicit operator bool() const { return Get() != nullptr; }

    /// Whether this ever named an object, even one that has been destroyed since.
    bool IsSet() const { return _object != nullptr; }

    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (T* target = Get()) return target;
        throw MissingObject(typeid(T*), IsSet());
    }

    /// The same object as another of its types; unset when it is not one.
    template <class U>
    Ref<U> As() const {
        Ref<U> other;
        if ((other._target = dynamic_cast<U*>(Get()))) {
            other._object = _object;
            other._life = _life;
        }
        return other;
    }

    /// References are equal when they lead to the same live object, or both to none.
    friend bool operator==(const Ref& left, const Ref& right) { return left.Get() == right.Get(); }

private:
    template <class>
    friend class Ref;

    T* _target = nullptr;
    const Object* _object = nullptr;
    std::weak_ptr<const Object> _life;
};

}  // namespace orvale
