#pragma once

#include "game/home/result/result_page_base.h"

namespace orvale {

/// A page about a solo shift, which pays for every hour, and the three ways on from it.
class ResultContentControllerBase : public ResultPageBase {
public:
    Task<> InitializeAsync(float deltaTime) override;

    /// Of these two, only the first counts, unless its scene fails to load.
    virtual Task<> OnRestartLevel();
    Task<> OnReturnMenu() override;

    virtual Task<> OnQuitGame();

private:
    Task<> WriteAsync(const ResultSceneData& record, const Payroll& payroll) override;

    Ref<ButtonEx> _restartLevelButton;
    Ref<ButtonEx> _quitButton;

    InGameSceneData _shift;

    ORVALE_FIELDS(ResultContentControllerBase, ResultPageBase, _restartLevelButton, _quitButton)
};

}  // namespace orvale
