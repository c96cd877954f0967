#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "app/options.h"
#include "engine/render/offscreen_context.h"
#include "engine/render/renderer.h"
#include "engine/runtime/frame_pacer.h"
#include "engine/runtime/runtime.h"
#include "engine/time/clock.h"

namespace orvale {

struct DriverOptions : Options {
    bool isRealTime = false;
    std::optional<uint64_t> seed;
};

/// The whole game without a window, acting only as a player can. What a command does to the pointer or the keys is
/// seen by the frames of the next `wait`.
class Driver {
public:
    /// Plays until the first scene has loaded, and throws if it cannot.
    explicit Driver(const DriverOptions& options);

    static std::string Usage();

    /// One line of JSON: `{"ok":true,…}` or `{"ok":false,"error":…}`.
    std::string Answer(const std::string& line);

    void PlayFrame();
    bool IsQuitting() const;
    void Quit() { _runtime.Quit(); }

private:
    using Reply = nlohmann::ordered_json;

    struct Command {
        std::string_view name;
        std::string_view arguments;
        std::string_view purpose;
        void (*run)(Driver& driver, const std::string& arguments, Reply& reply);
    };

    static const Command Commands[];

    void Wait(double seconds);
    void Shoot(const std::filesystem::path& file);

    Runtime _runtime;
    Vector2Int _pictureSize;

    /// Unset in real time.
    std::shared_ptr<SteppedClock> _steppedClock;
    FramePacer _pacer;

    /// Made for the first shot, since most runs take none.
    std::optional<OffscreenContext> _context;
    std::optional<Renderer> _renderer;
};

}  // namespace orvale
