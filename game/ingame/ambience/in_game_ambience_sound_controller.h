#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>

#include "framework/core/managers/custom_component.h"
#include "game/anomaly/context/camera_view.h"
#include "game/anomaly/context/site_surroundings.h"
#include "game/anomaly/tables/stage_ambience_sound_list_master.h"
#include "game/ingame/ambience/ambience_settings.h"

namespace orvale {

/// Makes the site sound alive, in three layers: its room tone, a sound of the watched camera's own, and now and then
/// a passing one.
class InGameAmbienceSoundController final : public CustomComponent, public IAmbienceSound {
public:
    static constexpr std::string_view InGameAmbienceSoundBgmAddress =
        "Assets/AddressableAssets/ScriptableObjects/InGameAmbienceSoundBgm";
    static constexpr std::string_view InGameAmbienceSoundSeAddress =
        "Assets/AddressableAssets/ScriptableObjects/InGameAmbienceSoundSe";

    /// The `LocationId` of the passing sounds that every camera hears.
    static constexpr int64_t CommonSeLocationId = -1;

    /// The two bound the pause before each passing sound, in milliseconds. Throws when the site has no room tone.
    Task<> SetupAsync(std::string stageName, int64_t seStartAt, int64_t seEndAt, Ref<ICameraView> cameraViewController);

    /// Follows the camera. It never has to wait.
    Task<> UpdateAsync(float deltaTime) override;
    void Dispose();

    void SetMuteBgm(bool isMute) override;
    void SetMuteSe(bool isMute) override;
    void StopAmbienceSound();

private:
    using Row = StageAmbienceSoundListEntry;

    void OnDestroy() override { CancelWaits(); }
    void CancelWaits();

    void FollowCamera();
    void ApplyBgmVolume() const;
    Task<> SwitchLocationSoundAsync(int locationIndex);

    Task<> PlayPassingSoundsAsync(int seStartAt, int seEndAt, CancellationToken token);
    std::optional<Row> DrawPassingSound();
    Task<> PlaySeAsync(std::string soundKey, CancellationToken token);
    void ApplySeVolume() const;

    Ref<ICameraView> _cameraViewController;
    Asset<StageAmbienceSoundListMaster> _stageAmbienceSoundListMaster;
    Asset<SO_InGameAmbienceSoundBgm> _ambienceSoundBgm;

    /// Where a site has none, every sound keeps its own volume.
    Asset<SO_InGameAmbienceSoundSe> _ambienceSoundSe;

    Ref<AudioData> _playBgmAudioData;
    Ref<AudioData> _playSeAudioData;
    Ref<AudioData> _playLocationAudioData;

    /// The camera that the first two layers were last set for.
    std::optional<int> _followedLocationIndex;

    /// By `SoundKey` and `LocationId`: the real millisecond of the shift before which that row is not drawn again.
    std::map<std::pair<std::string, int64_t>, int64_t> _seCooldownMap;
    bool _isMuteBgm = false;
    bool _isMuteSe = false;
    bool _isDisposed = false;
    CtsHelper _seUpdateCtsHelper;
    CtsHelper _locationSoundCtsHelper;

    ORVALE_FIELDS(InGameAmbienceSoundController, CustomComponent)
};

}  // namespace orvale
