#pragma once

#include "engine/video/video_player.h"
#include "game/anomaly/controllers/base_anomaly_controller.h"
#include "game/common/options/game_option.h"

namespace orvale {

/// A film laid over the room, which starts at the first sight and pauses with the game. Its object carries a
/// `VideoPlayer` and an `AudioSource`; its anomaly object is only there to be touched.
class AnomalyMovieController final : public BaseAnomalyController {
public:
    Task<> InitializeAsync(float deltaTime) override;

    void PreparationAnomaly(bool isVisible) override;
    void ViewStartAnomaly(bool isVisible) override;
    void UpdateAnomaly(bool isVisible) override;
    void ValidAnomaly(bool /*isVisible*/) override { SetOnScreen(true); }
    void InvalidAnomaly(bool /*isVisible*/) override { SetOnScreen(false); }
    void ApplyAnomaly(bool /*isVisible*/) override { _videoPlayer->Pause(); }
    void RevertAnomaly(bool isVisible) override;
    void Cleanup() override;

private:
    std::string RenderTag() const { return std::to_string(AnomalyId()); }
    void SetOnScreen(bool isOnScreen);
    void SetAmbienceMuted(bool isMuted) const;
    void UpdateThermoFilter(bool isVisible) const;
    void ApplyVolume(const GameOption::SoundOption& sound);
    Task<> FollowGamePause(CancellationToken token);
    void StopPlaying();

    Asset<VideoClip> _videoClip;
    bool _isLoop = false;

    /// Unless this is set, a film that has started shows in every display mode.
    bool _isInfraredNotSee = false;
    bool _isAmbienceBgmStop = false;
    bool _isAmbienceSeStop = false;
    float _thermoBrightness = 1;

    Ref<VideoPlayer> _videoPlayer;
    Ref<AudioSource> _audioSource;
    bool _isPlayVideo = false;
    bool _isOnScreen = false;
    bool _isVideoFinished = false;
    CtsHelper _videoPauseCtsHelper;

    ORVALE_FIELDS(AnomalyMovieController, BaseAnomalyController, _videoClip, _isLoop, _isInfraredNotSee,
                  _isAmbienceBgmStop, _isAmbienceSeStop, _thermoBrightness)
};

}  // namespace orvale
