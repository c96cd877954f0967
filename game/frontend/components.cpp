#include "game/frontend/components.h"

#include "engine/scene/component_registry.h"
#include "game/frontend/download/download_controller.h"
#include "game/frontend/guide/operation_popup.h"

namespace orvale {

void RegisterFrontendComponents() {
    ComponentRegistry::Add<DownloadController>();
    ComponentRegistry::Add<OperationPopup>();
}

}  // namespace orvale
