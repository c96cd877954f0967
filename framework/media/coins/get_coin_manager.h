#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/animation/curve.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/scene/mould.h"
#include "engine/tasks/task.h"
#include "engine/ui/rect_transform.h"
#include "framework/core/managers/singleton_component.h"
#include "framework/media/audio/play_audio_data.h"

namespace orvale {

/// One handful of coins.
struct CoinPickUp {
    int64_t quantity = 1;

    /// Credited as earned coins, which count only once they are applied.
    bool isTemporary = false;

    /// The coins leave one after another, or, when they are scattered over a radius, at random within the delay.
    float delay = 0;
    float radius = 0;
    bool isWithinScreen = false;

    /// From the counter's centre to where they land, in screen points.
    Vector2 offset{0};
};

/// Flies coins to the scene's coin counter and credits each as it lands. One that cannot be placed is credited at once.
class GetCoinManager final : public SingletonComponent<GetCoinManager> {
public:
    void AcquisitionWorld(Vector3 worldPosition, const CoinPickUp& pickUp);

    /// Only these coins wear the skin.
    void AcquisitionScreen(Vector2 screenPosition, const CoinPickUp& pickUp);

    Task<> ChangeSkin(std::string address);
    void SetCoinSe(AudioLoadType audioLoadType, std::string accessKey);

    /// The most coins shown for one pick-up, which then share its worth; 0 or less shows all.
    int MaxDisplayQuantity = 0;

    /// Every this many coins sound as they land; with 0, only the first.
    int AudioThreshold = 0;

private:
    struct Coin {
        Ref<SceneObject> object;
        int64_t index;
        int64_t worth;
    };

    bool IsDontDestroy() const override { return false; }

    /// `makeCoin` gives null for a coin that cannot be placed.
    void Scatter(const CoinPickUp& pickUp, const std::function<Ref<SceneObject>()>& makeCoin);
    Ref<SceneObject> Place(Vector2 screenPoint, bool isWithinScreen) const;
    std::optional<Vector3> ToCanvas(Vector2 screenPoint) const;
    Task<> Fly(Coin coin, CoinPickUp pickUp);

    Ref<RectTransform> _targetTransform;
    Ref<Camera> _worldCamera;
    Ref<RectTransform> _canvasTransform;
    Asset<Mould> _coinMould;
    Ref<SceneObject> _containerTransform;
    float _animationDuration = 0.5f;
    Curve _animationCurve;

    Asset<Sprite> _sprite;
    PlayAudioData _coinAudioData;

    ORVALE_FIELDS(GetCoinManager, Component, _targetTransform, _worldCamera, _canvasTransform, _coinMould,
                  _containerTransform, _animationDuration, _animationCurve)
};

}  // namespace orvale
