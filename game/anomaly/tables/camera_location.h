#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/render/texture.h"

namespace orvale {

/// One camera's night vision. A part that is null adds no effect.
struct CameraInfraredEffectData {
    struct VignetteData {
        float intensity = 0.3f;
        float smoothness = 1;

        ORVALE_RECORD(VignetteData, intensity, smoothness)
    };

    struct ColorAdjustmentsData {
        float contrast = -1.8f;
        float saturation = -84;

        ORVALE_RECORD(ColorAdjustmentsData, contrast, saturation)
    };

    struct LiftGammaGainData {
        float lift = 1;
        float gamma = 1.73f;
        float gain = 0.82f;

        ORVALE_RECORD(LiftGammaGainData, lift, gamma, gain)
    };

    std::optional<VignetteData> vignetteData = VignetteData();
    std::optional<ColorAdjustmentsData> colorAdjustmentsData = ColorAdjustmentsData();
    std::optional<LiftGammaGainData> liftGammaGainData = LiftGammaGainData();

    ORVALE_RECORD(CameraInfraredEffectData, vignetteData, colorAdjustmentsData, liftGammaGainData)
};

/// One camera's heat picture.
struct CameraThermographyEffectData {
    float intensity = 1;
    float contrastBoost = 1.5f;
    float noiseIntensity = 0.05f;
    float noiseScale = 300;
    float vignetteIntensity = 0.4f;
    float vignetteSmoothness = 0.5f;
    float pixelDensity = 0;
    float edgeStrength = 0;
    float edgeSize = 1;
    float edgeThreshold = 0;
    float grainIntensity = 0;
    Asset<Texture> gradientTex;

    ORVALE_RECORD(CameraThermographyEffectData, intensity, contrastBoost, noiseIntensity, noiseScale, vignetteIntensity,
                  vignetteSmoothness, pixelDensity, edgeStrength, edgeSize, edgeThreshold, grainIntensity, gradientTex)
};

/// A site's cameras, as its settings asset lists them.
struct SO_CameraLocation {
    struct Data {
        /// May hold text tags, and "%_index_%" for the camera's number.
        std::string rawLocationName;
        Vector3 position{0};
        Vector3 eulerAngles{0};
        bool isInitialActive = true;

        /// When above 0, the real millisecond at which a camera that starts switched off comes on.
        int activeMillisecond = 0;
        bool isOutdoor = false;

        /// The solo levels at which it exists. In co-op every camera does.
        bool isNormal = true;
        bool isHard = true;
        bool isExtra = false;
        std::optional<CameraInfraredEffectData> infraredEffectData;
        std::optional<CameraThermographyEffectData> thermographyEffectData;

        ORVALE_RECORD(Data, rawLocationName, position, eulerAngles, isInitialActive, activeMillisecond, isOutdoor,
                      isNormal, isHard, isExtra, infraredEffectData, thermographyEffectData)
    };

    std::vector<Data> cameraLocations;

    ORVALE_RECORD(SO_CameraLocation, cameraLocations)
};

/// One camera of the running shift.
struct CameraLocation {
    /// It exists at the shift's level.
    bool isEnable = false;

    /// It is switched on now.
    bool isActive = false;
    int activeMillisecond = 0;
    std::string rawLocationName;
    int locationIndex = 0;
    Vector3 position{0};

    /// In degrees, like a transform's.
    Vector3 rotation{0};
    std::optional<CameraInfraredEffectData> infraredEffectData;
    std::optional<CameraThermographyEffectData> thermographyEffectData;
};

}  // namespace orvale
