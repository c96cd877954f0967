/*
 * Runs a browser sign-in from start to finish: it opens a local listener, sends the player to the
 * issuer, waits for the callback and trades the code for tokens. The waiting coroutine and the
 * listener's handler meet in one shared Reception, whose pending waiter carries the result from
 * one to the other. The listener must be up and the waiter in place before the browser opens.
 * Whatever ends a wait, be it a callback, a timeout, a cancellation or a newer attempt, goes
 * through EndPending.
 */
#include "game/accounts/web/web_oauth2_helper.h"

#include <algorithm>

#include <fmt/ranges.h>

#include "engine/assets/catalogue.h"
#include "engine/base/type_name.h"
#include "engine/http/http_client.h"
#include "engine/http/loopback_listener.h"
#include "engine/system/crypto.h"
#include "engine/system/url_opener.h"
#include "engine/tasks/wait.h"
#include "game/accounts/web/json_web_token.h"
#include "game/common/game_log.h"

namespace orvale::WebOAuth2Helper {
namespace {

constexpr GameLog Logger{"WebOAuth2Helper", "System"};

/// A flow that waits for the browser.
struct Waiter {
    // Random text sent along in the browser's address. A callback has to bring it back to be
    // accepted.
    std::string expectedState;
    // Empty while the flow waits; filling it is what wakes the coroutine.
    std::optional<OAuth2Result> result;
};

// Outlives the single flow: the listener is kept for the next one, while the path and the waiter
// are replaced each time.
struct Reception {
    std::unique_ptr<LoopbackListener> listener;
    std::string callbackPath = "/callback";
    // Null when no flow waits for the browser.
    std::shared_ptr<Waiter> pending;
};

void EndPending(OAuth2Result result) {
    // Taking the waiter out as it is answered means that only the first ending counts; a later one
    // finds null and does nothing. The waiting coroutine holds its own pointer, so the result is
    // still there for it to read.
    if (const auto waiter = std::exchange(Service<Reception>().pending, nullptr)) waiter->result = std::move(result);
}

std::string EscapeHtml(std::string_view text) {
    constexpr std::string_view Special = "<>&\"'";
    std::string escaped;
    for (const char c : text) {
        // Writes each special character as its numeric reference, so '<' becomes '&#60;' and text
        // from the request cannot add markup to the page.
        escaped += Special.find(c) != Special.npos ? fmt::format("&#{};", static_cast<int>(c)) : std::string(1, c);
    }
    return escaped;
}

std::string LoadResponseHtml(const std::string& name, std::string builtIn) {
    const std::string path = "Assets/StreamingAssets/OAuth/" + name;
    try {
        // A template that is not found, or that fails to load, gives way to the built-in page, so
        // the browser gets an answer either way.
        if (Catalogue::Instance().Locate(path)) return Catalogue::Instance().Load<TextAsset>(path)->text;
    } catch (const DataError& error) {
        Logger.Warning("Failed to load OAuth template '{}': {}", path, error.what());
    }
    return builtIn;
}

LoopbackListener::Response SuccessPage() {
    return {.body = LoadResponseHtml(
                "success.html",
                "<html><body><h1>Authentication successful!</h1><p>You can close this window.</p></body></html>")};
}

LoopbackListener::Response FailurePage(std::string_view error) {
    constexpr std::string_view Mark = "{ERROR}";
    const std::string shown = EscapeHtml(error);
    std::string page =
        LoadResponseHtml("failed.html", "<html><body><h1>Authentication failed</h1><p>{ERROR}</p></body></html>");
    // The search goes on after the inserted text. Braces are not escaped, so an error that itself
    // contains the mark would otherwise be replaced again without end.
    for (size_t at = page.find(Mark); at != page.npos; at = page.find(Mark, at + shown.size())) {
        page.replace(at, Mark.size(), shown);
    }
    return {.body = page};
}

LoopbackListener::Response HandleCallback(const LoopbackListener::Request& request) {
    Logger.Info("[OAuthDiag] request received: {} (from {})", request.path, request.remote);
    const Reception& reception = Service<Reception>();
    // Other requests, such as a browser's own for a page icon, get a 404 and leave the flow
    // waiting.
    if (!request.path.starts_with(reception.callbackPath)) return {.status = 404};
    if (!reception.pending) return FailurePage("no active login");

    // Before anything else is believed: any page in the browser can send a request here, and could end the flow.
    const auto state = FindField(request.query, "state");
    // A callback without a state is refused too, since an empty optional equals no string. The
    // waiter stays in place, so the genuine callback can still arrive.
    if (state != reception.pending->expectedState) {
        Logger.Warning("[OAuthDiag] ignoring callback with mismatched state (stale/foreign tab); keep waiting");
        return FailurePage("state mismatch");
    }
    if (const auto error = FindField(request.query, "error")) {
        EndPending({.Error = *error});
        return FailurePage(*error);
    }
    // Success at this stage means that the browser answered. The exchange clears it again until
    // the tokens have been read.
    EndPending({.Success = true, .AuthorizationCode = FindField(request.query, "code").value_or(""), .State = *state});
    return SuccessPage();
}

/// A request that cannot be answered is complained of, and the listener waits for the next.
LoopbackListener::Response HandleCallbackSafely(const LoopbackListener::Request& request) {
    try {
        return HandleCallback(request);
    } catch (const std::exception& error) {
        Logger.Warning("[OAuthDiag] callback handling error: {}", error.what());
        return {.status = 500};
    }
}

/// Gives the reason when the port cannot be had.
std::optional<std::string> EnsureSharedListener(int port, const std::string& origin) {
    auto& listener = Service<Reception>().listener;
    // A listener already on this port serves the new flow as well. One on another port is closed
    // first.
    if (listener && listener->Port() == port) return std::nullopt;
    listener.reset();
    try {
        // Checked before the cast, which would wrap: 70000 would quietly become port 4464. The
        // throw is turned into a reason by the handler below.
        if (!std::in_range<std::uint16_t>(port)) throw std::out_of_range("no such port");
        listener = std::make_unique<LoopbackListener>(static_cast<std::uint16_t>(port), HandleCallbackSafely);
    } catch (const std::exception& error) {
        const std::string reason = fmt::format("{}: {}", TypeName(typeid(error)), error.what());
        Logger.Warning("[OAuthDiag] shared listener FAILED to start on {}/ : {}", origin, reason);
        // The listener is null here, so the next attempt tries to open the port again.
        return reason;
    }
    Logger.Info("[OAuthDiag] shared listener STARTED on {}/ (persistent, reused across flows)", origin);
    return std::nullopt;
}

std::string GenerateState() {
    return Base64UrlEncode(Crypto::RandomBytes(32));
}

std::string BuildAuthorizationUrl(const OAuth2Config& config, const std::string& redirectUri,
                                  const std::string& state) {
    FormFields query{{"client_id", config.ClientId},
                     {"redirect_uri", redirectUri},
                     {"response_type", "code"},
                     {"scope", fmt::to_string(fmt::join(config.Scopes, " "))},
                     {"state", state}};
    for (const auto& [key, value] : config.AdditionalParams) {
        // A key already in the query is overwritten in place, so a caller's own response_type does
        // not appear twice. A new key, such as access_type, goes at the end.
        if (const auto known = std::ranges::find(query, key, &FormFields::value_type::first); known != query.end()) {
            known->second = value;
        } else {
            query.emplace_back(key, value);
        }
    }
    return config.AuthorizationEndpoint + "?" + EncodeForm(query);
}

Task<OAuth2Result> AskInBrowserAsync(OAuth2Config config, std::string redirectUri, CancellationToken cancellation) {
    // Must come before the new waiter is stored. The older flow gets its result here and ends,
    // where otherwise it would wait on until its timeout.
    CancelPendingWaiter("Superseded by new login attempt");
    const auto waiter = std::make_shared<Waiter>(Waiter{.expectedState = GenerateState()});
    Service<Reception>().callbackPath = config.RedirectPath;
    // Set before the browser opens, so that even a very quick callback finds its waiter and the
    // right path.
    Service<Reception>().pending = waiter;
    UrlOpener::Instance().Open(BuildAuthorizationUrl(config, redirectUri, waiter->expectedState));
    Logger.Info("[OAuthDiag] Opening browser for authentication");

    const int timeout = config.TimeoutSeconds < 1 ? DefaultTimeoutSeconds : config.TimeoutSeconds;
    // The lambda refers to the coroutine's own locals, which live in its frame for as long as it
    // is suspended.
    co_await WaitUntil([&] { return waiter->result || cancellation.IsCancelled(); }, static_cast<float>(timeout));
    if (!waiter->result) {
        // With no result yet, the pending waiter is still this one, as a newer flow would have
        // filled the result before taking its place. This call therefore fills it, and the
        // dereference below has a value.
        CancelPendingWaiter(cancellation.IsCancelled() ? "Authentication cancelled" : "Authentication timed out");
    }
    co_return *waiter->result;
}

HttpRequest TokenRequest(const OAuth2Config& config, const std::string& code, const std::string& redirectUri) {
    // OAuth requires the same redirect address here as in the authorization request, which is why
    // both are given one string.
    FormFields form{{"grant_type", "authorization_code"},
                    {"code", code},
                    {"redirect_uri", redirectUri},
                    {"client_id", config.ClientId}};
    if (!config.CodeVerifier.empty()) form.emplace_back("code_verifier", config.CodeVerifier);
    if (!config.ClientSecret.empty()) form.emplace_back("client_secret", config.ClientSecret);
    // Tokens take a few thousand bytes; a longer answer fails the exchange.
    return {.url = config.TokenEndpoint,
            .method = "POST",
            .body = EncodeForm(form),
            .contentType = FormContentType,
            .maxBytes = 64 * 1024};
}

/// Adds to the browser's answer the tokens, or why there are none.
Task<OAuth2Result> ExchangeCodeForTokenAsync(HttpRequest request, OAuth2Result result, CancellationToken cancellation) {
    // The result comes in marked successful by the browser's answer. Clearing that first lets each
    // failing path below return without touching it.
    result.Success = false;
    // Handlers are tried in order. DataError stands first so that its message stays out of the
    // general handler, which copies the text into the result.
    try {
        const HttpResponse response = co_await HttpClient::Instance().Send(request, cancellation);
        // Thrown so that the general handler below words it like other exchange errors.
        if (response.outcome == HttpResponse::Outcome::ConnectionError) throw std::runtime_error(response.error);
        if (!response.IsSuccess()) {
            result.Error = "Token exchange failed: " + response.text;
            co_return result;
        }
        const DataNode tokens = DataNode::Parse(response.text, "token response");
        // A token missing from the answer is left as empty text and does not fail the exchange.
        result.IdToken = TextMember(tokens, "id_token");
        result.AccessToken = TextMember(tokens, "access_token");
        result.RefreshToken = TextMember(tokens, "refresh_token");
        result.Success = true;
    } catch (const DataError&) {
        // A parser's complaint quotes what it read, which may be a token.
        result.Error = "Token exchange error: the answer is not a JSON record";
    } catch (const std::exception& error) {
        result.Error = fmt::format("Token exchange error: {}", error.what());
    } catch (const TaskCancelled&) {
        result.Error = "Token exchange error: cancelled";
    }
    co_return result;
}

}  // namespace

void CancelPendingWaiter(const std::string& reason) {
    EndPending({.Error = reason});
}

Task<OAuth2Result> StartAuthFlowAsync(OAuth2Config config, CancellationToken cancellation) {
    const int port = config.Port < 1 ? DefaultPort : config.Port;
    const std::string origin = fmt::format("http://{}:{}", config.RedirectHost, port);
    // The port has to be listening before the player is sent away, or the browser would come back
    // to nothing. A failure here ends the flow before any browser opens.
    if (const auto error = EnsureSharedListener(port, origin)) {
        co_return OAuth2Result{.Error = fmt::format("Port {} is in use. OAuth callback requires this exact port "
                                                    "(registered as approved redirect URI). ({})",
                                                    port, *error)};
    }

    // Built once and used for both the browser's address and the token request, which have to
    // agree to the letter.
    const std::string redirectUri = origin + config.RedirectPath;
    // The config is passed as a copy, because the token request still needs it after the wait.
    const OAuth2Result answer = co_await AskInBrowserAsync(config, redirectUri, cancellation);
    if (!answer.Success || answer.AuthorizationCode.empty()) co_return answer;
    const HttpRequest request = TokenRequest(config, answer.AuthorizationCode, redirectUri);
    co_return co_await ExchangeCodeForTokenAsync(request, answer, cancellation);
}

}  // namespace orvale::WebOAuth2Helper
