/*
 * Looks up profiles and presets by key, and writes presets into the effects of the volume's
 * current profile. Initialize fills the map that profile lookups read, so it has to run before
 * them. Applying a preset records its key, which the reset and lookup calls fall back on when they
 * are given none. The values an effect had before are not kept, so a reset switches effects off
 * and restores nothing.
 */
#include "framework/presentation/post_effects/pe_volume_manager.h"

#include <typeindex>

#include "framework/core/log/custom_logger.h"

namespace orvale {
namespace {

void Warn(const std::string& message) {
    CustomLogger::Warning("FrameworkWarning", "PEVolumeManager", message);
}

// A later set replaces an earlier one of its class whole, without merging their parameters:
// BloomVolume a, VignetteVolume b, BloomVolume c become c, b. Null entries drop out.
PEVolumeList LastOfEachClass(const PEVolumeList& volumes) {
    OrderedMap<std::type_index, std::shared_ptr<PEVolume>> byClass;
    for (const auto& shared : volumes) {
        if (const PEVolume* volume = shared.get()) byClass[typeid(*volume)] = shared;
    }
    PEVolumeList kept;
    for (const auto& [type, volume] : byClass) kept.push_back(volume);
    return kept;
}

}  // namespace

void PEVolumeManager::Initialize() {
    for (const auto& [key, profile] : _profiles) {
        // Of two entries with the same key, the later one wins.
        if (!key.empty() && profile) _profileMap[key] = profile;
    }
}

bool PEVolumeManager::ChangeProfile(const std::string& profilingKey) {
    const Asset<PostProcessProfile> profile = GetVolumeProfile(profilingKey);
    // Has to come before the change, while the volume still holds the old profile and its name.
    if (profile) Warn("Profile Changed : " + (_volume->profile ? _volume->profile->name : "") + " -> " + profile->name);
    return ChangeProfile(profile);
}

bool PEVolumeManager::ChangeProfile(const Asset<PostProcessProfile>& profile) {
    if (!profile) return false;
    _volume->profile = profile;
    return true;
}

Asset<PostProcessProfile> PEVolumeManager::GetVolumeProfile(const std::string& profilingKey) const {
    const auto entry = _profileMap.find(profilingKey);
    return entry == _profileMap.end() ? nullptr : entry->second;
}

void PEVolumeManager::AddPresetVolume(const std::string& key, std::shared_ptr<PEVolumeList> volumes) {
    _presetVolumeMap[key] = std::move(volumes);
}

void PEVolumeManager::AddPresetVolume(const std::string& key, PEVolumeList volumes) {
    AddPresetVolume(key, std::make_shared<PEVolumeList>(std::move(volumes)));
}

void PEVolumeManager::SetPresetVolume(const std::string& key, PEVolumeList volumes) {
    if (const auto existing = FindPreset(key)) {
        // The old sets go in front so that LastOfEachClass lets the new ones win. The result is
        // stored as a new list, so whoever holds the old list sees no change.
        volumes.insert(volumes.begin(), existing->begin(), existing->end());
        volumes = LastOfEachClass(volumes);
    }
    AddPresetVolume(key, std::move(volumes));
}

void PEVolumeManager::DeletePresetVolume(const std::string& key) {
    if (IsPresetVolumeActive(key)) Warn("現在適用中のPresetを削除しようとしています: " + key);
    _presetVolumeMap.erase(key);
}

void PEVolumeManager::ApplyPresetVolume(const std::string& key) {
    const auto preset = FindPreset(key);
    if (!preset) return;
    for (const auto& volume : *preset) {
        // FindEffect gives null when the profile lacks the effect; ApplyToProfile then returns
        // false, and the loop goes on to the next set.
        if (volume) volume->ApplyToProfile(FindEffect(volume->TargetComponentType()));
    }
    _appliedPresetKey = key;
}

void PEVolumeManager::ResetPresetVolume(const std::string& key) {
    const std::string& resolved = key.empty() ? _appliedPresetKey : key;
    if (resolved.empty()) return;
    const auto preset = FindPreset(resolved);
    if (!preset) return Warn("一時プリセットが見つかりませんでした: " + resolved);

    for (const auto& volume : *preset) {
        if (PostEffect* effect = volume ? FindEffect(volume->TargetComponentType()) : nullptr) effect->active = false;
    }
    // `resolved` may refer to _appliedPresetKey itself, so nothing may read it after this clear.
    if (IsPresetVolumeActive(resolved)) _appliedPresetKey.clear();
}

void PEVolumeManager::ClearAllPresetVolumes(bool isResetApplied) {
    // Must run before the map is cleared, because it looks up the applied preset there.
    if (isResetApplied) ResetPresetVolume();
    _presetVolumeMap.clear();
    _appliedPresetKey.clear();
}

std::shared_ptr<PEVolumeList> PEVolumeManager::GetPresetVolume(const std::string& key) const {
    return FindPreset(key.empty() ? _appliedPresetKey : key);
}

std::vector<std::string> PEVolumeManager::GetAllPresetKeys() const {
    std::vector<std::string> keys;
    for (const auto& [key, preset] : _presetVolumeMap) keys.push_back(key);
    return keys;
}

std::shared_ptr<PEVolumeList> PEVolumeManager::FindPreset(const std::string& key) const {
    const auto entry = _presetVolumeMap.find(key);
    return entry == _presetVolumeMap.end() ? nullptr : entry->second;
}

PostEffect* PEVolumeManager::FindEffect(const std::type_info& type) const {
    return _volume->profile ? _volume->profile->Find(type) : nullptr;
}

}  // namespace orvale
