#pragma once

#include "game/home/result/result_page_base.h"

namespace orvale {

/// Shows the one of its two pages that fits a shift's verdict, after a solo shift or a shared one.
class ResultController final : public CustomComponent {
public:
    Task<> InitializeAsync(float deltaTime) override;

    /// Refused while an earlier call is still filling its page.
    Task<> Show(ResultSceneData resultSceneData, SalaryTables tables);
    bool IsShowing() const { return _isShowing; }

private:
    Ref<ResultPageBase> _successController;
    Ref<ResultPageBase> _failureController;
    bool _isShowing = false;

    ORVALE_FIELDS(ResultController, CustomComponent, _successController, _failureController)
};

}  // namespace orvale
