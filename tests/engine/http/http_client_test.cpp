/*
 * Sends requests to servers on loopback, through a proxy that cuts or withholds answers, and into
 * transfers finished by hand, and checks how each ending is reported. The Https fixture runs a TLS
 * server and tells the client its address, which carries the certificate fingerprint to expect.
 * Between BeginRound and EndRound the client also remembers which servers have timed out and fails
 * further requests to them at once.
 */
#include "engine/http/http_client.h"

#include "engine/http/http_transfer.h"
#include "engine/http/loopback_listener.h"
#include "engine/http/platform_https.h"
#include "server/server.h"
#include "tests/support/engine_test.h"
#include "tests/support/faulty_proxy.h"
#include "tests/support/raw_socket.h"

namespace orvale {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using enum HttpResponse::Outcome;

constexpr auto Page = "/api/v2/scheduled-maintenances/active.json";

class Http : public EngineTest {
protected:
    HttpResponse Send(HttpRequest request) { return Await(HttpClient::Instance().Send(std::move(request))); }
};

class Https : public Http {
protected:
    // The server is a member, so it is already built and has its address when this body runs.
    Https() { HttpClient::Instance().SetServer(server.Address()); }

    // Only the fingerprint changes, so host and port still lead to the same server; an empty one
    // means no pin.
    void Pin(std::string fingerprint) {
        auto address = server.Address();
        address.fingerprint = std::move(fingerprint);
        HttpClient::Instance().SetServer(address);
    }

    // Runs a platform helper by itself, without HttpClient, and hands it back so that its results
    // can be read in the same expression.
    template <class Helper>
    Helper Finished(Helper helper) {
        helper->Start();
        EXPECT_TRUE(RunUntil([&] { return helper->IsDone(); }));
        return helper;
    }

