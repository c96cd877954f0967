/*
 * Hands the effect types to the engine's registries in a single call. Components go to
 * `ComponentRegistry`, while the one full-screen effect, `post::Thermography`, goes to
 * `PostEffectRegistry`. Nothing is created here and no state is kept: the types are passed as
 * template arguments, which is why the header of each effect is included above.
 */
#include "game/effects/components.h"

#include "engine/scene/component_registry.h"
#include "game/effects/crt/simple_crt_controller.h"
#include "game/effects/crt/simple_crt_glitch_overlay_controller.h"
#include "game/effects/dissolve/simple_horror_image_controller.h"
#include "game/effects/dissolve/sprite_reveal_controller.h"
#include "game/effects/drawing/ui_area_line_drawer.h"
#include "game/effects/glitch/image_glitch_controller.h"
#include "game/effects/glitch/sprite_glitch_controller.h"
#include "game/effects/glitch/text_glitch_controller.h"
#include "game/effects/hud/power_controller.h"
#include "game/effects/hud/power_element.h"
#include "game/effects/hud/select_arrow_controller.h"
#include "game/effects/mosaic/mosaic_controller.h"
#include "game/effects/notice/notice_manager.h"
#include "game/effects/notice/situation_notice_anim_controller.h"
#include "game/effects/notice/situation_notice_controller.h"
#include "game/effects/scribble/sprite_scribble_controller.h"
#include "game/effects/scribble/ui_scribble_controller.h"
#include "game/effects/text/text_effect_intuitive.h"
#include "game/effects/thermography/thermo_overlay_controller.h"
#include "game/effects/thermography/thermography.h"
#include "game/effects/video/video_canvas_render_manager.h"
#include "game/effects/video/video_quad_render_manager.h"

namespace orvale {

// A new component of these folders needs two changes here, its header and its name in a list.
// `ShaderEffect`, which several of the listed classes derive from, is itself not listed.
void RegisterEffectComponents() {
    ComponentRegistry::Add<SimpleCRTController, SimpleCRTGlitchOverlayController, SimpleHorrorImageController,
                           SpriteRevealController, UIAreaLineDrawer, ImageGlitchController, SpriteGlitchController,
                           PowerController, PowerElement, SelectArrowController, MosaicController, NoticeManager,
                           SituationNoticeAnimController, SituationNoticeController, SpriteScribbleController,
                           UIScribbleController, TextEffectIntuitive, ThermoOverlayController, VideoCanvasRenderManager,
                           VideoQuadRenderManager>();
    ComponentRegistry::Add<TextGlitchController>();
    // `Thermography` takes a registry of its own because it is not added as a component on an
    // object, unlike `ThermoOverlayController` in the list above.
    PostEffectRegistry::Add<post::Thermography>();
}

}  // namespace orvale
