#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/http/http_request.h"
#include "engine/tasks/task.h"
#include "framework/core/managers/singleton.h"

namespace orvale {

/// On older phones the engine's TLS stack refuses sound certificates. There, the content downloads accept instead the
/// certificates that the platform's own stack has accepted for the same server. Nothing is kept between runs.
class AndroidServerTrust final : public Singleton<AndroidServerTrust> {
public:
    static constexpr int MaxSdkNeedingTrust = 33;
    static constexpr int ProbeTimeoutMs = 15'000;
    static constexpr int ValidateWaitMs = 20'000;
    static constexpr const char* ProbeClassName = "jp.co.tarnwell.qdw3.webapi.ServerCertificateProbe";

    /// Call once, before the first scene. It does nothing on a newer phone or a desktop.
    void Setup();

private:
    class ServerState;

    void Apply(HttpRequest& request);
    Task<> RunProbeAsync(std::string authority, std::shared_ptr<ServerState> server);

    /// By authority, in lower case. Only the main loop touches the map.
    std::map<std::string, std::shared_ptr<ServerState>> _servers;
    bool _isUnavailable = false;
};

}  // namespace orvale
