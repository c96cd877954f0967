#include "game/effects/components.h"

#include "engine/scene/component_registry.h"
#include "game/effects/notice/notice_manager.h"
#include "game/effects/thermography/thermography.h"
#include "game/effects/video/video_quad_render_manager.h"

namespace orvale {

void RegisterEffectComponents() {
    ComponentRegistry::Add<NoticeManager, VideoQuadRenderManager>();
    PostEffectRegistry::Add<post::Thermography>();
}

}  // namespace orvale