    server::Server server{{.dataDir = dataFolder.Path(), .tls = true}};
    // Must stay below the server, since members are built in the order of their declaration.
    const std::string origin = server.Address().Origin();
};

TEST_F(Https, ThePinnedServerAnswersAndAnErrorStatusIsAProtocolError) {
    const auto answer = Send({.url = origin + "/games/qdw3/php/check_dev_user.php",
                              .method = "POST",
                              .body = R"({"userId":"a"})",
                              .contentType = "application/json"});
    EXPECT_EQ(answer.outcome, Success);
    EXPECT_EQ(answer.text, R"({"isDev":false})");

    const auto missing = Send({.url = origin + "/nothing"});
    EXPECT_EQ(missing.outcome, ProtocolError);
    EXPECT_EQ(missing.error, "HTTP/1.1 404");
}

TEST_F(Https, AnyOtherCertificateIsRefusedWhateverAHandlerSays) {
    const CertificateHandler acceptAll = [](std::string_view) { return true; };
    // The last pair shows that a handler which accepts everything does not overrule a pin that
    // differs.
    for (const auto& [pin, handler] :
         {std::pair(std::string(), CertificateHandler()), std::pair(std::string(64, 'a'), CertificateHandler()),
          std::pair(std::string(64, 'a'), acceptAll)}) {
        Pin(pin);
        const auto answer = Send({.url = origin + Page, .certificateHandler = handler});
        EXPECT_EQ(answer.outcome, ConnectionError);
        // No status, because the handshake failed before any HTTP answer.
        EXPECT_EQ(answer.status, 0);
        EXPECT_THAT(answer.error, HasSubstr("SSL"));
    }
}

TEST_F(Https, AHandlerDecidesForItsOwnRequestOnly) {
    ASSERT_EQ(Send({.url = origin + Page}).outcome, Success);
    // The pin matches here, yet the handler can still refuse.
    EXPECT_EQ(Send({.url = origin + Page, .certificateHandler = [](auto) { return false; }}).outcome, ConnectionError);

    Pin("");
    const auto expected = [&](auto der) { return CertificateFingerprint(der) == server.Address().fingerprint; };
    EXPECT_EQ(Send({.url = origin + Page, .certificateHandler = expected}).outcome, Success);
    // Without a handler the same server is refused again, so the acceptance just given was not
    // carried over.
    EXPECT_EQ(Send({.url = origin + Page}).outcome, ConnectionError);
}

TEST_F(Https, ThePlatformHelpersValidateTheCertificate) {
    auto& platform = PlatformHttps::Instance();
    const auto authority = server.Address().Authority();
    EXPECT_EQ(Finished(platform.NewProbe(authority, 60'000))->Fingerprint(), server.Address().fingerprint);
    const auto missing = Finished(platform.NewRequest(origin + "/nothing", "GET", "", "", 60'000));
    EXPECT_EQ(missing->StatusCode(), 404);
    // For the helpers a 404 is a completed exchange with no error text, unlike the ProtocolError
    // that HttpClient makes of it.
    EXPECT_EQ(missing->Error(), "");
    EXPECT_THAT(missing->ResponseText(), HasSubstr("Not found"));

    // The helpers follow the pin set on HttpClient, so clearing it makes them refuse the
    // certificate too.
    Pin("");
    const auto untrusted = Finished(platform.NewProbe(authority, 60'000));
    EXPECT_EQ(untrusted->Fingerprint(), "");
    EXPECT_THAT(untrusted->Error(), HasSubstr("SSL"));
    EXPECT_THAT(Finished(platform.NewRequest(origin + Page, "GET", "", "", 60'000))->Error(), HasSubstr("SSL"));
}

TEST_F(Http, ASilentServerACutAnswerAndALongOneAreConnectionErrors) {
    const server::Server server({.dataDir = dataFolder.Path()});
    FaultyProxy proxy(server.Address(), Page);
    const auto url = proxy.Address().Origin() + Page;
    // Shows that the proxy passes answers on while no fault is set, so the failures below come
    // from the limit or the fault.
    EXPECT_EQ(Send({.url = url}).outcome, Success);
    // An answer over the limit is an error rather than a shortened success.
    EXPECT_EQ(Send({.url = url, .maxBytes = 10}).outcome, ConnectionError);

    proxy.fault = FaultyProxy::Fault::CutHalfway;
    EXPECT_EQ(Send({.url = url}).outcome, ConnectionError);
    proxy.fault = FaultyProxy::Fault::Silence;
    EXPECT_THAT(Send({.url = url, .timeout = 100ms}).error, HasSubstr("timed out"));
}

TEST_F(Http, WithinARoundOnlyAServerThatHasTimedOutFailsAtOnceAndOnlyUntilTheRoundEnds) {
    const server::Server server({.dataDir = dataFolder.Path()});
    FaultyProxy silent(server.Address(), Page), other(server.Address(), Page);
    silent.fault = other.fault = FaultyProxy::Fault::Silence;
    const auto hang = [](const FaultyProxy& proxy) {
        return HttpRequest{.url = proxy.Address().Origin() + Page, .timeout = 100ms};
    };
    // The proxy is silent for Page only. This other path still gets its 404 from the server, which
    // proves that a request was really made.
    const auto missing = [](const FaultyProxy& proxy) { return HttpRequest{proxy.Address().Origin() + "/nothing"}; };
    const auto timedOut = [&](const HttpRequest& request) { return Send(request).isTimedOut; };
    auto& http = HttpClient::Instance();

    EXPECT_TRUE(timedOut(hang(silent)));
    EXPECT_EQ(Send(missing(silent)).status, 404) << "outside a round every request is made";

    http.BeginRound();
    EXPECT_FALSE(Send(missing(silent)).isTimedOut);
    EXPECT_EQ(Send(missing(silent)).status, 404) << "an answer, even an error, trips nothing";
    EXPECT_TRUE(timedOut(hang(silent)));
    // Beginning again inside an open round keeps what it has learnt, and the single EndRound below
    // still closes it.
    http.BeginRound();
    for (auto request : {missing(silent), hang(silent)}) {
        const auto answer = Send(request);
        EXPECT_EQ(answer.outcome, ConnectionError);
        EXPECT_EQ(answer.status, 0);
        // Failing at once is not itself a timeout; only the request that really waited reports
        // one.
        EXPECT_FALSE(answer.isTimedOut);
        EXPECT_THAT(answer.error, HasSubstr("Unreachable"));
    }
    EXPECT_EQ(Send(missing(other)).status, 404) << "another server is still asked";

    http.EndRound();
    EXPECT_EQ(Send(missing(silent)).status, 404);
    http.BeginRound();
    EXPECT_EQ(Send(missing(silent)).status, 404) << "a new round begins afresh";
    http.EndRound();
}

TEST_F(Http, InARoundTheRequestsUnderWayToAServerEndWithTheOneThatTimesOut) {
    // Opens no connection: it keeps the transfers in the order they start, so the test decides
    // when and how each one finishes.
    struct ByHand : HttpClient {
        std::shared_ptr<HttpTransfer> Start(HttpRequest request) override {
            return transfers.emplace_back(std::make_shared<HttpTransfer>(std::move(request)));
        }
        std::vector<std::shared_ptr<HttpTransfer>> transfers;
    };
    auto& http = Provide(std::make_shared<ByHand>());
    http.BeginRound();
    const auto first = http.Send({"https://a.test/first"});
    const auto second = http.Send({"https://a.test/second"});
    const auto elsewhere = http.Send({"https://b.test/first"});
    Step();
    // The timeout of the first also ends the second, which goes to the same host, and aborts its
    // transfer. The request to the other host has to stay pending.
    http.transfers[0]->Finish({.error = "timed out", .isTimedOut = true});
    Step();
    ASSERT_TRUE(second.IsDone());
    EXPECT_THAT(second.Result().error, HasSubstr("Unreachable"));
    EXPECT_TRUE(http.transfers[1]->isAborted);
    EXPECT_FALSE(elsewhere.IsDone());
    http.transfers[2]->Finish({Success, 200});
    Step();
    EXPECT_EQ(elsewhere.Result().status, 200);
    http.EndRound();
}

TEST_F(Http, OnlyHttpsAndLoopbackHttpAreSpoken) {
    EXPECT_EQ(Send({.url = "file:///etc/passwd"}).error, "Malformed URL");
    EXPECT_EQ(Send({.url = "/no/host"}).error, "Malformed URL");
    // Names under .invalid never resolve, so this exact text shows that the rule refused the
    // request and not a failed lookup.
    EXPECT_EQ(Send({.url = "http://example.invalid/"}).error, "Plain HTTP is for loopback only");
}

TEST_F(Http, AFormReachesALoopbackListenerWhole) {
    const FormFields form{{"code", "a b&c=d/é"}, {"empty", ""}};
    // Spaces become %20, and é becomes its two UTF-8 bytes.
    EXPECT_EQ(EncodeForm(form), "code=a%20b%26c%3Dd%2F%C3%A9&empty=");

    LoopbackListener::Request seen;
    // Port 0 lets the system pick a free one, which Port() then reports.
    const LoopbackListener listener(0, [&](const auto& request) {
        seen = request;
        return LoopbackListener::Response{.body = "<p>done</p>"};
    });
    // One connection that says nothing and one that sends no valid request are open first; neither
    // may hold up the real request.
    const auto idle = RawSocket::ConnectTo(listener.Port());
    const auto rude = RawSocket::ConnectTo(listener.Port());
    rude.Write("nonsense\r\n\r\n");

    const auto answer = Send({.url = fmt::format("http://127.0.0.1:{}/token?state=x+y&flag", listener.Port()),
                              .method = "POST",
                              .body = EncodeForm(form),
                              .contentType = FormContentType});
    EXPECT_EQ(answer.text, "<p>done</p>");
    EXPECT_EQ(seen.path, "/token");
    // Decoding also takes a plus as a space, and a name without an equals sign gets an empty
    // value.
    EXPECT_EQ(seen.query, (FormFields{{"state", "x y"}, {"flag", ""}}));
    EXPECT_EQ(DecodeForm(seen.body), form);
    // The port is still held by the first listener, so a second one must throw.
    EXPECT_THROW(LoopbackListener(listener.Port(), {}), std::runtime_error);
}

TEST(Url, TheAuthorityNamesThePortOnlyWhenItIsNotTheDefault) {
    EXPECT_EQ(Url::Parse("HTTPS://Example.Invalid:443/a")->Authority(), "example.invalid");
    EXPECT_EQ(Url::Parse("https://example.invalid:8443")->Authority(), "example.invalid:8443");
    // What stands before the @ is user information; the host is example.invalid, so plain HTTP
    // must not be allowed for it.
    EXPECT_FALSE(Url::Parse("http://127.0.0.1@example.invalid/")->IsLoopback());
}

}  // namespace
}  // namespace orvale
