#pragma once

#include <memory>

#include "engine/base/object.h"
#include "engine/base/service.h"

namespace orvale {

/// The base of a manager that is no scene object. It is made on first use and lasts as long as the `Runtime`.
/// Being an `Object`, it can own subscriptions and have member coroutines.
template <class T>
class Singleton : public Object {
public:
    /// The instance is in place before `Initialize` runs, so whatever that calls may ask for it again.
    static T& Instance() {
        if (T* existing = FindService<T>()) return *existing;
        T& made = Provide(std::make_shared<T>());
        static_cast<Singleton&>(made).Initialize();
        return made;
    }

protected:
    virtual void Initialize() {}
};

}  // namespace orvale
