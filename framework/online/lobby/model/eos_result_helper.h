#pragma once

#include <string>
#include <string_view>

#include "engine/online/types.h"

namespace orvale::EOSResultHelper {

constexpr bool IsSuccess(online::Result result) {
    return result == online::Result::Success;
}

/// Warn of a failure, and give whether it was one.
bool LogIfError(online::Result result, std::string_view context);
bool WarnIfError(online::Result result, std::string_view context);

/// The text that `OnError` carries.
std::string GetMessage(online::Result result);

}  // namespace orvale::EOSResultHelper
