/*
 * Runs the Google sign-in by web page from end to end, with no browser and no outside server.
 * Starting an attempt opens a URL; the test reads the parameters back from it and calls the
 * redirect address itself. The code it brings is then exchanged at a local listener, whose token
 * supplies the display name. Names and errors go into one list in order, so a single comparison
 * covers every outcome.
 */
#include "engine/http/http_client.h"
#include "engine/http/loopback_listener.h"
#include "engine/system/url_opener.h"
#include "framework/core/text/base64_helper.h"
#include "game/accounts/providers/google_login_provider.h"
#include "game/accounts/web/google_oauth2_helper.h"
#include "game/accounts/web/json_web_token.h"
#include "tests/game/game_test.h"

namespace orvale {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

std::string TokenOf(std::string_view claims) {
    return "head." + Base64UrlEncode(claims) + ".signature";
}

/// The test is the browser, and the issuer listens on loopback.
class WebSignIn : public GameTest {
protected:
    WebSignIn() {
        config.googleInfo.webClientId = Base64Helper::EncodeBase64("orvale & co");
        config.googleInfo.authorizationOrigin = "https://issuer.example";
        config.googleInfo.tokenOrigin = fmt::format("http://127.0.0.1:{}", issuer.Port());
        // Port 0 asks the system for a free port. The temporary listener is gone by the end of the
        // statement, which leaves that port free for the flow.
        config.fixedPort = LoopbackListener(0, {}).Port();
        config.timeoutSeconds = 30;
    }

    void Begin() {
        GoogleLoginProvider::LoginWithWebOAuth2(
            [this](const AuthCredentialResult& credential) { heard.push_back(credential.DisplayName); },
            [this](const std::string& error) { heard.push_back(error); }, config)
            .Forget();
    }

    /// A parameter of the page that the browser was last sent to.
    static std::string Asked(std::string_view name) {
        // Looks at the latest page only, so a value of an earlier flow must be read before the
        // next `Begin`.
        const std::string& url = UrlOpener::Instance().Opened().back();
        return FindField(DecodeForm(url.substr(url.find('?') + 1)), name).value_or("");
    }

    HttpResponse Get(const std::string& url) {
        const HttpResponse response = Await(HttpClient::Instance().Send({.url = url}));
        // The browser has its answer by now, but the game still needs to advance to exchange the
        // code and report.
        Step(5);
        return response;
    }

    std::string Redirect(const FormFields& query) { return Get(Asked("redirect_uri") + "?" + EncodeForm(query)).text; }

    LoopbackListener::Response Exchange(const LoopbackListener::Request& request) {
        exchanged = DecodeForm(request.body);
        const auto field = [&](std::string_view name) { return FindField(exchanged, name).value_or(""); };
        // The verifier sent now must hash to the challenge in the opened URL, which ties the
        // exchange to the flow that asked.
        const bool isSound =
            request.method == "POST" && request.path == "/token" && field("code") == "granted" &&
            field("client_id") == "orvale & co" && field("redirect_uri") == Asked("redirect_uri") &&
            GoogleOAuth2Helper::GenerateCodeChallenge(field("code_verifier")) == Asked("code_challenge");
        if (!isSound) return {.status = 400, .body = "invalid_grant"};
        return {.body = tokens};
    }

