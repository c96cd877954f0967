/*
 * Splits a list of controllers into the one that a condition selects by its index and the rest.
 * The platform variant supplies its three controllers as the scene starts it.
 */
#include "game/anomaly/controllers/anomaly_branch_controller.h"

#include "game/common/game_log.h"

namespace orvale {

namespace {
constexpr GameLog Logger{"BaseAnomalyBranchController"};
}

void BaseAnomalyBranchController::SetAnomalyControllers(Controllers controllers) {
    // An empty list is logged and leaves the earlier selection as it was.
    if (controllers.empty()) return Logger.Error("BaseAnomalyControllerの設定がありません。");

    _branchControllers = controllers;
    _unselected = std::move(controllers);
    const int index = EvaluateBranchCondition();
    // An index outside the list selects nothing and leaves every controller among the unselected.
    if (index < 0 || index >= std::ssize(_unselected)) return;
    // Copied out before the erase shifts the list. With three controllers and index 1, the second
    // is selected and the first and third remain.
    _selected = _unselected[index];
    _unselected.erase(_unselected.begin() + index);
}

Task<> AnomalyBranchPlatformController::InitializeAsync(float /*deltaTime*/) {
    // The order matters, since the condition's index counts along this list: 0 is PC, 1 Android, 2
    // iOS.
    SetAnomalyControllers({_pcController, _androidController, _iosController});
    return {};
}

}  // namespace orvale
