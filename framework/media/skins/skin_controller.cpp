/*
 * Hooks the controller into `SkinManager` once its base class has initialized, and on each skin
 * change loads the picture of every PNG entry and hands it to that entry's target.
 */
#include "framework/media/skins/skin_controller.h"

#include "framework/core/assets/addressable_manager.h"
#include "framework/media/skins/skin_manager.h"

namespace orvale {

Task<> SkinController::InitializeAsync(float deltaTime) {
    co_await CustomComponent::InitializeAsync(deltaTime);
    // The action holds a `Ref` and tests it, so a call that finds the controller gone yields an
    // empty task instead of using a dead `this`.
    SkinManager::Instance().RegistrationChangeSkinAction(
        [self = Ref<SkinController>(this)] { return self ? self->ChangeSkin() : Task<>(); });
}

Task<> SkinController::ChangeSkin() {
    for (const SkinInfo& info : _skinInfos) {
        if (info.identifierType != IdentifierType::Png) continue;
        const std::string address = SkinManager::Instance().GetSkinAddress(info.targetName, info.identifierType);
        const auto sprite = co_await AddressableManager::Instance().LoadAssetAsync<Sprite>(address);
        if (info.targetSpriteRenderer) {
            info.targetSpriteRenderer->sprite = sprite;
        } else if (info.targetImage) {
            info.targetImage->sprite = sprite;
        }
    }
}

}  // namespace orvale
