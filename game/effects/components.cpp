#include "game/effects/components.h"

#include "engine/scene/component_registry.h"
#include "game/effects/notice/notice_manager.h"
#include "game/effects/thermography/thermography.h"

namespace orvale {

void RegisterEffectComponents() {
    ComponentRegistry::Add<NoticeManager>();
    PostEffectRegistry::Add<post::Thermography>();
}

}  // namespace orvale
