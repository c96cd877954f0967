/*
 * Ties an image to a glitch material and lets the inherited timer run only while the switch is on.
 * A stopped glitch leaves the material in place and merely silences it.
 */
#include "game/effects/glitch/image_glitch_controller.h"

namespace orvale {

void ImageGlitchController::OnCreate() {
    constexpr const char* ShaderName = "UI/ImageGlitchEffect";

    if (!targetImage) targetImage = GetComponent<Image>();
    if (!Bind(targetImage)) return;
    if (OriginalUses(ShaderName)) {
        Adopt(OriginalMaterial());
    } else {
        CreateMaterial(ShaderName, "ImageGlitchEffect shader not found! Make sure the shader is in the project.");
    }
    PushGlitchSettings();
}

void ImageGlitchController::OnUpdate() {
    if (isEnableGlitching) {
        GlitchControllerBase::OnUpdate();
    } else {
        StopGlitch();
    }
}

void ImageGlitchController::OnGlitchStopped() {
    // Only these amounts go to zero; `OnGlitchStarted` pushes the settings again.
    for (const char* amount : {"_GlitchStrength", "_NoiseIntensity", "_BlockGlitchAmount", "_WaveDistortionAmount"}) {
        SetProperty(amount, 0);
    }
}

}  // namespace orvale
