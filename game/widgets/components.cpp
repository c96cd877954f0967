/*
 * Adds the popups, the pointer icon, the outline aid and the video manager to the component
 * registry in one call.
 */
#include "game/widgets/components.h"

#include "engine/scene/component_registry.h"
#include "game/widgets/mouse_icon_controller.h"
#include "game/widgets/popups/connecting_popup_controller.h"
#include "game/widgets/popups/download_popup.h"
#include "game/widgets/popups/message_popups.h"
#include "game/widgets/sprite_outline_gizmo.h"
#include "game/widgets/video/video_manager.h"

namespace orvale {

// Only final classes are listed; the bases `ButtonPopup` and `DecisionPopup` are not.
void RegisterWidgetComponents() {
    ComponentRegistry::Add<CompletePopupController, ConnectingPopupController, ConnectionFailurePopup, DownloadPopup>();
    ComponentRegistry::Add<MouseIconController, SpriteOutlineGizmo, VideoManager>();
}

}  // namespace orvale
