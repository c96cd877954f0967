#pragma once

#include <string>

#include "engine/data/fields.h"

/// The bodies of the web API's requests and answers. Each is one flat JSON object, keyed by its fields' names.
namespace orvale {

struct VersionRequest {
    std::string version;
    std::string platform;

    ORVALE_RECORD(VersionRequest, version, platform)
};

struct VersionResponse {
    std::string version;
    std::string platform;
    std::string status;
    std::string message;

    ORVALE_RECORD(VersionResponse, version, platform, status, message)
};

struct UserIdRequest {
    std::string userId;

    ORVALE_RECORD(UserIdRequest, userId)
};

using DevUserRequest = UserIdRequest;

struct DevUserResponse {
    std::string userId;
    bool isDev = false;

    ORVALE_RECORD(DevUserResponse, userId, isDev)
};

struct BasicResponse {
    std::string status;
    std::string message;

    ORVALE_RECORD(BasicResponse, status, message)
};

}  // namespace orvale
