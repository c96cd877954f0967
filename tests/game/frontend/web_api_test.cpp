#include <future>

#include "engine/http/http_client.h"
#include "engine/http/http_transfer.h"
#include "engine/http/platform_https.h"
#include "engine/http/remote_catalogue.h"
#include "game/common/developer/runtime_environment_resolver.h"
#include "game/frontend/maintenance/eos_maintenance_helper.h"
#include "game/frontend/web/android_https_fallback.h"
#include "game/frontend/web/android_server_trust.h"
#include "game/frontend/web/web_api_client.h"
#include "tests/game/game_test.h"

namespace orvale {
namespace {

using testing::ElementsAre;
using Outcome = HttpResponse::Outcome;

/// Gives every request the same answer, or cuts it off where the real client would.
struct CannedHttp : HttpClient {
    std::shared_ptr<HttpTransfer> Start(HttpRequest request) override {
        requests.push_back(request);
        const auto transfer = std::make_shared<HttpTransfer>(request);
        const bool isTooLong = std::ssize(answer.text) > request.maxBytes;
        transfer->Finish(isTooLong ? HttpResponse{.error = "The answer is larger than expected"} : answer);
        return transfer;
    }

    HttpResponse answer;
    std::vector<HttpRequest> requests;
};

struct FakePhone : PlatformHttps {
    template <class Base>
    struct Helper : Base {
        explicit Helper(const FakePhone& owner) : phone(owner) {}
        void Start() override {}
        bool IsDone() const override { return phone.isDone; }
        std::string Error() const override { return phone.error; }

        const FakePhone& phone;
    };
    struct Request : Helper<WebApiHttpsRequest> {
        using Helper::Helper;
        int StatusCode() const override { return phone.status; }
        std::string ResponseText() const override { return R"({"isDev": true})"; }
    };
    struct Probe : Helper<ServerCertificateProbe> {
        using Helper::Helper;
        std::string Fingerprint() const override { return CertificateFingerprint(phone.certificate); }
    };

    std::optional<int> SdkLevel() const override { return level; }
    std::unique_ptr<WebApiHttpsRequest> NewRequest(std::string, std::string, std::string, std::string, int) override {
        return std::make_unique<Request>(*this);
    }
    std::unique_ptr<ServerCertificateProbe> NewProbe(const std::string& authority, int) override {
        if (certificate.empty()) throw std::runtime_error("no bridge");
        probed.push_back(authority);
        return std::make_unique<Probe>(*this);
    }

    int level = 33;
    bool isDone = true;
    int status = 200;
    std::string error;
    std::string certificate = "first";
    std::vector<std::string> probed;
};

class WebApiTest : public GameTest {
protected:
    WebApiTest() {
        Provide<HttpClient>(http);
        Provide<PlatformHttps>(phone);
    }

    void Answer(std::string text) { http->answer = {Outcome::Success, 200, std::move(text)}; }
    static Task<bool> AskDeveloper() { return WebApiClient::Instance().CheckDevUserAsync("https://api.test/", "a\"b"); }

    static CertificateHandler HandlerFor(std::string url) {
        HttpRequest request{.url = std::move(url)};
        RemoteCatalogue::Instance().requestHook(request);
        return request.certificateHandler;
    }

