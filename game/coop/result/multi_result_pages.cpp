/*
 * Shows the result of a shared shift and closes the game that the lobby still records. WriteAsync
 * cleans the record once and builds the partner's line, the letter and the merged sheet from that
 * one copy. On the way out, ClearLobbyGameAttributes splits by role: the owner writes the
 * attributes, and the other player polls until the change shows. Both waits have a time limit, so
 * a slow lobby delays the players but does not hold them.
 */
#include "game/coop/result/multi_result_pages.h"

#include "engine/base/enum_names.h"
#include "engine/tasks/wait.h"
#include "framework/online/lobby/eos_lobby_manager.h"
#include "framework/presentation/controls/button_ex_func.h"
#include "game/common/game_log.h"
#include "game/coop/lobby_ui/multi_player_language_util.h"
#include "game/home/result/payslip/paperwork.h"

namespace orvale {
namespace {

constexpr GameLog Logger{"MultiResultContentControllerBase"};

namespace Key = LobbyConstants::Attributes;

/// How often, and for how long, each side looks for the cleared attributes. The time is what the waits add up to,
/// in single precision: the guest gives up after 26 waits, not 25.
constexpr float HostPollSeconds = 0.1f;
constexpr float HostTimeoutSeconds = 3;
constexpr float GuestPollSeconds = 0.2f;
constexpr float GuestTimeoutSeconds = 5;

// The flag is shared because this write is not awaited and may finish after ClearAsHostAsync has
// given up. It is set after a failure too: it means that the write is over, not that it succeeded.
Task<> WriteClearedAttributes(Ref<EOSLobbyManager> lobbies, std::shared_ptr<bool> isCompleted) {
    const online::Result result =
        co_await lobbies->ModifyLobby({.attributes = {{Key::GameStarted, "0"}, {Key::OriginalMembers, ""}}});
    if (result == online::Result::Success) {
        Logger.Info("ロビー属性クリア成功: GAME_STARTED=0, ORIGINAL_MEMBERS=''");
    } else {
        Logger.Warning("ロビー属性クリア失敗: {}", EnumName(result));
    }
    *isCompleted = true;
}

}  // namespace

Task<> MultiResultContentControllerBase::InitializeAsync(float deltaTime) {
    co_await ResultPageBase::InitializeAsync(deltaTime);
    co_await _mergedReportController->InitializeAsync(deltaTime);
    ButtonExFunc::ObservePointerUpAddTo(_mergedReportButton, [this] { _mergedReportController->Show(); }, this);
}

Task<> MultiResultContentControllerBase::WriteAsync(const ResultSceneData& handedOver, const Payroll& payroll) {
    // Everything below must use this copy, not `handedOver`, whose working time and texts have not
    // been checked.
    const ResultSceneData record = MultiResultPay::Sanitized(handedOver);
    const MultiReporter partner = MultiResultPay::Partner(record);
    AddressPartner(partner);

    const ShiftPay pay = MultiResultPay::Calculate(record, payroll);
    Letter().Write(record, pay);
    _mergedReportController->Setup(
        pay.format, MultiResultPay::GetMergedReportList(record, payroll, MultiResultPay::Self(), partner));
    return {};
}

void MultiResultContentControllerBase::AddressPartner(const MultiReporter& partner) {
    TextController& line = *_partnerRecipientTextController;
    line.Setup(false);
    MultiPlayerLanguageUtil::ApplyLanguageText(line, partner.languageCode);
    line.SetLiteralReplacement(Paperwork::UserNameReplacementTag, partner.name);
}

std::string_view MultiResultContentControllerBase::LogHeader() const {
    return Logger.header;
}

Task<> MultiResultContentControllerBase::OnReturnMenu() {
    return LeaveAsync(SceneInfo::Kind::MultiHomeScene, {}, "OnReturnMenu");
}

Task<> MultiResultContentControllerBase::ClearLobbyGameAttributes() {
    const auto lobbies = EOSLobbyManager::Instance();
    // Without a lobby there is nothing to clear, and the task is done at once.
    if (!lobbies || !lobbies->IsInLobby()) return {};
    return lobbies->IsOwner() ? ClearAsHostAsync() : AwaitClearingAsGuestAsync();
}

Task<> MultiResultContentControllerBase::ClearAsHostAsync() {
    const auto isCompleted = std::make_shared<bool>(false);
    WriteClearedAttributes(EOSLobbyManager::Instance(), isCompleted).Forget();
    // `elapsed` adds up the waits asked for, not the time measured. The flag is tested before the
    // limit, so a write that ends during the last wait still counts.
    for (float elapsed = 0; !*isCompleted; elapsed += HostPollSeconds) {
        if (elapsed >= HostTimeoutSeconds) co_return Logger.Warning("ロビー属性クリアがタイムアウト（3秒）");
        co_await Delay(HostPollSeconds, DestroyToken());
    }
}

Task<> MultiResultContentControllerBase::AwaitClearingAsGuestAsync() {
    for (float elapsed = 0; elapsed < GuestTimeoutSeconds; elapsed += GuestPollSeconds) {
        // Fetched anew on each pass, because the lobby may be gone after a wait.
        const auto lobbies = EOSLobbyManager::Instance();
        if (!lobbies || !lobbies->IsInLobby()) co_return;
        // Whatever is not the true value counts as cleared, not only the 0 that the host writes.
        if (lobbies->Session().Attribute(Key::GameStarted) != LobbyConstants::BoolValues::True)
            co_return Logger.Info("ゲスト: ロビー属性クリアを確認");
        co_await Delay(GuestPollSeconds, DestroyToken());
    }
    Logger.Warning("ゲスト: ロビー属性クリア確認がタイムアウト（5秒）");
}

}  // namespace orvale
