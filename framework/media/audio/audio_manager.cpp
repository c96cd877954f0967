/*
 * Finds or makes the manager, loads its sounds and volumes, and answers the lookups that playing,
 * stopping and volume changes build on. `Setup` fills the catalogue first, then makes a channel
 * for each kind, then reads the volumes, and only then raises the flag that `WaitForSetup` polls.
 * Without settings the flag still rises but no channel exists, so `ChannelOf` gives null and there
 * is nothing to play on. `OnDestroy` clears the channels and settings again, and it too ends the
 * waits.
 */
#include "framework/media/audio/audio_manager.h"

#include "engine/audio/audio_listener.h"
#include "engine/tasks/wait.h"
#include "framework/core/assets/addressable_manager.h"
#include "framework/core/log/custom_logger.h"
#include "framework/core/objects/scene_object_ex.h"
#include "framework/media/audio/audio_channel.h"

namespace orvale {
namespace {

struct Registration {
    Ref<AudioManager> instance;

    /// Unset when the manager was found in a scene.
    Ref<SceneObject> ownObject;
    // Stays set, so that `Instance` gives null from then on and does not make another manager.
    bool isDestroyed = false;
};

void KeepOnlyListener(const Ref<SceneObject>& keeper) {
    for (const Ref<AudioListener>& listener : FindComponents<AudioListener>()) {
        if (listener->Owner() != keeper) listener->DestroyComponent();
    }
    GetOrAddComponent<AudioListener>(keeper);
}

}  // namespace

Ref<AudioManager> AudioManager::Instance() {
    auto& [instance, ownObject, isDestroyed] = Service<Registration>();
    if (isDestroyed) return nullptr;
    if (!instance) instance = FindComponent<AudioManager>();
    if (!instance) {
        ownObject = SceneObject::Create("AudioManager");
        ownObject->KeepAcrossScenes();
        instance = ownObject->AddComponent<AudioManager>();
    }
    // Runs on each call, so listeners that have come with a new scene go too. A manager found in a
    // scene leaves the listeners as they are.
    if (ownObject) KeepOnlyListener(ownObject);
    return instance;
}

Task<> AudioManager::Setup() {
    const auto turn = co_await _setup.Enter();
    // Asked again inside the turn, because a caller that waited for its turn may find the work
    // done.
    if (_isInitialize || IsDestroyed()) co_return;

    _audioSettings = co_await AddressableManager::Instance().LoadAssetAsync<SO_AudioSettings>(AudioSettingsPath, true);
    if (_audioSettings) {
        co_await LoadCatalogues();
    } else {
        CustomLogger::Info("FrameworkInfo", "AudioManager", "Failed to load AudioSettings.");
    }
    // Needs the channels, through which `GetSubCategories` tells whether there are settings to
    // read.
    LoadVolumes();
    _isInitialize = true;
}

Task<> AudioManager::LoadCatalogues() {
    // Own handle, since `OnDestroy` may clear the member during a load.
    const Asset<SO_AudioSettings> settings = _audioSettings;
    for (const auto& [kind, name] : Enumerators<AudioKind>()) {
        for (const AudioConfig& config : settings->Of(kind).list) {
            co_await _catalogue.emplace_back(std::make_shared<AudioData>(config))->Initialize(kind);
        }
    }
    // Ends `Setup` before it hangs new objects on a destroyed owner or raises the flag.
    if (IsDestroyed()) throw TaskCancelled();
    for (const auto& [kind, name] : Enumerators<AudioKind>()) {
        const auto ofKind = settings->Of(kind);
        _channels[kind] = std::make_shared<AudioChannel>(SceneObject::Create(std::string(name), Owner()),
                                                         ofKind.audioSourcePoolSize, ofKind.audioMixerInfo);
    }
}

void AudioManager::OnDestroy() {
    Service<Registration>().isDestroyed = true;
    for (const auto& sound : _catalogue) sound->Dispose();
    _channels.clear();
    _audioSettings = nullptr;
}

Task<Ref<AudioData>> AudioManager::GetAudioData(AudioKind kind, std::string tag) {
    co_await WaitForSetup();
    co_return Lookup(kind, [&](const AudioData& sound) { return sound.Tag() == tag; });
}

Task<Ref<AudioData>> AudioManager::GetAudioData(AudioKind kind, AudioLoadType loadType, std::string accessKey) {
    co_await WaitForSetup();
    co_return Lookup(
        kind, [&](const AudioData& sound) { return sound.loadType == loadType && sound.accessKey == accessKey; });
}

std::vector<std::string> AudioManager::GetSubCategories(AudioKind kind) const {
    // A channel exists only while the settings do, so this also guards the pointer.
    return ChannelOf(kind) ? _audioSettings->Of(kind).subCategories : std::vector<std::string>();
}

std::vector<std::string> AudioManager::GetAllSubCategories(AudioKind kind) const {
    std::vector<std::string> names = GetSubCategories(kind);
    // For `Se` with only "UI" this gives "Se", "UI".
    if (!std::ranges::count(names, EnumName(kind))) names.insert(names.begin(), EnumName(kind));
    return names;
}

void AudioManager::Warn(std::string_view message) {
    CustomLogger::Warning("FrameworkWarning", "AudioManager", message);
}

Task<> AudioManager::WaitForSetup() {
    co_await WaitUntil([this] { return _isInitialize || IsDestroyed(); });
}

bool AudioManager::CheckSetup() const {
    if (!_isInitialize) Warn("セットアップ前です");
    return _isInitialize;
}

AudioChannel* AudioManager::ChannelOf(AudioKind kind) const {
    const auto channel = _channels.find(kind);
    return channel == _channels.end() ? nullptr : channel->second.get();
}

Ref<AudioData> AudioManager::Lookup(AudioKind kind, const SoundFilter& filter) const {
    for (const auto& sound : _catalogue) {
        if (sound->AudioKind() == kind && filter(*sound)) return sound;
    }
    return nullptr;
}

std::vector<AudioPlayPtr> AudioManager::PlaysOf(const SoundFilter& filter) const {
    std::vector<AudioPlayPtr> plays;
    // Kinds come in enum order and each kind's plays oldest first. The result holds its own
    // pointers, so callers may stop plays while they walk it.
    for (const auto& [kind, channel] : _channels) {
        std::ranges::move(channel->FindAll([&](const AudioPlay& play) { return filter(*play.sound); }),
                          std::back_inserter(plays));
    }
    return plays;
}

}  // namespace orvale
