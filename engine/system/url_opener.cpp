#include "engine/system/url_opener.h"

#include "engine/base/log.h"

namespace orvale {

void UrlOpener::Open(const std::string& url) {
    if (!url.starts_with("https://") && !url.starts_with("http://") && !url.starts_with("mailto:")) {
        Log::Warning("Not a web or mail address, so not opened: " + url);
        return;
    }
    // The query may hold a secret, such as the state of a sign-in.
    Log::Info("Opening " + url.substr(0, url.find('?')));
    _opened.push_back(url);
    Launch(url);
}

}  // namespace orvale
