/*
 * Records the platform flags once and gives the asynchronous calls their fixed answers; refusals,
 * those from the header's templates included, go through Refuse.
 */
#include "framework/presentation/social/social_service_manager.h"

#include "framework/core/log/custom_logger.h"

namespace orvale {
namespace {

void Warn(const std::string& message) {
    CustomLogger::Warning("FrameworkWarning", "SocialServiceManager", message);
}

void AskForPackage(const std::string& package) {
    Warn("パッケージマネージャーの \"Achievements\" から " + package + " をインストールしてください。");
}

}  // namespace

void SocialServiceManager::Setup(bool isSteam, bool isAndroid, bool isIos, const Callback&) {
    // The exchange returns the old value while storing true, so a second call leaves here with the
    // flags as the first one set them.
    if (std::exchange(IsSetupComplete, true)) return;
    IsSteam = isSteam;
    IsAndroid = isAndroid;
    IsIos = isIos;

    if (isSteam) AskForPackage("Steam achievements wrapper");
    if (isAndroid) AskForPackage("Google Play Games");
    if (isIos) AskForPackage("Game Center");
}

Task<> SocialServiceManager::ReportUniqueAchievementAsync(std::string, Callback callback) {
    Refuse(callback);
    co_return;
}

Task<int64_t> SocialServiceManager::GetLeaderboardScoreAsync(std::string) {
    co_return 0;
}

// An empty warning logs nothing. The callback is tested because calling an empty std::function
// throws.
void SocialServiceManager::Refuse(const Callback& callback, const std::string& warning) {
    if (!warning.empty()) Warn(warning);
    if (callback) callback(false);
}

}  // namespace orvale
