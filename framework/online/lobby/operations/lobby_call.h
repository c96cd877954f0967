#pragma once

#include <tuple>
#include <type_traits>

#include "engine/online/service.h"
#include "engine/tasks/task.h"

namespace orvale {

/// Makes a call of the online layer awaitable: `co_await CallLobbies(&online::Lobbies::Leave, lobbyId)`.
/// It gives the `Result`, in a tuple with the `Value` when the call has one. The awaiter resumes inside the
/// completion, and so before the notification of its own change.
template <class... Value>
auto CallLobbies(auto call, auto&&... arguments) {
    using Outcome = std::conditional_t<sizeof...(Value) == 0, online::Result, std::tuple<online::Result, Value...>>;
    const CompletionSource<Outcome> done;
    if (online::Client* client = online::LocalClient()) {
        (client->Lobbies().*call)(
            arguments..., [done](online::Result result, const Value&... value) { done.SetResult(result, value...); });
    } else {
        done.SetResult(online::Result::NoConnection, Value()...);
    }
    return done.GetTask();
}

inline auto FindLobbies(const online::LobbySearch& search) {
    return CallLobbies<std::vector<online::LobbyDetails>>(&online::Lobbies::Find, search);
}

}  // namespace orvale
