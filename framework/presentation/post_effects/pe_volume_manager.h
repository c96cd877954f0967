#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/ordered_map.h"
#include "framework/core/managers/singleton_component.h"
#include "framework/presentation/post_effects/pe_volume.h"

namespace orvale {

struct PEProfile {
    std::string key;
    Asset<PostProcessProfile> profile;

    ORVALE_RECORD(PEProfile, key, profile)
};

/// Owns the scene's post-processing volume. It switches the volume between named profiles, and keeps presets: named
/// lists of parameter sets, which can be applied to the current profile and switched off again.
class PEVolumeManager : public SingletonComponent<PEVolumeManager> {
public:
    /// False, and no change, for an unknown key or no profile.
    bool ChangeProfile(const std::string& profilingKey);
    bool ChangeProfile(const Asset<PostProcessProfile>& profile);

    Asset<PostProcessProfile> GetVolumeProfile(const std::string& profilingKey) const;
    Asset<PostProcessProfile> GetVolumeProfile() const { return _volume->profile; }

    /// Replaces the preset. A shared list stays shared with the caller.
    void AddPresetVolume(const std::string& key, std::shared_ptr<PEVolumeList> volumes);
    void AddPresetVolume(const std::string& key, PEVolumeList volumes);

    /// Merges into the preset: a set takes the place of the one of its class, or else goes to the end.
    void SetPresetVolume(const std::string& key, PEVolumeList volumes);

    /// What the preset has switched on stays on.
    void DeletePresetVolume(const std::string& key);

    /// Does not first switch off what another preset has switched on.
    void ApplyPresetVolume(const std::string& key);

    /// Switches off the effects that the preset targets, and leaves their parameters. No key means the applied preset.
    void ResetPresetVolume(const std::string& key = "");
    void ClearAllPresetVolumes(bool isResetApplied);

    /// Empty while no preset is applied.
    const std::string& AppliedPresetKey() const { return _appliedPresetKey; }
    bool IsPresetVolumeActive(const std::string& key) const { return key == _appliedPresetKey; }
    bool HasPreset(const std::string& key) const { return _presetVolumeMap.contains(key); }

    /// Null for an unknown key. No key means the applied preset.
    std::shared_ptr<PEVolumeList> GetPresetVolume(const std::string& key = "") const;
    std::vector<std::string> GetAllPresetKeys() const;

    /// Applies one set to the current profile's effect of class `T`; false if there is none or the set is not for it.
    template <std::derived_from<PostEffect> T>
    bool SetVolume(const PEVolume& volume) {
        return volume.ApplyToProfile(FindEffect(typeid(T)));
    }

    /// The same in a named profile, which need not be in use.
    template <std::derived_from<PostEffect> T>
    bool SetVolume(const std::string& profilingKey, const PEVolume& volume, bool isChangeProfile) {
        const Asset<PostProcessProfile> profile = GetVolumeProfile(profilingKey);
        T* effect = profile ? profile->Find<T>() : nullptr;
        if (effect && isChangeProfile) ChangeProfile(profile);
        return volume.ApplyToProfile(effect);
    }

private:
    bool IsDontDestroy() const override { return false; }
    void Initialize() override;

    std::shared_ptr<PEVolumeList> FindPreset(const std::string& key) const;
    PostEffect* FindEffect(const std::type_info& type) const;

    Ref<PostProcessVolume> _volume;
    std::vector<PEProfile> _profiles;
    std::map<std::string, Asset<PostProcessProfile>> _profileMap;
    OrderedMap<std::string, std::shared_ptr<PEVolumeList>> _presetVolumeMap;
    std::string _appliedPresetKey;

    ORVALE_FIELDS(PEVolumeManager, SingletonComponent<PEVolumeManager>, _volume, _profiles)
};

}  // namespace orvale
