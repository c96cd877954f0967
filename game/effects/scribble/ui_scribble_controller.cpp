/*
 * Binds the `Image` and then gives it a scribble material; if either is missing, it logs an error
 * and stops.
 */
#include "game/effects/scribble/ui_scribble_controller.h"

#include "engine/base/log.h"
#include "engine/ui/graphics/image.h"

namespace orvale {

void UIScribbleController::OnStart() {
    if (!Bind(GetComponent<Image>())) return Log::Error("Imageコンポーネントがありません！");
    if (!CreateMaterial("UI/ScribbleEffect", "UI/ScribbleEffectシェーダーが見つかりません！")) return;
    EffectMaterial()->name = "UIScribbleMaterial";
}

}  // namespace orvale
