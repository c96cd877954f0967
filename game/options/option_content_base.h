#pragma once

#include <string>

#include "framework/core/managers/custom_component.h"
#include "game/common/options/option_content.h"

namespace orvale {

/// What one tab of the options screen shows. A tab that edits settings works on copies of them.
class OptionContentBase : public CustomComponent, public IOptionContent {
public:
    Task<> InitializeAsync(float /*deltaTime*/) override {
        _isEnable = Owner()->IsActiveSelf();
        return {};
    }

    std::string ContentTag() const override { return ""; }

    /// Discards what the player has changed since the last apply.
    virtual void Reset() {}
    virtual bool IsDirty() const { return false; }

    /// Whether this is the tab that is shown.
    bool IsEnable() const { return _isEnable; }
    void SetEnable(bool isEnable) {
        _isEnable = isEnable;
        Owner()->SetActive(isEnable);
    }

private:
    bool _isEnable = false;

    ORVALE_FIELDS(OptionContentBase, CustomComponent)
};

/// A tab with nothing to edit or to do.
class DummyOptionContent final : public OptionContentBase {
public:
    std::string ContentTag() const override { return "DummyOption"; }

private:
    ORVALE_FIELDS(DummyOptionContent, OptionContentBase)
};

}  // namespace orvale
