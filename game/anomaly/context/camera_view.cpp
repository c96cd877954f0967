/*
 * Looks the view up through the main camera at each call and caches nothing, so a change of main
 * camera is followed.
 */
#include "game/anomaly/context/camera_view.h"

#include "engine/render/camera.h"

namespace orvale {

Ref<ICameraView> ICameraView::Main() {
    const auto camera = Camera::Main();
    return camera ? camera->GetComponent<ICameraView>() : nullptr;
}

}  // namespace orvale
