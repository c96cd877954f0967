#include "game/accounts/providers/native_login_helpers.h"

#include "engine/base/finally.h"
#include "engine/tasks/wait.h"
#include "game/common/game_log.h"

namespace orvale {
namespace {

constexpr GameLog GoogleLogger{"EOSGoogleNativeLoginHelper", "System"};
constexpr GameLog AppleLogger{"EOSAppleLoginHelper", "System"};

struct ApplePump {
    bool isPumping = false;
    int unanswered = 0;
};

Task<> EnsurePumpingAsync(AppleSignIn* manager) {
    using EOSAppleLoginHelper::LoginTimeoutSeconds;
    ApplePump& pump = Service<ApplePump>();
    if (std::exchange(pump.isPumping, true)) co_return;
    const Finally stop([&] { pump = {}; });

    const auto isCompleted = [&] {
        manager->Update();
        return pump.unanswered <= 0;
    };
    if (co_await WaitUntil(isCompleted, LoginTimeoutSeconds)) co_return;
    AppleLogger.Warning("Sign-in with Apple timed out after {}s", LoginTimeoutSeconds);
}

}  // namespace

void EOSGoogleNativeLoginHelper::GetGoogleIdToken(const AndroidSignInConfig& config, IdentityCallback callback) {
    const auto fail = [&](std::string_view reason) {
        GoogleLogger.Error("{}", reason);
        callback({});
    };
    PlatformSignIn& platform = PlatformSignIn::Instance();
    if (!platform.HasActivity()) return fail("activity context is null");
    if (!platform.Google()) return fail("Java Login Class is null");
    if (config.googleLoginClientID.empty()) {
        return fail("GoogleLoginClientID is not configured in AndroidConfig (EOS plugin settings)");
    }
    platform.Google()->SignInWithGoogle(config.googleLoginClientID, config.googleLoginNonce,
                                        [callback](auto identity) { callback(identity.value_or(PlatformIdentity{})); });
}

void EOSAppleLoginHelper::RequestTokenAndUsername(IdentityCallback callback) {
    const auto onSuccess = [callback](const PlatformIdentity& identity) {
        --Service<ApplePump>().unanswered;
        if (identity.idToken.empty()) {
            AppleLogger.Warning("Sign-in with Apple: credential is null or token is empty");
            return callback({});
        }
        AppleLogger.Info("Sign-in with Apple succeeded");
        callback(identity);
    };
    const auto onError = [callback](const std::string& error) {
        --Service<ApplePump>().unanswered;
        AppleLogger.Warning("Sign-in with Apple {} error: {}", "LoginWithAppleId", error);
        callback({});
    };

    ++Service<ApplePump>().unanswered;
    AppleSignIn* manager = PlatformSignIn::Instance().Apple();
    if (!manager) return onError("not supported on this platform");
    manager->LoginWithAppleId(onSuccess, onError);
    EnsurePumpingAsync(manager).Forget();
}

}  // namespace orvale
