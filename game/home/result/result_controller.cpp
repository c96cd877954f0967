/*
 * Initializes both result pages, then activates the one that fits the verdict and waits for it to
 * be filled.
 */
#include "game/home/result/result_controller.h"

#include "engine/base/finally.h"
#include "game/common/game_log.h"

namespace orvale {
namespace {

constexpr GameLog Logger{"ResultController"};

}  // namespace

Task<> ResultController::InitializeAsync(float deltaTime) {
    co_await _successController->InitializeAsync(deltaTime);
    co_await _failureController->InitializeAsync(deltaTime);
}

Task<> ResultController::Show(ResultSceneData resultSceneData, SalaryTables tables) {
    // Sets the flag and tests its earlier value in one step.
    if (std::exchange(_isShowing, true)) {
        Logger.Warning("既にリザルトが表示中です。");
        co_return;
    }
    // Created after the refusal above, so that a refused call does not clear the flag of the
    // running one.
    const Finally end([this] { _isShowing = false; });

    const bool isSuccess = resultSceneData.isSuccess;
    _successController->Owner()->SetActive(isSuccess);
    _failureController->Owner()->SetActive(!isSuccess);
    co_await (isSuccess ? _successController : _failureController)->ShowAsync(resultSceneData, tables);
}

}  // namespace orvale
