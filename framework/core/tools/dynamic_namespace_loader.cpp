/*
 * Keeps a registry of classes under their joined names and runs the functions stored there.
 * `AddClass` fills it during declaration; the two load functions look up the class first, then its
 * method or enumeration, and so need the declaration to have run before.
 */
#include "framework/core/tools/dynamic_namespace_loader.h"

#include "engine/base/service.h"
#include "framework/core/log/custom_logger.h"

namespace orvale::DynamicNamespaceLoader {
namespace {

struct Classes : std::map<std::string, ClassEntry> {};

/// Null, and a line in the log, when there is no such entry.
template <class Entry>
const Entry* Find(const std::map<std::string, Entry>& entries, const std::string& name, const std::string& complaint) {
    const auto found = entries.find(name);
    if (found != entries.end()) return &found->second;
    CustomLogger::Info("FrameworkInfo", "DynamicNamespaceLoader", complaint + name);
    return nullptr;
}

const ClassEntry* FindClass(const std::string& namespaceName, const std::string& className) {
    return Find(Service<Classes>(), namespaceName + "." + className, "クラスが見つかりません: ");
}

}  // namespace

ClassEntry& AddClass(const std::string& namespaceName, const std::string& className) {
    // Creates an empty entry at the first call and returns the same one later, so several
    // declarations of a class add up. References into a `std::map` survive later insertions, which
    // lets `Declare` hold on to this one.
    return Service<Classes>()[namespaceName + "." + className];
}

std::any LoadAndInvokeMethod(const std::string& namespaceName, const std::string& className,
                             const std::string& methodName, const Arguments& methodParams) {
    const ClassEntry* type = FindClass(namespaceName, className);
    // The second lookup is skipped when the class is missing, so a failure logs one line.
    const auto* method = type ? Find(type->methods, methodName, "メソッドが見つかりません: ") : nullptr;
    // The stored function throws when the number or the types of the arguments do not match, and
    // that passes through to the caller.
    return method ? (*method)(methodParams) : std::any();
}

std::any LoadEnumAndCreateVariable(const std::string& namespaceName, const std::string& className,
                                   const std::string& enumName, const std::string& enumValueName) {
    const ClassEntry* type = FindClass(namespaceName, className);
    const auto* enumeration = type ? Find(type->enumerations, enumName, "指定されたenumが見つかりません: ") : nullptr;
    return enumeration ? (*enumeration)(enumValueName) : std::any();
}

}  // namespace orvale::DynamicNamespaceLoader
