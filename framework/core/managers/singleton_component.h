#pragma once

#include "engine/scene/world.h"

namespace orvale {

/// The base of a manager that is a component. The first one registers itself and, unless it says otherwise, outlives
/// its scene; a later one destroys its own object. An override of `OnCreate` or `OnDestroy` must call the base's.
template <class T>
class SingletonComponent : public Component {
public:
    /// Never makes one: false when no active object has one.
    static Ref<T> Instance() {
        Ref<T>& registered = Registered();
        if (!registered) registered = FindComponent<T>();
        return registered;
    }

protected:
    virtual bool IsDontDestroy() const { return true; }

    /// Runs once, for the registered instance only.
    virtual void Initialize() {}

    void OnCreate() override {
        // A neighbour's creation hook may already have found this very one.
        if (Registered() && !IsRegistered()) return Owner()->Destroy();
        Registered() = static_cast<T*>(this);
        if (IsDontDestroy()) Owner()->KeepAcrossScenes();
        Initialize();
    }

    void OnDestroy() override {
        if (IsRegistered()) Registered() = nullptr;
    }

private:
    struct Registration {
        Ref<T> instance;
    };

    static Ref<T>& Registered() { return Service<Registration>().instance; }
    bool IsRegistered() const { return Registered().Get() == this; }

    ORVALE_FIELDS(SingletonComponent, Component)
};

}  // namespace orvale
