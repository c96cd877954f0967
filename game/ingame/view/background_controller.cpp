/*
 * Starts a room's looping animation, finds its light and keeps the light's opacity at the wanted
 * brightness. The light is looked up in Setup, so brightness updates before that, or in a room
 * without a light, do nothing.
 */
#include "game/ingame/view/background_controller.h"

#include "engine/ui/graphics/image.h"

namespace orvale {

void BackgroundController::Setup(float brightness) {
    if (_isAnimation) PlayCustomAnimation("Play", true);
    if (_light2DObject) _light2D = _light2DObject->GetComponent<Light2D>();
    UpdateBrightness(brightness);
}

void BackgroundController::UpdateBrightness(float brightness, bool isThermographyMode) {
    if (!_light2D) return;
    const float wanted = isThermographyMode ? _thermoBrightness : brightness;
    // A blackout outranks the heat camera, which outranks the brightness asked for. Asked for 0.8,
    // the heat camera gets 0.5 by default, and a blackout gives 0 in both views.
    _light2D->color.a = _isBlackout ? BlackoutBrightness : wanted;
}

void BackgroundController::PlayCustomAnimation(std::string stateName, bool isLoop) {
    _animationObject = _animationManager.AddAnimationObject(Owner(), std::move(stateName), {}, isLoop);
}

Ref<Image> BackgroundController::FloorImage() const {
    return _floorObject ? _floorObject->GetComponent<Image>() : nullptr;
}

void BackgroundController::OnDestroy() {
    // Only a looping backdrop started by Setup needs stopping here.
    if (_isAnimation && _animationObject) _animationManager.StopLoopAnimation(_animationObject);
}

}  // namespace orvale
