/*
 * Turns one plain request into a response, without touching the network itself. Answer wraps
 * Route, which strips the query, matches the path and checks the method before a handler runs.
 * What a handler throws is logged and becomes a 500, so a broken file is reported simply by
 * throwing. Handlers that take input read it through Field and refuse with 400 when it is missing
 * or unfit. Registration spends from a budget that threads share under a mutex.
 */
#include "server/web/web_api.h"

#include <algorithm>
#include <fstream>
#include <optional>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "protocol/content_catalogue.h"

namespace orvale::server {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::string_view AppVersionPath = "/games/qdw3/php/get_app_version.php";
constexpr std::string_view RegisterPath = "/games/qdw3/php/receive_user.php";
constexpr std::string_view CheckDeveloperPath = "/games/qdw3/php/check_dev_user.php";
constexpr std::string_view ActiveMaintenancesPath = "/api/v2/scheduled-maintenances/active.json";
constexpr std::string_view UpcomingMaintenancesPath = "/api/v2/scheduled-maintenances/upcoming.json";

constexpr std::size_t MaxFieldBytes = 128;

// Bytes that are not valid UTF-8, as version.txt might hold, are replaced, where a strict dump
// would throw.
WebResponse Ok(const Json& answer) {
    return {.json = answer.dump(-1, ' ', false, Json::error_handler_t::replace)};
}

/// A short, non-empty text in the request's JSON object.
std::optional<std::string> Field(const WebRequest& request, const char* key) {
    // Parsing without exceptions turns malformed JSON into a discarded value. Looking up a key in
    // that, or in anything but an object, finds nothing, so a bad body ends as a missing field.
    const auto body = Json::parse(request.body, nullptr, false);
    const auto field = body.find(key);
    if (field == body.end() || !field->is_string()) return std::nullopt;
    auto text = field->get<std::string>();
    // The limit counts bytes, not characters: 128 pass and 129 do not.
    if (text.empty() || text.size() > MaxFieldBytes) return std::nullopt;
    return text;
}

}  // namespace

WebResponse Refusal(unsigned status, std::string_view message) {
    return {.status = status, .json = Json{{"status", "error"}, {"message", message}}.dump()};
}

// The store and the content are held by reference and must outlive this object.
WebApi::WebApi(std::filesystem::path dataDir, std::vector<std::string> developers, Store& store,
               ContentLibrary& content, const Limits& limits, Log log)
    : _dataDir(std::move(dataDir)),
      _developers(std::move(developers)),
      _store(store),
      _content(content),
      _log(std::move(log)),
      _newRecords(limits.newRecords) {}

WebResponse WebApi::Answer(const WebRequest& request, Time now) {
    try {
        return Route(request, now);
    } catch (const std::exception& error) {
        _log(error.what());
        return Refusal(500, "The server could not answer");
    }
}

WebResponse WebApi::Route(const WebRequest& request, Time now) {
    // A target of /a?b=1 is matched as /a; without a question mark the whole target is kept.
    const auto path = std::string_view(request.target).substr(0, request.target.find('?'));
    // The path is matched before the method, so a known path with the wrong method gets 405, while
    // an unknown one falls through to 404.
    const auto on = [&](std::string_view method, auto answer) {
        return request.method == method ? answer() : Refusal(405, "Method not allowed");
    };

    if (path == AppVersionPath) return on("POST", [&] { return AppVersion(request); });
    if (path == RegisterPath) return on("POST", [&] { return Register(request, now); });
    if (path == CheckDeveloperPath) return on("POST", [&] { return CheckDeveloper(request); });
    if (path == ActiveMaintenancesPath) return on("GET", [&] { return Maintenances({"in_progress", "verifying"}); });
    if (path == UpcomingMaintenancesPath) return on("GET", [&] { return Maintenances({"scheduled"}); });
    if (path == protocol::CataloguePath) return on("GET", [&] { return WebResponse{.json = _content.Catalogue()}; });
    if (path.starts_with(protocol::BundlePathPrefix)) {
        return on("GET", [&] { return Bundle(path.substr(protocol::BundlePathPrefix.size())); });
    }
    return Refusal(404, "Not found");
}

WebResponse WebApi::AppVersion(const WebRequest& request) const {
    const auto asked = Field(request, "version");
    const auto platform = Field(request, "platform");
    if (!asked || !platform) return Refusal(400, "version and platform are required");

    // Until the operator demands a version, the one that asks is good enough.
    std::string demanded;
    // Only the first word is read: a file with "1.4 beta" demands 1.4. A missing or blank file
    // leaves the text empty.
    std::ifstream(_dataDir / "version.txt") >> demanded;
    return Ok({{"version", demanded.empty() ? *asked : demanded},
               {"platform", *platform},
               {"status", "ok"},
               {"message", ""}});
}

WebResponse WebApi::Register(const WebRequest& request, Time now) {
    const auto userId = Field(request, "userId");
    if (!userId) return Refusal(400, "userId is required");

    // Only an id that is not yet registered and does not come from a local origin costs budget.
    // The spending comes before the write, so a refused id is not stored.
    if (!request.origin.isLocal && !_store.IsRegistered(*userId)) {
        const std::scoped_lock lock(_newRecordsMutex);
        if (!_newRecords.TrySpend({.account = {}, .origin = request.origin}, now)) {
            return Refusal(429, "Too many registrations");
        }
    }
    _store.Register(*userId);
    return Ok({{"status", "ok"}, {"message", "Registered"}});
}

WebResponse WebApi::CheckDeveloper(const WebRequest& request) const {
    const auto userId = Field(request, "userId");
    if (!userId) return Refusal(400, "userId is required");
    // The id is not repeated: clients log the answer, and a developer's id is what unlocks the debug options.
    return Ok({{"isDev", std::ranges::find(_developers, *userId) != _developers.end()}});
}

WebResponse WebApi::Maintenances(const std::vector<std::string>& statuses) const {
    const auto file = _dataDir / "maintenance.json";
    auto chosen = Json::array();
    try {
        std::ifstream stream(file);
        // No file means no maintenances. A file that is there must parse and give a status for
        // each entry; one entry without it fails the whole answer.
        const auto all = stream ? Json::parse(stream).at("scheduled_maintenances") : Json::array();
        for (const auto& maintenance : all) {
            const auto status = maintenance.at("status").get<std::string>();
            if (std::ranges::find(statuses, status) != statuses.end()) chosen.push_back(maintenance);
        }
    } catch (const Json::exception& error) {
        // Adds the file's name, since the JSON error alone would not tell the operator which file
        // to mend. Answer then logs it.
        throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
    }
    return Ok({{"page", {{"id", "orvale"}, {"name", "Orvale"}, {"time_zone", "Etc/UTC"}}},
               {"scheduled_maintenances", chosen}});
}

WebResponse WebApi::Bundle(std::string_view digest) {
    const auto file = _content.FileOf(digest);
    return file ? WebResponse{.file = *file} : Refusal(404, "Not found");
}

}  // namespace orvale::server
