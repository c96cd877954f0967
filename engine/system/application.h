#pragma once

#include <filesystem>
#include <string>

#include "engine/base/event.h"
#include "engine/base/service.h"

namespace orvale {

/// The service that stands for the running program: its settings from the command line, and its wishes to the loop.
class Application {
public:
    static Application& Instance() { return Service<Application>(); }

    /// The read-only files that come with the program: share/orvale, beside its bin folder.
    static std::filesystem::path ShareFolder();

    /// Asks the loop to take the quit path once this frame has ended.
    void Quit() { _isQuitRequested = true; }
    bool IsQuitRequested() const { return _isQuitRequested; }

    /// Where the save, the cache and the log are kept.
    std::filesystem::path dataFolder;
    std::string version;
    int targetFrameRate = 30;

    /// Raised on the quit path, after the components' quit hooks.
    Event<> onQuitting;

private:
    bool _isQuitRequested = false;
};

}  // namespace orvale
