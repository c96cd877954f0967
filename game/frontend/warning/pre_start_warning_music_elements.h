#pragma once

#include "framework/core/state/cts_helper.h"
#include "framework/media/audio/audio_data.h"
#include "game/frontend/warning/pre_start_warning_element_base.h"

namespace orvale {

/// Starts a piece of music and is complete at once. The music plays on until the element is skipped.
class PreStartWarningElementPlayBgm final : public PreStartWarningElementBase {
public:
    Task<> PlayAsync() override;
    void Skip() override;

private:
    void OnDestroy() override { _playCtsHelper.Dispose(); }
    void Stop(const Ref<AudioData>& music) const;

    PreStartWarningSound _soundData;

    /// How long the music plays before it stops by itself; for ever when 0.
    int _survivalMillisecond = 0;
    float _fadeInTime = 0;
    float _fadeOutTime = 0;

    Ref<AudioData> _currentBgmData;
    CtsHelper _playCtsHelper;

    ORVALE_FIELDS(PreStartWarningElementPlayBgm, PreStartWarningElementBase, _soundData, _survivalMillisecond,
                  _fadeInTime, _fadeOutTime)
};

/// Stops whatever music plays, and is complete at once. A skip stops the music too, and a sequence skips this element
/// as it moves on, so there the delay is cut short.
class PreStartWarningElementStopBgm final : public PreStartWarningElementBase {
public:
    Task<> PlayAsync() override;
    void Skip() override;

private:
    void OnDestroy() override { _playCtsHelper.Dispose(); }

    int _millisecond = 0;
    float _fadeOutTime = 0;
    CtsHelper _playCtsHelper;

    ORVALE_FIELDS(PreStartWarningElementStopBgm, PreStartWarningElementBase, _millisecond, _fadeOutTime)
};

}  // namespace orvale
