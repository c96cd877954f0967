#pragma once

#include <string>
#include <vector>

#include "engine/base/service.h"

namespace orvale {

/// The service that shows a page to the player. This one only notes the address; a window replaces it with one that
/// starts the browser.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;

    static UrlOpener& Instance() { return Service<UrlOpener>(); }

    /// Addresses can come from a server, so anything but a web or mail address is refused with a warning.
    void Open(const std::string& url);

    const std::vector<std::string>& Opened() const { return _opened; }

private:
    virtual void Launch(const std::string& /*url*/) {}

    std::vector<std::string> _opened;
};

}  // namespace orvale
