#pragma once

#include "engine/render/texture.h"
#include "game/anomaly/controllers/base_anomaly_controller.h"

namespace orvale {

/// Flags: a scene gives one name, or the sum of several.
enum class AnomalyCameraMalfunctionType : int32_t {
    None = 0,
    Disappeared = 1,
    Move = 2,
    AmbientOcclusion = 4,
    LensDistortion = 8,
    DoubleVision = 16,
    Vignette = 32,
    Overlay = 64,
};
BOOST_DESCRIBE_ENUM(AnomalyCameraMalfunctionType, None, Disappeared, Move, AmbientOcclusion, LensDistortion,
                    DoubleVision, Vignette, Overlay)

/// Something wrong with the camera itself. It only switches effects on: their strengths are the profile's.
class AnomalyCameraController final : public BaseAnomalyController {
public:
    Task<> InitializeAsync(float deltaTime) override;
    orvale::AnomalyType AnomalyType() const override { return AnomalyType::CameraMalfunction; }

    bool IsActive(AnomalyCameraMalfunctionType type) const;

    void ValidAnomaly(bool isVisible) override;
    void InvalidAnomaly(bool isVisible) override;
    void ApplyAnomaly(bool isVisible) override { ValidAnomaly(isVisible); }
    void RevertAnomaly(bool isVisible) override;

private:
    CameraSituation BuildSituation() const;

    AnomalyCameraMalfunctionType _types = AnomalyCameraMalfunctionType::None;

    /// The offsets of `Move`.
    Vector3 _position{0};
    Vector3 _rotation{0};
    Asset<Texture> _overlayTexture;

    ORVALE_FIELDS(AnomalyCameraController, BaseAnomalyController, _types, _position, _rotation, _overlayTexture)
};

}  // namespace orvale
