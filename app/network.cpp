/*
 * Settles which server the run talks to and hands that one address to both the web requests and
 * the online client. Without a server in the options it starts one in this process, whose files
 * then lie under the run's own data folder.
 */
#include "app/network.h"

#include "engine/base/log.h"
#include "engine/http/http_client.h"
#include "engine/http/remote_catalogue.h"
#include "engine/online/service.h"
#include "engine/system/application.h"
#include "server/server.h"

namespace orvale {
namespace {

ServerAddress StartOwnServer(const std::filesystem::path& dataFolder) {
    const server::Options options{.dataDir = dataFolder / "server",
                                  .contentDir = Application::ShareFolder() / "content",
                                  .log = [](std::string_view line) { Log::Error(fmt::format("Server: {}", line)); }};
    return Provide(std::make_shared<server::Server>(options)).Address();
}

}  // namespace

void WireNetwork(const Options& options) {
    // Only the branch taken is evaluated, so a run with a named server does not start its own.
    const auto address = options.server ? *options.server : StartOwnServer(options.dataFolder);
    HttpClient::Instance().SetServer(address);
    RemoteCatalogue::Instance().Open(options.dataFolder / "cache");
    online::StartLocalClient({.server = address, .deviceFile = options.dataFolder / "device.key"});
}

}  // namespace orvale
