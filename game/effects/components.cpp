#include "game/effects/components.h"

#include "game/effects/thermography/thermography.h"

namespace orvale {

void RegisterEffectComponents() {
    PostEffectRegistry::Add<post::Thermography>();
}

}  // namespace orvale
