#pragma once

#include "engine/base/ref.h"
#include "engine/base/type_name.h"
#include "framework/core/log/custom_logger.h"

/// Tests and casts on references.
namespace orvale::ObjectEx {

/// Unlike testing the `Ref` itself, these two count a destroyed object as present.
template <class T>
bool IsNull(const Ref<T>& obj) {
    return !obj.IsSet();
}
template <class T>
bool IsNotNull(const Ref<T>& obj) {
    return obj.IsSet();
}

template <class T>
bool SafeEquals(const Ref<T>& obj, const Ref<T>& other) {
    return obj.IsSet() == other.IsSet() && obj == other;
}

template <class T, class From>
bool IsType(const Ref<From>& obj) {
    return obj.template As<T>().IsSet();
}

/// A failure is logged and gives an unset reference.
template <class T, class From>
Ref<T> SafeCast(const Ref<From>& obj) {
    const From* source = obj.Get();
    if (!IsType<T>(obj)) {
        CustomLogger::Info("FrameworkInfo", "ObjectEx",
                           "Failed to cast " + (source ? TypeName(typeid(*source)) : "") + " to " + TypeName<T>());
    }
    return obj.template As<T>();
}

}  // namespace orvale::ObjectEx
