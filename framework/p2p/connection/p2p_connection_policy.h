#pragma once

#include "engine/online/types.h"

namespace orvale {

/// How patient the transport is with its peers. Times are real seconds.
struct P2PConnectionPolicy {
    enum class FailureAction { Retry, Disconnect, Ignore };

    /// How many unanswered attempts are made again before a peer is given up.
    int MaxRetryCount = 3;
    /// Between handshakes to a peer that has not answered.
    float RetryInterval = 2;
    /// How long one attempt may go unanswered.
    float ConnectionTimeout = 10;
    /// How long a connected peer may be silent.
    float DisconnectDetectionTime = 5;
    /// How long we may be silent ourselves.
    float HeartbeatInterval = 1;

    static constexpr P2PConnectionPolicy Default() { return {}; }
    static constexpr P2PConnectionPolicy PvP() { return {2, 1.5f, 8, 3, 0.5f}; }
    static constexpr P2PConnectionPolicy Coop() { return {5, 2.5f, 15, 15, 1.5f}; }

    static constexpr FailureAction GetActionForFailure(online::Result result) {
        switch (result) {
            using enum online::Result;
            case NoConnection:
            case TimedOut: return FailureAction::Retry;
            case AccessDenied:
            case InvalidParameters:
            case NotFound: return FailureAction::Disconnect;
            default: return FailureAction::Ignore;
        }
    }
};

}  // namespace orvale
