#pragma once

#include <optional>
#include <stdexcept>
#include <utility>

#include "engine/tasks/cancellation.h"

namespace orvale {

/// Owns the cancellation of one loop or wait, and cancels it when it goes. A new helper is active.
/// Before starting a loop, `Reset` ends its previous run; hand the loop `Token()` by value.
class CtsHelper {
public:
    CtsHelper() = default;
    CtsHelper(const CtsHelper&) = delete;
    CtsHelper& operator=(const CtsHelper&) = delete;
    ~CtsHelper() { Dispose(); }

    /// Throws once disposed.
    CancellationToken Token() const {
        if (!_cts) throw std::logic_error("The cancellation source has been disposed.");
        return _cts->Token();
    }

    bool IsActive() const { return _cts && !_cts->IsCancelled(); }
    bool IsCancelledOrDisposed() const { return !IsActive(); }

    void Cancel() {
        // A copy, because a callback may renew this helper.
        if (const auto cts = _cts) cts->Cancel();
    }

    void Dispose() {
        if (const auto cts = std::exchange(_cts, std::nullopt)) cts->Cancel();
    }

    void Reset() {
        Dispose();
        _cts.emplace();
    }

private:
    std::optional<CancellationSource> _cts{std::in_place};
};

/// For a helper that does not exist until its loop first starts.
namespace CtsHelperEx {

inline void Setup(std::optional<CtsHelper>& ctsHelper) {
    if (ctsHelper) return ctsHelper->Reset();
    ctsHelper.emplace();
}

inline bool IsActiveSafe(const std::optional<CtsHelper>& ctsHelper) {
    return ctsHelper && ctsHelper->IsActive();
}

inline void CancelIfActive(std::optional<CtsHelper>& ctsHelper) {
    if (IsActiveSafe(ctsHelper)) ctsHelper->Cancel();
}

/// Without a helper, the token that is never cancelled.
inline CancellationToken TryGetToken(const std::optional<CtsHelper>& ctsHelper) {
    return ctsHelper ? ctsHelper->Token() : CancellationToken();
}

inline void TryReset(std::optional<CtsHelper>& ctsHelper) {
    if (ctsHelper) ctsHelper->Reset();
}

inline void TryCancel(std::optional<CtsHelper>& ctsHelper) {
    if (ctsHelper) ctsHelper->Cancel();
}

/// Cancels the helper and drops it.
inline void TryDispose(std::optional<CtsHelper>& ctsHelper) {
    ctsHelper.reset();
}

}  // namespace CtsHelperEx

}  // namespace orvale
