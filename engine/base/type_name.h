#pragma once

#include <string>
#include <typeinfo>

namespace orvale {

/// The name of a type as it is written in data files and messages: without its namespaces.
std::string TypeName(const std::type_info& type);

template <class T>
std::string TypeName() {
    return TypeName(typeid(T));
}

}  // namespace orvale
