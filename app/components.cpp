#include "app/components.h"

#include "framework/core/components.h"
#include "framework/p2p/components.h"

namespace orvale {

void RegisterComponents() {
    RegisterCoreComponents();
    RegisterP2PComponents();
}

}  // namespace orvale
