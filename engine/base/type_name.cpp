/*
 * Turns a compiler's type name into a readable one without its namespaces.
 */
#include "engine/base/type_name.h"

#include <boost/core/demangle.hpp>

namespace orvale {

std::string TypeName(const std::type_info& type) {
    const std::string name = boost::core::demangle(type.name());
    // Searching back from the first "<" spares template arguments: "orvale::Ref<orvale::Door>"
    // gives "Ref<orvale::Door>".
    const auto scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

}  // namespace orvale
