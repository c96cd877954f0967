#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/base/type_name.h"
#include "engine/tasks/task.h"
#include "framework/core/managers/singleton.h"

namespace orvale {

/// Where the game reports achievements and scores. No platform's service stands behind it: every operation ends at
/// once, with nothing done, and a callback that is called at all hears false.
class SocialServiceManager final : public Singleton<SocialServiceManager> {
public:
    using Callback = std::function<void(bool isSuccess)>;

    bool IsSetupComplete = false;
    bool IsSteam = false;
    bool IsAndroid = false;
    bool IsIos = false;

    /// Only the first call counts. It warns of each platform that is asked for, and never calls back.
    void Setup(bool isSteam, bool isAndroid, bool isIos, const Callback& callback = {});

    void ShowAchievementsUI() {}
    void ReportAchievement(const std::string& /*achievementKey*/, const Callback& /*callback*/ = {}) {}
    Task<> ReportUniqueAchievementAsync(std::string achievementKey, Callback callback = {});

    template <class T>
    Task<T> GetAchievementProgressAsync(std::string /*achievementKey*/) {
        co_return T{};
    }

    /// Progress is a float or an int; any other type is refused.
    template <class T>
    void ReportAchievementProgress(const std::string& /*achievementKey*/, T /*progress*/,
                                   const Callback& callback = {}) {
        if constexpr (!IsAllowedType<T, int32_t, float>) {
            Refuse(callback, "実績の進捗報告は型 '" + ShortName<T>() + "' に対応していません（int / float のみ対応）");
        }
    }

    /// Reports only progress beyond what is stored. An int is refused unless `IsSteam`.
    template <class T>
    Task<> ReportUniqueAchievementProgressAsync(std::string achievementKey, T newProgress, Callback callback = {}) {
        if constexpr (IsAllowedType<T, int32_t, float>) {
            if (IsAllowedType<T, float> || IsSteam) {
                const T current = co_await GetAchievementProgressAsync<T>(achievementKey);
                co_return newProgress > current ? ReportAchievementProgress(achievementKey, newProgress, callback)
                                                : Refuse(callback);
            }
        }
        Refuse(callback, "実績の進捗型 '" + ShortName<T>() + "' は現在のプラットフォームでサポートされていません。");
    }

    void ShowLeaderboardUI(const std::string& /*leaderboardID*/) {}
    void ReportLeaderboardScore(const std::string& /*leaderboardID*/, int64_t /*score*/,
                                const Callback& /*callback*/ = {}) {}
    Task<int64_t> GetLeaderboardScoreAsync(std::string leaderboardID);

private:
    template <class T, class... Allowed>
    static constexpr bool IsAllowedType = (std::same_as<T, Allowed> || ...);

    template <class T>
    static std::string ShortName() {
        if (std::same_as<T, int32_t>) return "Int32";
        if (std::same_as<T, int64_t>) return "Int64";
        return std::same_as<T, double> ? "Double" : TypeName<T>();
    }

    static void Refuse(const Callback& callback, const std::string& warning = "");
};

}  // namespace orvale
