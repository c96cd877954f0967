#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/ordered_map.h"
#include "engine/input/key.h"
#include "framework/core/managers/singleton_component.h"

namespace orvale {

/// Binds keys to named actions for one scene. Nothing is dispatched before `Setup`.
/// A binding removed inside a callback stops at once; one added there starts with the next frame.
class KeyEventManager : public SingletonComponent<KeyEventManager> {
public:
    using Callback = std::function<void()>;

    static constexpr std::string_view InvalidKeyEventDebugTag = "InvalidKeyEvent";

    /// Discards every binding.
    void Setup();

    /// The callbacks run in the frame the key goes down, in every frame it is held, and in the frame it goes up.
    /// Any may be empty. Whoever they refer to must `Unregister` before it goes.
    void Register(const std::string& eventName, Key key, Callback downCallback, Callback stayCallback,
                  Callback upCallback);
    void Register(const std::string& eventName, const std::vector<Key>& keys, const Callback& downCallback,
                  const Callback& stayCallback, const Callback& upCallback);

    void Unregister(std::string_view eventName);
    void UnregisterAll();

    void SetDebugInvalidKeyEvent(bool isInvalid);
    bool IsDebugInvalidKeyEvent() const;

private:
    struct KeyBinding {
        std::string eventName;
        Key key;
        Callback downCallback;
        Callback stayCallback;
        Callback upCallback;
    };

    bool IsDontDestroy() const override { return false; }
    void OnUpdate() override;

    /// How many bindings each key has, in the order the keys were first bound, which is the order of dispatch.
    OrderedMap<Key, int> _counterList;
    std::vector<std::shared_ptr<KeyBinding>> _bindingList;
    bool _isSetup = false;

    ORVALE_FIELDS(KeyEventManager, Component)
};

}  // namespace orvale
