#include "game/accounts/providers/eos_auth_diagnostics.h"

#include <algorithm>
#include <array>

#include "game/accounts/web/json_web_token.h"
#include "game/common/developer/runtime_environment_resolver.h"
#include "game/common/game_log.h"

namespace orvale::EOSAuthDiagnostics {
namespace {

constexpr GameLog Logger{"EOSAuthDiagnostics", "System"};
constexpr std::array RefusalMarks{"AuthDeploymentUserAccessForbidden", "deployment_user_access_forbidden", "110010",
                                  "Connect login failed: AccessDenied"};

struct LastIdentity {
    std::string providerName;
    std::string label;
    std::string value;
};

}  // namespace

void Register(std::string providerName, std::string identifierLabel, std::string identifierValue) {
    Service<LastIdentity>() = {std::move(providerName), std::move(identifierLabel), std::move(identifierValue)};
}

void RegisterFromJwt(std::string providerName, std::string_view idToken) {
    if (const auto sub = ExtractSubFromJwt(idToken); !sub.empty()) Register(std::move(providerName), "sub", sub);
}

std::string ExtractSubFromJwt(std::string_view idToken) {
    try {
        return ReadJwtPayload(idToken).value_or(JwtPayload{}).sub;
    } catch (const DataError&) {
        return "";
    }
}

void Clear() {
    Service<LastIdentity>() = {};
}

void TryLogDeploymentForbiddenHint(std::string_view errorMessage) {
    const auto isMentioned = [&](const char* mark) { return errorMessage.find(mark) != std::string_view::npos; };
    if (!RuntimeEnvironmentResolver::IsDev() || std::ranges::none_of(RefusalMarks, isMentioned)) return;

    const LastIdentity& last = Service<LastIdentity>();
    if (last.value.empty()) {
        return Logger.Warning(
            "EOS Connect.Login が 110010 (deployment_user_access_forbidden) を返しました。"
            "直近のログインプロバイダーから識別子が取得できていないため、追加対象IDを特定できません。");
    }
    Logger.Warning(
        "[デバッグヒント] EOS Connect.Login が 110010 (deployment_user_access_forbidden) を返しました。\n"
        "EOS Developer Portal のプレイヤーグループに、以下の値を追加してください:\n"
        "  プロバイダー: {}\n  {} = {}",
        last.providerName, last.label, last.value);
}

}  // namespace orvale::EOSAuthDiagnostics
