#pragma once

#include "engine/system/url_opener.h"
#include "framework/presentation/controls/button_ex_func.h"
#include "game/options/option_content_base.h"

namespace orvale {

/// The tab that says what is kept about the player, and links to the whole policy.
class PrivacyPolicyOptionContent final : public OptionContentBase {
public:
    Task<> InitializeAsync(float deltaTime) override {
        co_await OptionContentBase::InitializeAsync(deltaTime);
        ButtonExFunc::ObservePointerUpAddTo(_linkButton, [this] { OnClick(); }, this);
    }

    std::string ContentTag() const override { return "PrivacyPolicyOption"; }

    void OnClick() const { UrlOpener::Instance().Open(_url); }

private:
    Ref<ButtonEx> _linkButton;
    std::string _url;

    ORVALE_FIELDS(PrivacyPolicyOptionContent, OptionContentBase, _linkButton, _url)
};

}  // namespace orvale
