/*
 * Turns service results into log warnings and into English messages for the lobby layer.
 */
#include "framework/online/lobby/model/eos_result_helper.h"

#include "engine/base/enum_names.h"
#include "framework/online/online_log.h"

namespace orvale::EOSResultHelper {

bool LogIfError(online::Result result, std::string_view context) {
    if (!IsSuccess(result)) OnlineLog("EOSResultHelper").Warning("{}: {}", context, EnumName(result));
    return !IsSuccess(result);
}

// Same as `LogIfError`; both write a warning and return true on failure.
bool WarnIfError(online::Result result, std::string_view context) {
    return LogIfError(result, context);
}

// The wording assumes a lobby call, so `NotFound` reads "Lobby not found" whatever was being
// looked up. A result without a case of its own, such as `InvalidState`, falls to the default,
// which puts its enum name after "Error: ".
std::string GetMessage(online::Result result) {
    switch (result) {
        using enum online::Result;
        case Success: return "Success";
        case NoConnection: return "No network connection";
        case InvalidUser: return "Invalid user";
        case AccessDenied: return "Access denied";
        case AlreadyPending: return "Operation already in progress";
        case InvalidParameters: return "Invalid parameters";
        case NotFound: return "Lobby not found";
        case LimitExceeded: return "Lobby is full";
        case TimedOut: return "Operation timed out";
        default: return "Error: " + EnumName(result);
    }
}

}  // namespace orvale::EOSResultHelper
