#include "app/components.h"

#include "framework/core/components.h"

namespace orvale {

void RegisterComponents() {
    RegisterCoreComponents();
}

}  // namespace orvale