    std::shared_ptr<CannedHttp> http = std::make_shared<CannedHttp>();
    std::shared_ptr<FakePhone> phone = std::make_shared<FakePhone>();
};

TEST_F(WebApiTest, OnlyAWholeAndAffirmativeAnswerMakesADeveloper) {
    const std::pair<HttpResponse, bool> cases[] = {
        {{Outcome::Success, 200, R"({"isDev": true, "extra": [1]})"}, true},
        {{Outcome::Success, 200, "{}"}, false},
        {{Outcome::Success, 200, ""}, false},
        {{Outcome::Success, 200, "<html>"}, false},
        {{Outcome::Success, 200, R"({"isDev": "yes"})"}, false},
        {{Outcome::ProtocolError, 500, R"({"isDev": true})", "SSL terminator down"}, false},
        {{Outcome::ConnectionError, 0, "", "timed out"}, false},
        {{Outcome::ConnectionError, 0, "", "cert VERIFY failed"}, true},
        {{Outcome::Success, 200, R"({"isDev": true})" + std::string(WebApiClient::MaxAnswerBytes, ' ')}, false},
    };
    for (const auto& [answer, isDev] : cases) {
        http->answer = answer;
        EXPECT_EQ(Await(AskDeveloper()), isDev) << answer.text << answer.error;
    }
    EXPECT_EQ(log.Count("retry with Android HTTPS"), 1);
    EXPECT_EQ(http->requests[0].body, R"({"userId":"a\"b"})");
    EXPECT_EQ(http->requests[0].timeout, std::chrono::seconds(30));
}

TEST_F(WebApiTest, VersionsCompareAsNumbers) {
    EXPECT_TRUE(WebApiClient::IsVersionOld("1.0.9", "1.0.10"));
    EXPECT_TRUE(WebApiClient::IsVersionOld("1.0", "1.0.0"));
    EXPECT_FALSE(WebApiClient::IsVersionOld("1.0.0", "1.0"));
    EXPECT_FALSE(WebApiClient::IsVersionOld("1.0.0", "next"));
    EXPECT_EQ(log.Count("Version compare error: "), 1);
}

TEST_F(WebApiTest, TheFallbackFailsOnABadStatusAndOnAnyError) {
    const auto send = [&] { return Await(AndroidHttpsFallback::SendAsync("https://api.test/", "GET", "", "")); };
    phone->status = 404;
    EXPECT_EQ(send().Error, "HTTP/1.1 404");
    phone->status = 200;
    phone->error = "cut";
    EXPECT_FALSE(send().IsSuccess);
}

TEST_F(WebApiTest, TheDeveloperCheckRunsOnceAndShowsWhatIsForDevelopers) {
    Boot();
    const auto label = Spawn(R"({"components": {"RuntimeEnvironmentVisibility": {}}})");
    Step();
    EXPECT_FALSE(label->IsActiveSelf());

    Answer(R"({"isDev": true})");
    for (int call = 0; call < 2; ++call) RuntimeEnvironmentResolver::Instance()->ResolveAsync(AskDeveloper).Forget();
    EXPECT_TRUE(RunUntil([&] { return label->IsActiveSelf(); }));
    EXPECT_EQ(http->requests.size(), 1u);

    Answer("{}");
    Await(RuntimeEnvironmentResolver::Instance()->ForceResolveAsync(AskDeveloper));
    EXPECT_FALSE(label->IsActiveSelf());
}

TEST_F(WebApiTest, TrustProbesEachServerOnceAndOtherThreadsWaitForThat) {
    AndroidServerTrust::Instance().Setup();
    phone->isDone = false;
    HandlerFor("https://Files.test/a");
    const CertificateHandler accepts = HandlerFor("https://files.test:443/b");
    HandlerFor("https://files.test:8443/a");
    EXPECT_FALSE(HandlerFor("http://files.test/a"));
    EXPECT_THAT(phone->probed, ElementsAre("files.test", "files.test:8443"));
    EXPECT_FALSE(accepts("first"));

    auto waiting = std::async(std::launch::async, accepts, "first");
    phone->isDone = true;
    Step();
    EXPECT_TRUE(waiting.get());
}

TEST_F(WebApiTest, TrustLearnsAChangedCertificateAndStepsAsideWhenItCannotProbe) {
    phone->level = 34;
    AndroidServerTrust::Instance().Setup();
    EXPECT_FALSE(RemoteCatalogue::Instance().requestHook);
    phone->level = 33;
    AndroidServerTrust::Instance().Setup();

    HandlerFor("https://files.test/");
    phone->certificate = "second";
    EXPECT_FALSE(HandlerFor("https://files.test/")("second"));
    const CertificateHandler accepts = HandlerFor("https://files.test/");
    EXPECT_TRUE(accepts("first") && accepts("second"));
    EXPECT_FALSE(accepts("forged"));

    phone->certificate = "";
    HandlerFor("https://files.test/");
    EXPECT_FALSE(HandlerFor("https://files.test/"));
}

TEST_F(WebApiTest, MaintenancesOfTheServiceAreKeptInOrderOfTheirStart) {
    Answer(R"({"scheduled_maintenances": [null,
        {"id": "undated", "name": "Orvale", "scheduled_for": "2025-02-30T00:00:00Z", "incident_updates": null},
        {"id": "far", "name": "Orvale", "scheduled_for": "2200-01-01"},
        {"id": "ten", "name": "Orvale", "scheduled_for": "2025-03-04T10:00:00"},
        {"id": "other", "name": "Shop", "components": [{"name": "Orvale"}]},
        {"id": "eight", "name": "Database", "scheduled_for": "2025-03-04T17:00:00.000+09:00",
         "incident_updates": [{"affected_components": [null, {"name": "orvale - lobbies"}]}]}]})");
    const auto named = [](const char* id) { return testing::Field(&EosMaintenanceInfo::Id, id); };
    const auto active = Await(EosMaintenanceHelper::FetchActiveAsync("Orvale")).value();
    ASSERT_THAT(active, ElementsAre(named("eight"), named("ten"), named("far"), named("undated")));
    EXPECT_EQ(*active[1].StartTime - *active[0].StartTime, std::chrono::hours(2));
    EXPECT_EQ(log.Count("日時の解析に失敗"), 1);

    EXPECT_THAT(Await(EosMaintenanceHelper::FetchAsync({EosMaintenanceKind::Upcoming, "Orvale", 2})).value(),
                ElementsAre(named("eight"), named("ten")));
    EXPECT_THAT(Await(EosMaintenanceHelper::FetchUpcomingAsync(2, "Orvale")).value(), ElementsAre(named("eight")));
}

}  // namespace
}  // namespace orvale
