#pragma once

#include <any>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/enum_names.h"

/// Reaches classes, their methods and their enumerations by name. A class takes part by declaring them:
/// `Declare<Lamp>("Props", "Lamp").Method("Dim", &Lamp::Dim).Enum<Lamp::State>("State");`
namespace orvale::DynamicNamespaceLoader {

using Arguments = std::vector<std::any>;

/// Each entry makes a new instance, works on it and gives it back.
struct ClassEntry {
    std::map<std::string, std::function<std::any(const Arguments&)>> methods;
    std::map<std::string, std::function<std::any(const std::string& valueName)>> enumerations;
};

ClassEntry& AddClass(const std::string& namespaceName, const std::string& className);

template <class T>
class Declare {
public:
    Declare(const std::string& namespaceName, const std::string& className)
        : _entry(AddClass(namespaceName, className)) {}

    template <class Result, class... Parameters>
    Declare& Method(const std::string& name, Result (T::*method)(Parameters...)) {
        _entry.methods[name] = [method](const Arguments& arguments) {
            if (arguments.size() != sizeof...(Parameters)) throw std::invalid_argument("Wrong number of arguments.");
            T instance;
            [&]<size_t... Index>(std::index_sequence<Index...>) {
                (instance.*method)(std::any_cast<Parameters>(arguments[Index])...);
            }(std::index_sequence_for<Parameters...>());
            return instance;
        };
        return *this;
    }

    /// `E` is the type of the class's public field `currentState`.
    template <NamedEnum E>
    Declare& Enum(const std::string& name) {
        _entry.enumerations[name] = [name](const std::string& valueName) {
            const auto value = ParseEnum<E>(valueName);
            if (!value) throw std::invalid_argument(name + " has no member \"" + valueName + "\".");
            T instance;
            instance.currentState = *value;
            return instance;
        };
        return *this;
    }

private:
    ClassEntry& _entry;
};

/// Calls the method on a new instance, and gives the instance. An unknown class or method is logged and gives nothing.
std::any LoadAndInvokeMethod(const std::string& namespaceName, const std::string& className,
                             const std::string& methodName, const Arguments& methodParams = {});

/// Gives a new instance whose `currentState` is the named member. An unknown class or enumeration is logged and gives
/// nothing; an unknown member throws.
std::any LoadEnumAndCreateVariable(const std::string& namespaceName, const std::string& className,
                                   const std::string& enumName, const std::string& enumValueName);

}  // namespace orvale::DynamicNamespaceLoader
