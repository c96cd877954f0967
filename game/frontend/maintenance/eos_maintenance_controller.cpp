/*
 * Fetches the running and the announced maintenances and shows the first relevant one in the
 * banner. InitializeAsync and the timer in UpdateAsync both go through RefreshAsync, which
 * replaces the two lists and then calls ApplyDisplay. A running maintenance takes precedence over
 * an announced one.
 */
#include "game/frontend/maintenance/eos_maintenance_controller.h"

#include <fmt/format.h>

#include "engine/base/finally.h"
#include "game/frontend/web/system_log.h"

namespace orvale {
namespace {

constexpr SystemLog Logger{EosMaintenanceDefine::LogTag};

void ShowText(TextController& line, TextId id) {
    id.value > 0 ? line.SetText(id) : line.Clear();
}

}  // namespace

Task<> EosMaintenanceController::InitializeAsync(float /*deltaTime*/) {
    // Before the first fetch both lists are empty, so this hides the banner until there is
    // something to show.
    ApplyDisplay();
    if (_isFetchOnInitialize) co_await RefreshAsync();
}

Task<> EosMaintenanceController::UpdateAsync(float deltaTime) {
    if (_autoRefreshIntervalSeconds <= 0) return {};
    _elapsedTime += deltaTime;
    if (_elapsedTime >= _autoRefreshIntervalSeconds) {
        // Starts again from 0 and drops any excess, so one long frame causes one refresh, not
        // several.
        _elapsedTime = 0;
        RefreshAsync().Forget();
    }
    return {};
}

Task<bool> EosMaintenanceController::RefreshAsync() {
    if (std::exchange(_isFetching, true)) co_return false;
    // Clears the flag on every way out, exceptions included; otherwise no later refresh could run.
    const Finally finish([this] { _isFetching = false; });
    const auto active = co_await EosMaintenanceHelper::FetchActiveAsync(_componentKeyword);
    const auto upcoming = co_await EosMaintenanceHelper::FetchUpcomingAsync(_upcomingWithinDays, _componentKeyword);
    if (!Owner()) co_return false;

    // One readable list is enough. The other then becomes empty and does not keep its old entries.
    _isFetchSucceeded = active || upcoming;
    if (!_isFetchSucceeded) {
        Logger.Warning("メンテナンス情報の取得に失敗しました");
        co_return false;
    }
    _activeList = active.value_or(InfoList());
    _upcomingList = upcoming.value_or(InfoList());
    Logger.Info(fmt::format("メンテナンス情報 実施中:{}件 予告:{}件", _activeList.size(), _upcomingList.size()));
    ApplyDisplay();
    if (OnUpdatedAction) OnUpdatedAction(*this);
    co_return true;
}

void EosMaintenanceController::ApplyDisplay() const {
    const EosMaintenanceInfo* info = CurrentInfo();
    _root->SetActive(info != nullptr);
    if (!info) return;
    const auto& texts = IsUnderMaintenance() ? _activeLocalizationData : _upcomingLocalizationData;
    ShowText(*_mainTextController, texts.mainTextId);
    ShowText(*_subTextController, texts.subTextId);
    _mainTextController->SetReplacement(MaintenanceDateTimeReplacementTag, info->GetPeriodText());
}

}  // namespace orvale
