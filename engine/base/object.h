#pragma once

#include <memory>

namespace orvale {

/// The base of everything that a `Ref` can name, that can own a subscription, or that has member coroutines.
/// Objects are always made with `std::make_shared`. Being destroyed and leaving memory are two moments: a destroyed
/// object stays in memory for as long as one of its coroutines is running.
class Object : public std::enable_shared_from_this<Object> {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    bool IsDestroyed() const { return _isDestroyed; }

    /// A number that no other object of this process has.
    int InstanceId() const { return _instanceId; }

protected:
    void MarkDestroyed() { _isDestroyed = true; }

private:
    int _instanceId;
    bool _isDestroyed = false;
};

}  // namespace orvale
