#pragma once

#include <vector>

#include "framework/media/audio/audio_data.h"
#include "game/anomaly/context/camera_view.h"
#include "game/anomaly/linked/linked_action_data.h"
#include "game/anomaly/tables/anomaly_settings.h"

namespace orvale {

/// Plays one anomaly's sounds, each after its delay: those of its occurrence, whose volume follows the camera on
/// screen, and those of its first sight.
class LinkedSounds : public Object {
public:
    /// `volumeTable` may be empty.
    LinkedSounds(std::vector<AnomalyExternalSoundData> external, std::vector<AnomalySoundData> inside,
                 int locationIndex, Asset<SO_InGameAnomalySound> volumeTable);

    Task<> PlayOccurrenceExternalAnomalySE();
    Task<> PlayViewStartAnomalySE();

    /// Stops and ends each of the two sequences that has been heard; one that is still silent goes on waiting.
    void StopSe();

    /// Ends both whatever their state.
    void Dispose();

private:
    struct Sequence {
        /// Null when there is no such sound, or the sequence ended while it was starting.
        Task<Ref<AudioData>> Play(std::string accessKey);
        void Stop();

        CancellationSource cancellation;
        std::vector<Ref<AudioData>> started;
    };

    Task<> UpdateOccurrenceExternalAnomalySE();
    bool IsNear() const { return _view->LocationIndex() == _locationIndex; }

    /// On the camera shown; unset when neither the sound nor the site's table says.
    std::optional<float> VolumeOf(const AnomalyExternalSoundData& sound) const;
    void FollowCamera(const Ref<AudioData>& playing) const;

    std::vector<AnomalyExternalSoundData> _externalSounds;
    std::vector<AnomalySoundData> _insideSounds;
    int _locationIndex;
    Asset<SO_InGameAnomalySound> _volumeTable;
    Ref<ICameraView> _view;
    Sequence _external;
    Sequence _inside;
};

}  // namespace orvale
