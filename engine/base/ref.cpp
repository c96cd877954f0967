/*
 * Words the error for a `Ref` that leads nowhere, telling a destroyed target from one never set.
 */
#include "engine/base/ref.h"

#include <fmt/format.h>

#include "engine/base/type_name.h"

namespace orvale {
namespace {

std::string Describe(const std::type_info& pointerType, bool wasSet) {
    std::string name = TypeName(pointerType);
    // The type is that of a pointer, so its name ends in an asterisk: "Door*" becomes "Door".
    name.pop_back();
    return fmt::format("The {} that was asked for {}.", name, wasSet ? "has been destroyed" : "was never set");
}

}  // namespace

MissingObject::MissingObject(const std::type_info& pointerType, bool wasSet)
    : std::runtime_error(Describe(pointerType, wasSet)) {}

}  // namespace orvale
