/*
 * Gives the gauge its switch, its glitch, its colour and its sound. The colour setters write
 * straight through to the gauge image, while the enable switch stores a flag for later code to
 * read. Showing the ring and playing its sound are private steps, so callers can stop the sound
 * but not start it.
 */
#pragma once

#include "engine/ui/graphics/image.h"
#include "engine/ui/rect_transform.h"
#include "framework/core/managers/custom_component.h"
#include "framework/media/audio/audio_data.h"
#include "game/effects/glitch/image_glitch_controller.h"

namespace orvale {

/// The hold gauge: a ring at the press point that fills, with a sound, until the hold becomes a report.
class LeftClickEffectController final : public CustomComponent {
public:
    Task<> InitializeAsync(float deltaTime) override;
    Task<> UpdateAsync(float deltaTime) override;

    // Changes nothing on screen by itself.
    void SetGaugeEnabled(bool isEnabled) { _isGaugeEnabled = isEnabled; }
    void SetEnableGlitching(bool isEnableGlitching);
    // Writes through _gaugeImage, so that reference must be set before this or ResetColor is
    // called.
    void SetColor(Color color) { _gaugeImage->color = color; }
    void ResetColor() { SetColor(_initialColor); }
    void StopClickReportSe();

private:
    void OnClickStart(Vector2 position);
    void Show(bool isShown);
    Task<> PlayClickReportSeAsync();

    Ref<RectTransform> _rectTransform;
    Ref<SceneObject> _gaugeBaseObject, _gaugeObject;
    Ref<ImageGlitchController> _imageGlitchController;
    Vector2 _offset{0};

    bool _isPlaySe = false;
    bool _isGaugeEnabled = true;
    Ref<Image> _gaugeImage;
    Ref<AudioData> _clickReportAudioData;
    // White until something assigns it; ResetColor returns the ring to this value.
    Color _initialColor = Color::White;

    ORVALE_FIELDS(LeftClickEffectController, CustomComponent, _rectTransform, _gaugeBaseObject, _gaugeObject,
                  _imageGlitchController, _offset)
};

}  // namespace orvale
