#pragma once

#include "engine/ui/controls/scroll_view.h"
#include "game/options/option_content_base.h"

namespace orvale {

/// The tab with the credits, which always open at their top.
class CreditOptionContent final : public OptionContentBase {
public:
    std::string ContentTag() const override { return "CreditOption"; }
    void Reset() override { _scrollView->SetVerticalPosition(1); }

private:
    Ref<ScrollView> _scrollView;

    ORVALE_FIELDS(CreditOptionContent, OptionContentBase, _scrollView)
};

}  // namespace orvale
