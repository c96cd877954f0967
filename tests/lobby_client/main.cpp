// One player's sign-in and lobby layers with no game around them, for scenarios of several processes.
//
//     orvale-lobby-client SERVER FOLDER
//
// It reads one command a line, and answers each with one line of JSON: who it is, its lobby, and all that it has heard.
// Its clock moves only during a command, so to the others a client that is given none has hung.
#include <iostream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/base/enum_names.h"
#include "engine/online/service.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/scene_object.h"
#include "engine/tasks/wait.h"
#include "engine/time/clock.h"
#include "framework/online/lobby/eos_lobby_manager.h"
#include "framework/online/login/eos_login_controller.h"
#include "game/accounts/providers/device_id_login_provider.h"

namespace orvale {
namespace {

constexpr double FrameSeconds = 0.05;

class LobbyClient {
public:
    explicit LobbyClient(const online::ClientSettings& settings) {
        online::StartLocalClient(settings);
        _login = SceneObject::Create("Login")->AddComponent<EOSLoginController>();
        _lobby = SceneObject::Create("Lobby")->AddComponent<EOSLobbyManager>();
        _login->OnLoginFailed.Subscribe(_login, [this](const std::string& error) { _heard.push_back(error); });
        _lobby->onReset.Subscribe(_lobby, [this] { Listen(); });
        Listen();
    }

    nlohmann::json Answer(const std::string& line) {
        std::string command, first, second;
        std::istringstream(line) >> command >> first >> second;
        for (const Task<> task = Start(command, first, second); !task.IsDone();) {
            _clock.Advance(FrameSeconds);
            _runtime.Step();
        }
        return {{"user", _lobby->LocalUserId().text},
                {"code", _lobby->Session().Attribute(LobbyConstants::Attributes::RoomCode)},
                {"members", _lobby->GetMemberCount()},
                {"heard", _heard}};
    }

private:
    Task<> Start(const std::string& command, const std::string& first, const std::string& second) {
        if (command == "wait") return DelayUnscaled(std::stof(first));
        if (command == "join") return _lobby->JoinLobby(first, second);
        if (command == "retry") return _lobby->RetryJoinWithPassword(first);
        if (command == "kick") return _lobby->KickMember({first});
        if (command == "dissolve") return _lobby->DestroyLobby();
        if (command == "start") return StartGame(first, second);
        if (command == "set") return SetMemberAttribute(first, second);
        if (command == "create") {
            return _lobby->CreateLobby({.MaxPlayers = 2, .HasPassword = !first.empty(), .Password = first});
        }
        if (command == "watch") {
            _lobby->EnableLivenessMonitoring(true);
            return {};
        }
        if (command == "login") {
            _login->StartLogin(std::make_shared<DeviceIdLoginProvider>());
            return WaitWhile([this] { return _login->IsLoggingIn(); });
        }
        throw std::invalid_argument("no command is named " + command);
    }

    /// As a host's game starts a shift: the site and level among the lobby's attributes, then the start.
    Task<> StartGame(std::string group, std::string level) {
        co_await _lobby->ModifyLobby(
            {.attributes = {{"STAGE_GROUP_ID", std::move(group)}, {"STAGE_DIFFICULTY_ID", std::move(level)}}});
        co_await _lobby->StartGame();
    }

    Task<> SetMemberAttribute(std::string key, std::string value) {
        co_await _lobby->SetMemberAttribute(std::move(key), std::move(value));
    }

    void Listen() {
        LobbyEventDispatcher& events = _lobby->Events();
        const auto note = [this](std::string name) { return [this, name](auto...) { _heard.push_back(name); }; };
        events.OnLobbyCreated.Subscribe(_lobby, note("created"));
        events.OnLobbyJoined.Subscribe(_lobby, note("joined"));
        events.OnPasswordRequired.Subscribe(_lobby, note("password required"));
        events.OnPasswordIncorrect.Subscribe(_lobby, note("password incorrect"));
        events.OnError.Subscribe(_lobby, [this](const std::string& error) { _heard.push_back(error); });
        events.OnLobbyLeft.Subscribe(_lobby, [this](LobbyLeftReason reason) { _heard.push_back(EnumName(reason)); });
    }

    std::vector<std::string> _heard;
    Runtime _runtime;
    SteppedClock& _clock = static_cast<SteppedClock&>(Provide<Clock>(std::make_shared<SteppedClock>()));
    Ref<EOSLoginController> _login;
    Ref<EOSLobbyManager> _lobby;
};

}  // namespace
}  // namespace orvale

int main(int argc, char** argv) try {
    using namespace orvale;
    const auto server = argc == 3 ? online::ServerAddress::Parse(argv[1]) : std::nullopt;
    if (!server) throw std::invalid_argument("usage: orvale-lobby-client SERVER FOLDER");

    // The long limit is for a busy machine: no scenario waits for a call to time out.
    LobbyClient client({.server = *server,
                        .deviceFile = std::filesystem::path(argv[2]) / "device.key",
                        .callTimeout = std::chrono::minutes(1)});
    for (std::string line; std::getline(std::cin, line);) std::cout << client.Answer(line) << std::endl;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
