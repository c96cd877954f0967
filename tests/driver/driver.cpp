/*
 * Runs the game frame by frame on demand and lets text commands play it. The constructor sets the
 * clock, the random seed and the picture size, then plays frames until the first scene has loaded.
 * Answer splits a line, finds the command in a table and turns its result or exception into one
 * line of JSON. Pointer, key and text commands only post events; game time passes when a wait, or
 * the caller, plays frames.
 */
#include "tests/driver/driver.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "app/start_up.h"
#include "engine/input/input.h"
#include "engine/maths/random.h"
#include "engine/scene/world.h"
#include "engine/system/application.h"
#include "engine/system/quit_signals.h"
#include "engine/system/screen.h"
#include "tests/driver/look.h"
#include "tests/driver/picture_point.h"

namespace orvale {
namespace {

const Vector2Int UsualPictureSize{1280, 720};

/// Reads exactly these values, or throws.
template <class... T>
std::tuple<T...> Parse(const std::string& arguments) {
    std::tuple<T...> values;
    std::istringstream stream(arguments);
    // Reads into the tuple's elements from left to right. For two floats, "0.5" fails at the
    // second, and "0.5 0.5 1" fails because something is left over.
    std::apply([&](T&... value) { (void)(stream >> ... >> value); }, values);
    if (std::string rest; !stream || stream >> rest) throw std::invalid_argument("cannot read \"" + arguments + "\"");
    return values;
}

void MovePointer(const std::string& arguments) {
    const auto [x, y] = Parse<float, float>(arguments);
    Input::Instance().Post(PointerMoved{FromPicture({x, y})});
}

void PressKey(std::string_view name) {
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    for (const auto& key : Enumerators<Key>()) {
        if (!std::ranges::equal(key.name, name, {}, lower, lower)) continue;
        Input::Instance().Post(KeyChanged{key.value, true});
        Input::Instance().Post(KeyChanged{key.value, false});
        return;
    }
    throw std::invalid_argument(fmt::format("no key is named \"{}\"", name));
}

}  // namespace

// Usage prints the table in this order and pads names to 6 and arguments to 10 characters; longer
// ones would push the purpose out of its column.
const Driver::Command Driver::Commands[] = {
    {"wait", "SECONDS", "play frames, at least one, and tell the clock's time",
     [](Driver& driver, const std::string& arguments, Reply& reply) {
         driver.Wait(std::get<0>(Parse<double>(arguments)));
         reply["clock"] = Service<Clock>().Seconds();
     }},
    {"down", "X Y", "press at a point, in fractions of the picture from its top left",
     [](Driver&, const std::string& arguments, Reply&) {
         MovePointer(arguments);
         Input::Instance().Post(ButtonChanged{PointerButton::Left, true});
     }},
    {"move", "X Y", "move the pointer", [](Driver&, const std::string& arguments, Reply&) { MovePointer(arguments); }},
    {"up", "", "let go",
     [](Driver&, const std::string&, Reply&) { Input::Instance().Post(ButtonChanged{PointerButton::Left, false}); }},
    {"key", "NAME", "press and release a key, such as A, Digit1, Left, Return or Escape",
     [](Driver&, const std::string& name, Reply&) { PressKey(name); }},
    {"type", "TEXT", "type the rest of the line",
     [](Driver&, const std::string& text, Reply&) { Input::Instance().Post(TextTyped{text}); }},
    {"focus", "0|1", "take the window's focus away or give it back",
     [](Driver&, const std::string& arguments, Reply&) {
         World::Instance().NotifyFocus(std::get<0>(Parse<bool>(arguments)));
     }},
    {"look", "", "describe what is on the screen", [](Driver&, const std::string&, Reply& reply) { Look(reply); }},
    {"shot", "FILE.png", "save the picture",
     [](Driver& driver, const std::string& file, Reply&) { driver.Shoot(file); }},
    {"quit", "", "quit as closing the window does",
     [](Driver&, const std::string&, Reply&) { Application::Instance().Quit(); }},
};

Driver::Driver(const DriverOptions& options) : _pictureSize(options.windowSize.value_or(UsualPictureSize)) {
    // The clock, the seed and the size are set before the start, so that the first frames already
    // run with them.
    if (!options.isRealTime) Provide<Clock>(_steppedClock = std::make_shared<SteppedClock>());
    if (options.seed) Random::Seed(*options.seed);
    Screen::Instance().surfaceSize = _pictureSize;
    Wire(options);

    const Task<> start = StartGame(_runtime, options.firstScene);
    while (!start.IsDone()) PlayFrame();
    // A start that failed is done too; taking its result passes the error on to the caller.
    start.Result();
}

std::string Driver::Usage() {
    std::string usage = "Commands:";
    for (const Command& command : Commands) {
        usage += fmt::format("\n  {:<6}{:<10}{}", command.name, command.arguments, command.purpose);
    }
    return usage;
}

std::string Driver::Answer(const std::string& line) {
    // For "down 0.5 0.5" the name is "down", and all that follows the first space is the
    // arguments, further spaces included.
    const size_t space = line.find(' ');
    const std::string name = line.substr(0, space);

    Reply reply{{"ok", true}};
    try {
        const auto command = std::ranges::find(Commands, name, &Command::name);
        if (command == std::end(Commands)) throw std::invalid_argument("no such command");
        command->run(*this, space == std::string::npos ? "" : line.substr(space + 1), reply);
    } catch (const std::exception& error) {
        // Replaces the whole reply, so fields that the command had already added are gone.
        reply = {{"ok", false}, {"error", fmt::format("{}: {}", name, error.what())}};
    }
    if (IsQuitting()) reply["quitting"] = true;
    return reply.dump(-1, ' ', false, Reply::error_handler_t::replace);
}

void Driver::PlayFrame() {
    if (_steppedClock) {
        // Each frame moves time by the same amount without sleeping, and does so before the step,
        // so that the frame sees its new time.
        _steppedClock->Advance(FramePacer::FrameSeconds());
    } else {
        _pacer.SleepUntilNextFrame();
    }
    _runtime.Step();
}

bool Driver::IsQuitting() const {
    return Application::Instance().IsQuitRequested() || QuitSignals::WereCaught();
}

void Driver::Wait(double seconds) {
    if (seconds < 0) throw std::invalid_argument("time runs only forwards");
    const Clock& clock = Service<Clock>();
    const double end = clock.Seconds() + seconds;
    // The half frame of slack keeps rounding in the clock from adding a frame. With frames of 0.02
    // s, a wait of 0.06 goes on after two, as 0.04 + 0.01 is below 0.06, and stops after three
    // even if the clock reads 0.0599. A wait of 0 still plays one frame, and quitting cuts a wait
    // short.
    do {
        PlayFrame();
    } while (clock.Seconds() + FramePacer::FrameSeconds() / 2 < end && !IsQuitting());
}

void Driver::Shoot(const std::filesystem::path& file) {
    // Both are kept for later shots. The context is made first and, as the earlier member,
    // destroyed last.
    if (!_context) _context.emplace();
    if (!_renderer) _renderer.emplace();
    const std::string png = _renderer->Capture(_pictureSize).ToPng();
    // The flush is part of the test, because a full disk may show only when the buffer is written
    // out.
    if (!(std::ofstream(file, std::ios::binary) << png << std::flush)) {
        throw std::runtime_error(fmt::format("cannot write \"{}\"", file.string()));
    }
}

}  // namespace orvale
