#pragma once

#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include "server/base/limits.h"
#include "server/base/log.h"
#include "server/base/store.h"
#include "server/web/content_library.h"

namespace orvale::server {

struct WebRequest {
    std::string method;
    std::string target;
    std::string body;
    Origin origin;
};

struct WebResponse {
    unsigned status = 200;
    std::string json;
    /// When set, the answer is this file's bytes in place of `json`.
    std::filesystem::path file;
};

/// Everything that the server answers over plain requests: the version check, registration, the developer check,
/// the maintenance pages and the content files. Targets are only ever compared, never opened. Any thread may call.
///
/// The operator's `version.txt` and `maintenance.json` in the data folder are read anew for each request.
class WebApi {
public:
    WebApi(std::filesystem::path dataDir, std::vector<std::string> developers, Store& store, ContentLibrary& content,
           const Limits& limits, Log log);

    WebResponse Answer(const WebRequest& request, Time now);

private:
    WebResponse Route(const WebRequest& request, Time now);
    WebResponse AppVersion(const WebRequest& request) const;
    WebResponse Register(const WebRequest& request, Time now);
    WebResponse CheckDeveloper(const WebRequest& request) const;
    WebResponse Maintenances(const std::vector<std::string>& statuses) const;
    WebResponse Bundle(std::string_view digest);

    const std::filesystem::path _dataDir;
    const std::vector<std::string> _developers;
    Store& _store;
    ContentLibrary& _content;
    const Log _log;
    std::mutex _newRecordsMutex;
    Budget _newRecords;
};

WebResponse Refusal(unsigned status, std::string_view message);

}  // namespace orvale::server
