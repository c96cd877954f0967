#pragma once

#include <span>
#include <string_view>
#include <typeinfo>
#include <vector>

#include <boost/describe.hpp>

#include "engine/data/codec.h"

/// Lists, inside a class, the fields that data files may set, clips may animate and clones copy, after those of `Base`.
/// The key of a field is its name without a leading underscore.
#define ORVALE_FIELDS(Class, Base, ...) BOOST_DESCRIBE_CLASS(Class, (Base), (), (), (__VA_ARGS__))

/// The same for a class without a base.
#define ORVALE_RECORD(Class, ...) BOOST_DESCRIBE_CLASS(Class, (), (), (), (__VA_ARGS__))

namespace orvale {

template <class T>
concept HasFields = boost::describe::has_describe_members<T>::value;

/// What can be done with a field without knowing its type.
struct FieldType {
    const std::type_info& id;
    void (*read)(const DataNode& node, void* value);
    void (*check)(const DataNode& node);
    void (*copy)(const void* from, void* to);
    void (*relink)(void* value, const Clones& clones);
};

template <class T>
inline constexpr FieldType FieldTypeOf{
    typeid(T),
    [](const DataNode& node, void* value) { Codec<T>::Read(node, *static_cast<T*>(value)); },
    [](const DataNode& node) { node.As<T>(); },
    [](const void* from, void* to) { *static_cast<T*>(to) = *static_cast<const T*>(from); },
    [](void* value, const Clones& clones) { Relink(*static_cast<T*>(value), clones); },
};

/// One listed field of a class.
struct Field {
    std::string_view key;
    const FieldType* type;

    /// The field within `record`, which must point at the very class that `FieldsOf` was asked about.
    void* (*locate)(void* record);
};

using Fields = std::span<const Field>;

const Field* FindField(Fields fields, std::string_view key);

/// Sets the fields that `node` names and leaves the others as they are.
void ReadFields(const DataNode& node, Fields fields, void* record);

/// Complains as `ReadFields` would, and loads the assets it would, without needing a record.
void CheckFields(const DataNode& node, Fields fields);

namespace detail {

template <class Record, class Member>
Field MakeField() {
    using Value = std::remove_reference_t<decltype(std::declval<Record&>().*Member::pointer)>;
    const std::string_view name = Member::name;
    return {name.substr(name.starts_with('_')), &FieldTypeOf<Value>,
            [](void* record) -> void* { return &(static_cast<Record*>(record)->*Member::pointer); }};
}

template <class Record, class Class>
void CollectFields(std::vector<Field>& fields) {
    static_assert(HasFields<Class>, "A class that lists its fields needs a base that does, if only an empty list.");
    using namespace boost::describe;
    [&]<template <class...> class List, class... Base>(List<Base...>) {
        (CollectFields<Record, typename Base::type>(fields), ...);
    }(describe_bases<Class, mod_any_access>());
    [&]<template <class...> class List, class... Member>(List<Member...>) {
        (fields.push_back(MakeField<Record, Member>()), ...);
    }(describe_members<Class, mod_any_access>());
}

}  // namespace detail

template <HasFields T>
Fields FieldsOf() {
    static const auto all = [] {
        std::vector<Field> fields;
        detail::CollectFields<T, T>(fields);
        return fields;
    }();
    return all;
}

template <HasFields T>
struct Codec<T> {
    static void Read(const DataNode& node, T& record) { ReadFields(node, FieldsOf<T>(), &record); }
    static void Relink(T& record, const Clones& clones) {
        for (const Field& field : FieldsOf<T>()) field.type->relink(field.locate(&record), clones);
    }
};

}  // namespace orvale
