#include "game/home/result/result_content_controller_base.h"

#include "framework/core/scenes/scene_manager.h"
#include "framework/presentation/controls/button_ex_func.h"
#include "framework/presentation/localization/localization_manager.h"
#include "game/common/game_log.h"
#include "game/home/result/salary/payroll.h"
#include "game/widgets/utility.h"

namespace orvale {
namespace {

constexpr GameLog Logger{"ResultContentControllerBase"};

}  // namespace

Task<> ResultContentControllerBase::InitializeAsync(float deltaTime) {
    ButtonExFunc::ObservePointerUpAddTo(_restartLevelButton, [this] { OnRestartLevel().Forget(); }, this);
    ButtonExFunc::ObservePointerUpAddTo(_returnMenuButton, [this] { OnReturnMenu().Forget(); }, this);
    ButtonExFunc::ObservePointerUpAddTo(_quitButton, [this] { OnQuitGame().Forget(); }, this);
    return _letter->InitializeAsync(deltaTime);
}

Task<> ResultContentControllerBase::ShowAsync(ResultSceneData resultSceneData, SalaryTables tables) {
    _shift = resultSceneData.currentInGameSceneData;

    const Payroll payroll(std::move(tables), LocalizationManager::Instance().CurrentLanguage);
    _letter->Write(resultSceneData, payroll.Calculate(resultSceneData.gameTime, resultSceneData.reportedAnomalys,
                                                      Payroll::Allowance::PerHour));
    PlaySeAsync().Forget();
    _contentObject->SetActive(true);
    _buttonObject->SetActive(true);
    co_return;
}

void ResultContentControllerBase::PlayAnimation() {
    if (!_animationStateName.empty()) _animationManager.AddAnimationObject(Owner(), _animationStateName);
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
    return Utility::QuitAsync();
}

Task<> ResultContentControllerBase::LeaveAsync(SceneInfo::Kind scene, HandOver data, std::string_view handler) {
    if (std::exchange(_isChangingScene, true)) co_return;
    try {
        co_await SceneManager::Instance().ChangeSceneAsync(scene, data);
    } catch (const std::exception& error) {
        _isChangingScene = false;
        Logger.Warning("シーン遷移失敗({}): {}", handler, error.what());
    }
}

}  // namespace orvale
