/*
 * Handles the buttons of a solo result page and fills its letter. Writing the page also keeps the
 * shift's scene data, which a restart later hands to the game scene, so the page must be written
 * before a restart is possible.
 */
#include "game/home/result/result_content_controller_base.h"

#include "framework/presentation/controls/button_ex_func.h"
#include "game/widgets/utility.h"

namespace orvale {

Task<> ResultContentControllerBase::InitializeAsync(float deltaTime) {
    ButtonExFunc::ObservePointerUpAddTo(_restartLevelButton, [this] { OnRestartLevel().Forget(); }, this);
    ButtonExFunc::ObservePointerUpAddTo(_quitButton, [this] { OnQuitGame().Forget(); }, this);
    // The base wires the return button and prepares the letter, so an override has to end up here
    // too.
    return ResultPageBase::InitializeAsync(deltaTime);
}

Task<> ResultContentControllerBase::WriteAsync(const ResultSceneData& record, const Payroll& payroll) {
    _shift = record.currentInGameSceneData;
    Letter().Write(record, payroll.Calculate(record.gameTime, record.reportedAnomalys, Payroll::Allowance::PerHour));
    return {};
}

Task<> ResultContentControllerBase::OnRestartLevel() {
    const auto again = std::make_shared<InGameSceneData>();
    again->SetData(_shift);
    return LeaveAsync(SceneInfo::Kind::InGameScene, again, "OnRestartLevel");
}

Task<> ResultContentControllerBase::OnReturnMenu() {
    return LeaveAsync(SceneInfo::Kind::HomeScene, {}, "OnReturnMenu");
}

Task<> ResultContentControllerBase::OnQuitGame() {
    // Does not pass through `LeaveAsync`, unlike the other two.
    return Utility::QuitAsync();
}

}  // namespace orvale
