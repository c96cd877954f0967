/*
 * Fills the debug panel's sound lists from the audio settings asset, sorting the access keys by
 * subcategory.
 */
#include "game/common/developer/debug_options_static.h"

#include "framework/core/assets/addressable_manager.h"
#include "framework/media/audio/audio_manager.h"
#include "game/common/game_log.h"

namespace orvale {

namespace {

constexpr GameLog Logger{"DebugOptionsStatic"};

// Skips empty keys and keeps the first of any duplicates, so the lists follow the order of the
// settings.
void AddKey(std::vector<std::string>& keys, const std::string& key) {
    if (!key.empty() && std::ranges::count(keys, key) == 0) keys.push_back(key);
}

}  // namespace

Task<> DebugOptionsStatic::SetupAsync() {
    const auto turn = co_await _setup.Enter();
    if (_isSetup) co_return;

    const auto settings =
        co_await AddressableManager::Instance().LoadAssetAsync<SO_AudioSettings>(AudioManager::AudioSettingsPath);
    // Set before the result is checked, so settings that come back null are not asked for again.
    _isSetup = true;
    if (!settings) co_return Logger.Warning("The sound settings could not be loaded: the sound test has no sounds.");

    SeAudioDatas = settings->seList;
    for (const AudioConfig& sound : SeAudioDatas) {
        // An "Amb" sound lands in both this list and the ambience list; one of another
        // subcategory, "SFX" aside, lands here only.
        AddKey(SeAccessKeys, sound.accessKey);
        if (sound.subCategory == "Amb") AddKey(SeAmbAccessKeys, sound.accessKey);
        if (sound.subCategory == "SFX") AddKey(SeSfxAccessKeys, sound.accessKey);
    }
}

}  // namespace orvale
