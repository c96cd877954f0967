#pragma once

#include "framework/online/lobby/operations/lobby_operation.h"

namespace orvale {

/// Lists the public lobbies whose attributes equal the filters.
class LobbySearcher : public LobbyOperation {
public:
    using LobbyOperation::LobbyOperation;

    using Results = std::optional<std::vector<LobbySearchResult>>;

    /// Nothing when the search failed.
    Task<Results> SearchLobbies(online::Attributes filters, uint32_t maxResults);
};

}  // namespace orvale
