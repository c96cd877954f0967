/*
 * Polls the bound keys once per frame and runs the callbacks of those that went down, are held or
 * went up. Registering fills two structures that must agree: the list of bindings and the count of
 * bindings per key. The update first collects what is due from both, and only then calls out,
 * because a callback may register or unregister.
 */
#include "framework/core/input/key_event_manager.h"

#include "engine/input/input.h"
#include "framework/core/log/custom_logger.h"
#include "framework/core/state/game_manager.h"
#include "framework/core/text/value_text.h"

namespace orvale {

void KeyEventManager::Setup() {
    UnregisterAll();
    _isSetup = true;
}

void KeyEventManager::Register(const std::string& eventName, Key key, Callback downCallback, Callback stayCallback,
                               Callback upCallback) {
    _bindingList.push_back(std::make_shared<KeyBinding>(eventName, key, std::move(downCallback),
                                                        std::move(stayCallback), std::move(upCallback)));
    ++_counterList[key];
}

void KeyEventManager::Register(const std::string& eventName, const std::vector<Key>& keys, const Callback& downCallback,
                               const Callback& stayCallback, const Callback& upCallback) {
    for (const Key key : keys) Register(eventName, key, downCallback, stayCallback, upCallback);
}

void KeyEventManager::Unregister(std::string_view eventName) {
    std::erase_if(_bindingList, [&](const auto& binding) {
        if (binding->eventName != eventName) return false;
        // The entry stays even at zero, so a key that is bound again keeps its old place in the
        // dispatch order.
        --_counterList[binding->key];
        return true;
    });
}

void KeyEventManager::UnregisterAll() {
    _counterList = {};
    _bindingList.clear();
}

void KeyEventManager::SetDebugInvalidKeyEvent(bool isInvalid) {
    CustomLogger::Info("FrameworkInfo", "KeyEventManager", "isDebugInvalid: " + ToText(isInvalid));
    GameManager::Instance().Debug(InvalidKeyEventDebugTag, isInvalid);
}

bool KeyEventManager::IsDebugInvalidKeyEvent() const {
    return GameManager::Instance().IsDebug(InvalidKeyEventDebugTag);
}

void KeyEventManager::OnUpdate() {
    if (!_isSetup || IsDebugInvalidKeyEvent()) return;

    const Input& input = Input::Instance();
    // Weak pointers let the second loop notice bindings that an earlier callback has removed.
    // Calling straight from the loops below would let a callback change the containers while they
    // are being iterated.
    std::vector<std::pair<std::weak_ptr<KeyBinding>, Callback KeyBinding::*>> due;
    for (const auto& [key, count] : _counterList) {
        if (count == 0) continue;
        // Dispatch goes key by key, then in order of registration: with A on X, B on Y and C on X,
        // the order is A, C, B.
        for (const auto& binding : _bindingList) {
            if (binding->key != key) continue;
            if (input.WentDown(key)) due.emplace_back(binding, &KeyBinding::downCallback);
            if (input.IsDown(key)) due.emplace_back(binding, &KeyBinding::stayCallback);
            if (input.WentUp(key)) due.emplace_back(binding, &KeyBinding::upCallback);
        }
    }

    for (const auto& [weakBinding, callback] : due) {
        // The locked pointer also keeps the binding alive while its own callback unregisters it.
        const auto binding = weakBinding.lock();
        if (binding && (*binding).*callback) ((*binding).*callback)();
    }
}

}  // namespace orvale
