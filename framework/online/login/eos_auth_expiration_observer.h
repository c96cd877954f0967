#pragma once

/// Logs when the sign-in expires, and whether it came back. It signs nobody in: the online layer does that itself.
namespace orvale::EOSAuthExpirationObserver {

/// Subscribes once a run.
void Register();

}  // namespace orvale::EOSAuthExpirationObserver
