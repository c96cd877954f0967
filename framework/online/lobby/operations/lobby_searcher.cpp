#include "framework/online/lobby/operations/lobby_searcher.h"

#include "engine/base/enum_names.h"
#include "framework/online/lobby/operations/lobby_call.h"
#include "framework/online/online_log.h"

namespace orvale {
namespace {

using online::Result;

constexpr OnlineLog Logger{"LobbySearcher"};

Result Configure(online::LobbySearch& search, const online::Attributes& filters) {
    for (const auto& [key, value] : filters) {
        if (const Result result = search.SetParameter(key, value); result != Result::Success) {
            OnlineLog("LobbySearchBuilder").Warning("Failed to set search parameter '{}': {}", key, EnumName(result));
            return result;
        }
    }
    return Result::Success;
}

}  // namespace

auto LobbySearcher::SearchLobbies(online::Attributes filters, uint32_t maxResults) -> Task<Results> {
    online::LobbySearch search{.maxResults = maxResults};
    if (_events.RaiseIfError(Configure(search, filters), "ConfigureSearch")) co_return std::nullopt;

    Logger.Info("Searching lobbies...");
    const auto [result, found] = co_await FindLobbies(search);
    if (_events.RaiseIfError(result, "SearchLobbies")) co_return std::nullopt;

    const std::vector<LobbySearchResult> results(found.begin(), found.end());
    Logger.Info("Search completed: {} results", results.size());
    _events.OnSearchCompleted.Raise(results);
    co_return results;
}

}  // namespace orvale
