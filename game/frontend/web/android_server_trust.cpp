#include "game/frontend/web/android_server_trust.h"

#include <condition_variable>
#include <mutex>
#include <set>
#include <thread>

#include <fmt/format.h>

#include "engine/base/finally.h"
#include "engine/http/platform_https.h"
#include "engine/http/remote_catalogue.h"
#include "engine/http/url.h"
#include "engine/tasks/wait.h"
#include "game/frontend/web/system_log.h"

namespace orvale {
namespace {

constexpr SystemLog Logger{"AndroidServerTrust"};

}  // namespace

/// What is known of one server, shared between the main loop, which probes, and the network thread, which validates.
class AndroidServerTrust::ServerState {
public:
    /// True when the caller is to run a probe, and call `EndProbe` after it.
    bool BeginProbeIfNeeded() {
        const std::lock_guard lock(_mutex);
        if (_isProbing || (!_trustedFingerprints.empty() && !_needsReprobe)) return false;
        _needsReprobe = false;
        _isProbing = true;
        return true;
    }

    void Trust(std::string fingerprint) {
        const std::lock_guard lock(_mutex);
        _trustedFingerprints.insert(std::move(fingerprint));
    }

    void EndProbe() {
        const std::lock_guard lock(_mutex);
        _isProbing = false;
        _probeCompleted.notify_all();
    }

    /// Waits for a running probe, except on the main loop, which is what moves that probe on.
    bool Validate(std::string_view certificate) {
        if (certificate.empty()) return false;
        const std::string fingerprint = CertificateFingerprint(certificate);
        std::unique_lock lock(_mutex);
        if (!_trustedFingerprints.contains(fingerprint) && std::this_thread::get_id() != _mainThreadId) {
            _probeCompleted.wait_for(lock, std::chrono::milliseconds(ValidateWaitMs), [this] { return !_isProbing; });
        }
        if (_trustedFingerprints.contains(fingerprint)) return true;
        _needsReprobe = true;
        return false;
    }

private:
    const std::thread::id _mainThreadId = std::this_thread::get_id();
    std::mutex _mutex;
    std::condition_variable _probeCompleted;
    std::set<std::string> _trustedFingerprints;
    bool _isProbing = false;
    bool _needsReprobe = false;
};

void AndroidServerTrust::Setup() {
    const std::optional<int> level = PlatformHttps::Instance().SdkLevel();
    if (!level || *level > MaxSdkNeedingTrust) return;
    if (!PlatformHttps::Instance().HasCertificateProbe()) {
        return Logger.Warning(fmt::format("Disabled: {} not found", ProbeClassName));
    }
    auto& hook = RemoteCatalogue::Instance().requestHook;
    hook = [this, previous = hook](HttpRequest& request) {
        if (previous) previous(request);
        Apply(request);
    };
    Logger.Info(fmt::format("Enabled (SDK {})", *level));
}

void AndroidServerTrust::Apply(HttpRequest& request) {
    const std::optional<Url> url = Url::Parse(request.url);
    if (_isUnavailable || !url || url->scheme != "https") return;

    std::shared_ptr<ServerState>& server = _servers[url->Authority()];
    if (!server) server = std::make_shared<ServerState>();
    if (server->BeginProbeIfNeeded()) RunProbeAsync(url->Authority(), server).Forget();
    request.certificateHandler = std::bind_front(&ServerState::Validate, server);
}

Task<> AndroidServerTrust::RunProbeAsync(std::string authority, std::shared_ptr<ServerState> server) {
    const Finally end([&] { server->EndProbe(); });
    try {
        const auto probe = PlatformHttps::Instance().NewProbe(authority, ProbeTimeoutMs);
        probe->Start();
        while (!probe->IsDone()) co_await NextFrame();

        const std::string fingerprint = probe->Fingerprint();
        if (fingerprint.empty()) {
            co_return Logger.Warning(
                fmt::format("Server certificate probe failed ({}): {}", authority, probe->Error()));
        }
        server->Trust(fingerprint);
        Logger.Info(fmt::format("Server certificate trusted ({}): {}", authority, fingerprint));
    } catch (const std::exception& error) {
        _isUnavailable = true;
        Logger.Warning(fmt::format("Disabled: server certificate probe error: {}", error.what()));
    }
}

}  // namespace orvale
