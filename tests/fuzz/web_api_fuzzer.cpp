// Asks the web API anything at all, by any method, on the paths that it knows and on others, from two remote callers.
// Every answer must be a refusal it is meant to give or a well-formed success; no file may be served but the one
// remote bundle, and nothing may reach the operator's log, since the operator's own files here are sound.
#include <cstdlib>
#include <fstream>

#include <fuzzer/FuzzedDataProvider.h>
#include <nlohmann/json.hpp>

#include "protocol/content_catalogue.h"
#include "protocol/digest.h"
#include "server/web/web_api.h"
#include "tests/support/temp_folder.h"

namespace {

using namespace orvale;
using namespace orvale::server;

void Require(bool condition) {
    if (!condition) std::abort();
}

void Write(const std::filesystem::path& file, std::string_view text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

/// A server's data folder, with a version demanded, a maintenance page and one remote bundle beside a local file.
struct Operator {
    Operator() {
        Write(folder.Path() / "version.txt", "1.2.0\n");
        Write(folder.Path() / "maintenance.json",
              R"({"scheduled_maintenances": [{"status": "in_progress"}, {"status": "scheduled"}]})");
        Write(folder.Path() / "content/catalogue.json", R"({"labels": {"remote": ["Far/"]}})");
        Write(bundle, "far");
        Write(folder.Path() / "content/near.txt", "near");
    }

    TempFolder folder;
    const std::filesystem::path bundle = folder.Path() / "content/Far/a.txt";
    Store store;
    ContentLibrary content{folder.Path() / "content"};
    WebApi web{folder.Path(), {"dev-1"}, store, content, {}, [](std::string_view) { std::abort(); }};
};

std::string Target(FuzzedDataProvider& input) {
    static const std::string Known[] = {"/games/qdw3/php/get_app_version.php",
                                        "/games/qdw3/php/receive_user.php",
                                        "/games/qdw3/php/check_dev_user.php",
                                        "/api/v2/scheduled-maintenances/active.json",
                                        "/api/v2/scheduled-maintenances/upcoming.json",
                                        std::string(protocol::CataloguePath),
                                        std::string(protocol::BundlePathPrefix) + protocol::DigestOf("far"),
                                        std::string(protocol::BundlePathPrefix) + protocol::DigestOf("near")};
    auto target = input.PickValueInArray(Known);
    if (input.ConsumeBool()) target += input.ConsumeRandomLengthString(64);
    if (input.ConsumeBool()) target = input.ConsumeRandomLengthString(256);
    return target;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Operator server;
    constexpr std::size_t MaxBodyBytes = Limits().httpBodyBytes;

    FuzzedDataProvider input(data, size);
    WebRequest request{.method = input.PickValueInArray({"GET", "POST", "PUT", ""})};
    request.target = Target(input);
    request.origin = {input.PickValueInArray({"here", "there"})};
    request.body = input.ConsumeBytesAsString(std::min(input.remaining_bytes(), MaxBodyBytes));

    const auto answer = server.web.Answer(request, {});
    if (!answer.file.empty()) {
        Require(answer.status == 200 && answer.file == server.bundle);
        return 0;
    }
    Require(answer.status == 200 || answer.status == 400 || answer.status == 404 || answer.status == 405 ||
            answer.status == 429);
    const auto json = nlohmann::json::parse(answer.json, nullptr, false);
    Require(json.is_object());
    if (answer.status == 200) return 0;
    Require(json.value("status", "") == "error" && json.at("message").is_string());
    return 0;
}
