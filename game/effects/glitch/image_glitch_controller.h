#pragma once

#include "engine/ui/graphics/image.h"
#include "game/effects/glitch/glitch_controller_base.h"

namespace orvale {

/// Tears an image now and then. If the image's material is a glitch material already, that very one is driven.
class ImageGlitchController final : public GlitchControllerBase {
public:
    bool IsEnableGlitching() const { return isEnableGlitching; }

    /// Counts from the next frame. Once it is set again, a whole interval passes before the first glitch.
    bool isEnableGlitching = true;

    /// By default the one on this object.
    Ref<Image> targetImage;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnGlitchStarted() override { PushGlitchSettings(); }
    void OnGlitchStopped() override;

    ORVALE_FIELDS(ImageGlitchController, GlitchControllerBase, targetImage, isEnableGlitching)
};

}  // namespace orvale
