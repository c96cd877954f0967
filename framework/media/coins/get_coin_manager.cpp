#include "framework/media/coins/get_coin_manager.h"

#include "engine/maths/random.h"
#include "engine/maths/scalar.h"
#include "engine/tasks/wait.h"
#include "engine/time/time.h"
#include "engine/ui/graphics/image.h"
#include "framework/core/assets/addressable_manager.h"
#include "framework/core/log/custom_logger.h"
#include "framework/core/progression/possession_coin_manager.h"
#include "framework/core/screen/screen_size_manager.h"
#include "framework/media/audio/audio_manager.h"

namespace orvale {
namespace {

void LogUnplaced() {
    CustomLogger::Info("FrameworkInfo", "GetCoinManager", "ターゲット位置の変換に失敗しました");
}

void Credit(int64_t worth, const CoinPickUp& pickUp) {
    PossessionCoinManager& purse = PossessionCoinManager::Instance();
    pickUp.isTemporary ? purse.AddEarnedCoin(worth) : purse.AddCoin(worth);
}

float DelayOf(int64_t index, const CoinPickUp& pickUp) {
    if (pickUp.radius > 0) return Random::Range(0.f, pickUp.delay);
    return pickUp.delay + static_cast<float>(index + 1) * pickUp.delay / 2;
}

}  // namespace

void GetCoinManager::AcquisitionWorld(Vector3 worldPosition, const CoinPickUp& pickUp) {
    Scatter(pickUp, [&]() -> Ref<SceneObject> {
        if (!_worldCamera) return nullptr;
        const Vector2 scatter = Vector2(Random::InsideUnitSphere()) * std::max(pickUp.radius, 0.f);
        return Place(_worldCamera->WorldToScreenPoint(worldPosition + Vector3(scatter, 0)), pickUp.isWithinScreen);
    });
}

void GetCoinManager::AcquisitionScreen(Vector2 screenPosition, const CoinPickUp& pickUp) {
    Scatter(pickUp, [&] {
        const Vector2 scatter = Random::InsideUnitCircle() * std::max(pickUp.radius, 0.f);
        const Ref<SceneObject> coin = Place(screenPosition + scatter, pickUp.isWithinScreen);
        if (!coin) LogUnplaced();
        const Ref<Image> image = coin ? coin->GetComponentInChildren<Image>() : nullptr;
        if (image && _sprite) image->sprite = _sprite;
        return coin;
    });
}

Task<> GetCoinManager::ChangeSkin(std::string address) {
    _sprite = address.empty() ? nullptr : co_await AddressableManager::Instance().LoadAssetAsync<Sprite>(address);
}

void GetCoinManager::SetCoinSe(AudioLoadType audioLoadType, std::string accessKey) {
    _coinAudioData = {.loadType = audioLoadType, .accessKey = std::move(accessKey)};
}

void GetCoinManager::Scatter(const CoinPickUp& pickUp, const std::function<Ref<SceneObject>()>& makeCoin) {
    const int64_t count =
        MaxDisplayQuantity > 0 ? std::min<int64_t>(pickUp.quantity, MaxDisplayQuantity) : pickUp.quantity;
    for (int64_t index = 0; index < count; ++index) {
        const int64_t worth = pickUp.quantity / count + (index == count - 1 ? pickUp.quantity % count : 0);
        if (const Ref<SceneObject> coin = makeCoin()) {
            Fly({coin, index, worth}, pickUp).Forget();
        } else {
            Credit(worth, pickUp);
        }
    }
}

Ref<SceneObject> GetCoinManager::Place(Vector2 screenPoint, bool isWithinScreen) const {
    if (isWithinScreen)
        screenPoint = glm::clamp(screenPoint, Vector2(0),
                                 Vector2(ScreenSizeManager::Instance().CurrentScreenData().ScreenSize()));
    const auto position = ToCanvas(screenPoint);
    if (!position || !_coinMould) return nullptr;
    const Ref<SceneObject> coin = _coinMould->Instantiate(_containerTransform);
    coin->transform.position = *position;
    return coin;
}

std::optional<Vector3> GetCoinManager::ToCanvas(Vector2 screenPoint) const {
    if (!_canvasTransform) return std::nullopt;
    const Vector2 local = _canvasTransform->ScreenToLocal(screenPoint);
    if (!std::isfinite(local.x) || !std::isfinite(local.y)) return std::nullopt;
    return Vector3(local, 0);
}

Task<> GetCoinManager::Fly(Coin coin, CoinPickUp pickUp) {
    co_await Delay(DelayOf(coin.index, pickUp));
    if (!coin.object) co_return;
    const auto target =
        _targetTransform ? ToCanvas(_targetTransform->ScreenRect().Center() + pickUp.offset) : std::nullopt;
    if (!target) LogUnplaced();

    const Vector3 start = coin.object->transform.position;
    for (float elapsed = 0; target && elapsed < _animationDuration;) {
        coin.object->transform.position = Lerp(start, *target, _animationCurve.Evaluate(elapsed / _animationDuration));
        elapsed += Time::DeltaTime();
        co_await NextFrame();
        if (!coin.object) co_return;
    }

    const bool isSounding = (AudioThreshold == 0 ? coin.index : coin.index % AudioThreshold) == 0;
    if (target && isSounding && !_coinAudioData.accessKey.empty())
        AudioManager::Instance()->PlayAsync(_coinAudioData).Forget();
    coin.object->Destroy();
    Credit(coin.worth, pickUp);
}

}  // namespace orvale
