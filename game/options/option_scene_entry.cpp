/*
 * Loads the tables, texts, sound and settings behind a full fade, then runs the options controller
 * until back leads to the title. A separate static helper turns a GUID's text into a decimal
 * number.
 */
#include "game/options/option_scene_entry.h"

#include <boost/multiprecision/cpp_int.hpp>

#include "engine/input/input.h"
#include "engine/system/guid.h"
#include "engine/time/time.h"
#include "framework/core/scenes/transition.h"
#include "framework/media/audio/audio_manager.h"
#include "framework/presentation/localization/localization_manager.h"
#include "game/common/game_log.h"
#include "game/common/master_manager.h"
#include "game/common/options/option_manager.h"

namespace orvale {
namespace {

constexpr GameLog Logger{"OptionSceneEntry"};

}  // namespace

Task<> OptionSceneEntry::StartEntryAsync() {
    _sceneLockObject->SetActive(true);
    Transition::Instance()->SetFadeValue(1);

    co_await MasterManager::Instance().LoadMasters();
    co_await LocalizationManager::Instance().SetupAsync();
    co_await AudioManager::Instance()->Setup();
    co_await OptionManager::Instance().Setup();

    // Needs the options set up before it, because the tabs read the settings while they
    // initialise.
    co_await _optionController->InitializeAsync(Time::DeltaTime());
    _optionController->OnBackAction.Subscribe(this, [this] { ReturnToTitle().Forget(); });

    co_await AudioManager::Instance()->PlayAsync(AudioKind::Bgm, AudioLoadType::Key, "OptionMusic");
    co_await Transition::Instance()->FadeOutAsync();
    _sceneLockObject->SetActive(false);
    _isInitialize = true;
}

Task<> OptionSceneEntry::UpdateEntryAsync() {
    // Updates may arrive while StartEntryAsync is still waiting, when the controller is not ready
    // for them.
    if (!_isInitialize) co_return;
    co_await _optionController->UpdateAsync(Time::DeltaTime());

    if (Input::Instance().WentUp(Key::H)) {
        const Guid guid = Guid::New();
        CustomLogger::DebugInfo("UUID", guid.ToString() + " -> " + guid.ToDigits());
    }
}

Task<> OptionSceneEntry::ReturnToTitle() {
    co_await _leaving.LeaveAsync(Logger, "OnBackAction", SceneInfo::Kind::TitleScene);
}

std::string OptionSceneEntry::ConvertToNumericString(std::string uuid) {
    if (uuid.empty()) return "";
    std::erase(uuid, '-');

    // The prefix makes cpp_int read hexadecimal, and the extra 0 leaves a valid number even if
    // only hyphens were given. A GUID's 128 bits would not fit a 64-bit integer.
    std::string mostSignificantFirst = "0x0";
    // Walks the byte pairs from the back: "0102" becomes 0x00201, which is 513.
    for (size_t byte = uuid.size() / 2; byte > 0; --byte) mostSignificantFirst += uuid.substr(2 * (byte - 1), 2);
    return boost::multiprecision::cpp_int(mostSignificantFirst).str();
}

}  // namespace orvale