    LoopbackListener issuer{0, [this](const auto& request) { return Exchange(request); }};
    std::string tokens = fmt::format(R"({{"id_token": "{}", "expires_in": 60}})", TokenOf(R"({"name": "Ann"})"));
    FormFields exchanged;
    SO_OAuthConfig config;
    std::vector<std::string> heard;
};

TEST_F(WebSignIn, OnlyTheRightStateEndsTheFlow) {
    Begin();
    EXPECT_THAT(UrlOpener::Instance().Opened(),
                ElementsAre(StartsWith("https://issuer.example/o/oauth2/v2/auth?client_id=orvale%20%26%20co&")));
    EXPECT_EQ(Asked("scope"), "openid email profile");

    EXPECT_EQ(Get(fmt::format("http://127.0.0.1:{}/favicon.ico", config.fixedPort)).status, 404);
    EXPECT_THAT(Redirect({{"code", "granted"}, {"state", "foreign"}}), HasSubstr("state mismatch"));
    // An error without the state is turned away too, so a stray request cannot end the attempt.
    EXPECT_THAT(Redirect({{"error", "access_denied"}}), HasSubstr("state mismatch"));
    EXPECT_THAT(heard, IsEmpty());

    const FormFields granted{{"code", "granted"}, {"state", Asked("state")}};
    EXPECT_THAT(Redirect(granted), HasSubstr("Authentication successful!"));
    EXPECT_THAT(Redirect(granted), HasSubstr("no active login"));
    EXPECT_THAT(heard, ElementsAre("Ann"));
    EXPECT_FALSE(FindField(exchanged, "client_secret"));
    EXPECT_EQ(log.Count("granted") + log.Count(Asked("state")) + log.Count("signature"), 0);
}

TEST_F(WebSignIn, EachFailureSaysWhy) {
    Begin();
    // The page gets the markup escaped and `{ERROR}` left as it came, while the callback hears the
    // raw text.
    EXPECT_THAT(Redirect({{"error", "<b>{ERROR}"}, {"state", Asked("state")}}), HasSubstr("&#60;b&#62;{ERROR}"));
    Begin();
    Redirect({{"code", "stolen"}, {"state", Asked("state")}});
    // The list is built before the first pass, so its third entry still holds the original tokens
    // although the loop overwrites them. That entry is sound JSON and fails by its size alone.
    for (const std::string& answer :
         {std::string("{}"), std::string("{\"id_token\": secret"), tokens + std::string(65'536, ' ')}) {
        tokens = answer;
        Begin();
        Redirect({{"code", "granted"}, {"state", Asked("state")}});
    }
    Begin();
    RunFor(31);
    config.fixedPort = issuer.Port();
    Begin();
    config.googleInfo.webClientId = "";
    Begin();

    EXPECT_THAT(heard, ElementsAre("Google OAuth2 failed: <b>{ERROR}",
                                   "Google OAuth2 failed: Token exchange failed: invalid_grant",
                                   "Failed to get Google ID token from OAuth2 response",
                                   "Google OAuth2 failed: Token exchange error: the answer is not a JSON record",
                                   "Google OAuth2 failed: Token exchange error: The answer is larger than expected",
                                   "Google OAuth2 failed: Authentication timed out", HasSubstr("is in use."),
                                   "Google WebClientId is not configured in SO_OAuthConfig.googleInfo"));
    // Eight attempts but six pages: the occupied port and the empty client ID fail before the
    // browser is opened.
    EXPECT_EQ(UrlOpener::Instance().Opened().size(), 6);
}

TEST_F(WebSignIn, ASecondFlowSilencesTheFirst) {
    config.googleInfo.webClientSecret = Base64Helper::EncodeBase64("hush");
    Begin();
    const std::string stale = Asked("state");
    Begin();
    EXPECT_THAT(Redirect({{"code", "granted"}, {"state", stale}}), HasSubstr("state mismatch"));
    Redirect({{"code", "granted"}, {"state", Asked("state")}});
    EXPECT_THAT(heard, ElementsAre("Ann"));
    EXPECT_EQ(FindField(exchanged, "client_secret"), "hush");
}

// `Exchange` checks challenges with the very function that the flow uses, so an error in it would
// go unnoticed there; this compares it with a fixed outside value.
TEST_F(WebSignIn, TheChallengeIsThatOfRfc7636) {
    EXPECT_EQ(GoogleOAuth2Helper::GenerateCodeChallenge("dBjftJeZ4CVP-mB92K27uhbUJU1p1r_wW1gFWFOEjXk"),
              "E9Melhoa2OwvFrEMTJguCHaoeK1t8URWbuGJSstw-cM");
}

TEST_F(WebSignIn, TheDisplayNameIsTheBestThatTheTokenHas) {
    // Name, email and `sub` are tried in that order, and an empty or non-text claim is passed
    // over. The first name encodes to both `-` and `_`, the two characters in which Base64Url
    // differs from plain Base64. The long one is cut to 31 characters, which are 32 bytes since
    // `é` takes two.
    const std::pair<std::string, std::string> cases[] = {
        {TokenOf(R"({"name": "夜勤~~~???", "email": "a@b"})"), "夜勤~~~???"},
        {TokenOf(R"({"name": "", "email": "a@b", "sub": "7"})"), "a@b"},
        {TokenOf(R"({"name": 5, "sub": "7"})"), "7"},
        {TokenOf(R"({"name": "é)" + std::string(39, 'x') + R"("})"), "é" + std::string(30, 'x')},
        {TokenOf("[1"), "GoogleUser"},
        {"a.*.c", "GoogleUser"},
        {"a.b", "GoogleUser"},
    };
    for (const auto& [token, name] : cases)
        EXPECT_EQ(GoogleLoginProvider::ExtractDisplayNameFromJwt(token, false), name);
}

}  // namespace
}  // namespace orvale
