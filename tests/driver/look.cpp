#include "tests/driver/look.h"

#include <nlohmann/json.hpp>

#include "engine/scene/world.h"

namespace orvale {

void Look(nlohmann::ordered_json& reply) {
    reply["scene"] = World::Instance().MainScene()->name;
}

}  // namespace orvale
