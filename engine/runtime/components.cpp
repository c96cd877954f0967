#include "engine/runtime/components.h"

namespace orvale {

void RegisterEngineComponents() {}

}  // namespace orvale
