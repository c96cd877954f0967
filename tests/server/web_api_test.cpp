/*
 * Calls WebApi directly with made requests, with no socket or server between. The fixture gives it
 * a temporary folder, in which the tests write the operator's files between requests, so they also
 * show that changes take effect without building it anew. Answers are checked by status, by JSON
 * body or by the path of the file to send, and the lines it logs are gathered for the tests to
 * read.
 */
#include "server/web/web_api.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/system/file_system.h"
#include "protocol/content_catalogue.h"
#include "protocol/digest.h"
#include "tests/support/temp_folder.h"

namespace orvale::server {
namespace {

using nlohmann::json;

// `web` comes last because it is built from the folder, store and content above it, and its
// callback appends to `logged`.
class WebApiTest : public testing::Test {
protected:
    WebResponse Post(const std::string& script, const std::string& body) {
        return web.Answer({"POST", "/games/qdw3/php/" + script + ".php", body, {"home"}}, {});
    }
    WebResponse Get(const std::string& target) { return web.Answer({"GET", target}, {}); }
    void Write(const std::string& name, std::string_view text) { FileSystem().Replace(folder.Path() / name, text); }

    TempFolder folder;
    Store store;
    ContentLibrary content{folder.Path() / "content"};
    std::string logged;
    WebApi web{folder.Path(), {"dev-1"}, store, content, {}, [this](std::string_view line) { logged += line; }};
};

TEST_F(WebApiTest, TheVersionIsTheAskersUntilTheOperatorDemandsOne) {
    // Always asks as version 1.0.0, so any other answer has to come from the operator's file.
    const auto version = [&] {
        return json::parse(Post("get_app_version", R"({"version":"1.0.0","platform":"Android"})").json).at("version");
    };
    EXPECT_EQ(version(), "1.0.0");
    // The line break that ends the file is not part of the version.
    Write("version.txt", "1.2.0\n");
    EXPECT_EQ(version(), "1.2.0");
}

TEST_F(WebApiTest, AKnownIdRegistersAgainEvenWhenNewOnesAreThrottled) {
    const auto enrol = [&](const std::string& id) { return Post("receive_user", json{{"userId", id}}.dump()); };
    // The quote would break out of an SQL string if the id were pasted into a statement; it has to
    // be stored as plain text.
    const std::string awkward = "x'); DROP TABLE registrations; --";
    EXPECT_EQ(json::parse(enrol(awkward).json).at("status"), "ok");
    EXPECT_TRUE(store.IsRegistered(awkward));

    // With the awkward id these nineteen make twenty new registrations, and the next new one is
    // throttled.
    for (int id = 1; id < 20; ++id) EXPECT_EQ(enrol(std::to_string(id)).status, 200);
    EXPECT_EQ(enrol("one too many").status, 429);
    EXPECT_EQ(json::parse(enrol(awkward).json).at("status"), "ok");
}

TEST_F(WebApiTest, TheDeveloperCheckDoesNotRepeatTheId) {
    // Compares the whole text, so a repeated id or any other added field would fail.
    EXPECT_EQ(Post("check_dev_user", R"({"userId":"dev-1"})").json, R"({"isDev":true})");
    EXPECT_EQ(Post("check_dev_user", R"({"userId":"dev-2"})").json, R"({"isDev":false})");
}

TEST_F(WebApiTest, BadBodiesAndMethodsAreRefused) {
    // Covers wrong JSON types, an empty id, a byte that is not UTF-8, an id of 129 characters and
    // nesting 4000 deep, which must end in a refusal rather than exhaust the parser.
    const std::string bodies[] = {"",
                                  "[]",
                                  "{",
                                  R"({"userId":7})",
                                  R"({"userId":""})",
                                  "{\"userId\":\"\xFF\"}",
                                  json{{"userId", std::string(129, 'x')}}.dump(),
                                  std::string(4000, '[')};
    for (const auto* script : {"get_app_version", "receive_user", "check_dev_user"}) {
        for (const auto& body : bodies) EXPECT_EQ(Post(script, body).status, 400) << script << body;
    }
    EXPECT_EQ(Get("/games/qdw3/php/receive_user.php").status, 405);
}

TEST_F(WebApiTest, MaintenancesComeFromTheOperatorsFileByStatus) {
    const auto page = [&](const std::string& name) { return Get("/api/v2/scheduled-maintenances/" + name + ".json"); };
    const auto listed = [&](const std::string& name) {
        return json::parse(page(name).json).at("scheduled_maintenances");
    };
    // Without a file there is simply nothing listed.
    EXPECT_EQ(listed("active"), json::array());

    const json now{{"status", "in_progress"}, {"name", "Now"}};
    const json soon{{"status", "scheduled"}, {"name", "Soon"}};
    // The completed one belongs to neither list.
    Write("maintenance.json", json{{"scheduled_maintenances", {now, soon, {{"status", "completed"}}}}}.dump());
    // json::array is spelt out because braces around a single json value may copy it instead of
    // wrapping it.
    EXPECT_EQ(listed("active"), json::array({now}));
    EXPECT_EQ(listed("upcoming"), json::array({soon}));

    // A broken file is an error that the log names, unlike a missing one, which gives an empty
    // list.
    Write("maintenance.json", "{");
    EXPECT_EQ(page("active").status, 500);
    EXPECT_THAT(logged, testing::HasSubstr("maintenance.json"));
}

TEST_F(WebApiTest, OnlyRemoteContentIsServedAndOnlyByDigest) {
    // The label covers what lies under Far/, so near.txt exists but is not remote.
    Write("content/catalogue.json", R"({"labels": {"remote": ["Far/"]}})");
    Write("content/Far/a.txt", "far");
    Write("content/near.txt", "near");
    const auto digest = protocol::DigestOf("far");

    EXPECT_THAT(protocol::ReadCatalogue(Get("/content/catalogue.json").json),
                testing::ElementsAre(protocol::Bundle{"Far/a.txt", digest, 3}));
    // The answer names the file to send instead of carrying its content.
    EXPECT_EQ(Get("/content/bundles/" + digest).file, folder.Path() / "content/Far/a.txt");
    // The first is the true digest of a file that is not remote; the others are names or paths
    // where only a digest will do.
    for (const auto& name : {protocol::DigestOf("near"), std::string("Far/a.txt"), std::string("../../orvale.sqlite"),
                             std::string("%2e%2e%2fnear.txt"), std::string("/etc/passwd"), digest + "/.."}) {
        EXPECT_EQ(Get("/content/bundles/" + name).status, 404) << name;
    }
}

}  // namespace
}  // namespace orvale::server
