/*
 * Adds the audio, coin, skin and camera components to the engine's component registry, in two
 * calls that group the camera ones apart from the rest.
 */
#include "framework/media/components.h"

#include "engine/scene/component_registry.h"
#include "framework/media/audio/audio_manager.h"
#include "framework/media/camera/camera_fitting.h"
#include "framework/media/camera/camera_manager.h"
#include "framework/media/camera/camera_register.h"
#include "framework/media/camera/camera_shake.h"
#include "framework/media/camera/scene_object_position_fitter.h"
#include "framework/media/coins/get_coin_manager.h"
#include "framework/media/skins/skin_controller.h"

namespace orvale {

void RegisterMediaComponents() {
    // A component of this folder that appears in neither list is not registered by this function,
    // so a new one has to be added here.
    ComponentRegistry::Add<AudioManager, GetCoinManager, SkinController>();
    ComponentRegistry::Add<CameraManager, CameraRegister, CameraShake, CameraOrthographicSizeController,
                           CameraPerspectiveFOVController, SceneObjectPositionFitter>();
}

}  // namespace orvale
