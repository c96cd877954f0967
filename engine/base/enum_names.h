#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <boost/describe.hpp>
#include <boost/mp11/algorithm.hpp>

/// Names of the members of an enumeration that is followed by `BOOST_DESCRIBE_ENUM(Kind, First, Second)`.
namespace orvale {

template <class E>
concept NamedEnum = boost::describe::has_describe_enumerators<E>::value;

template <class E>
struct Enumerator {
    E value;
    std::string_view name;
};

/// The members in the order they are declared.
template <NamedEnum E>
const std::vector<Enumerator<E>>& Enumerators() {
    static const auto all = []<template <class...> class List, class... Member>(List<Member...>) {
        return std::vector<Enumerator<E>>{{Member::value, Member::name}...};
    }(boost::describe::describe_enumerators<E>());
    return all;
}

/// The member's name, or the number of a value that is not a member.
template <NamedEnum E>
std::string EnumName(E value) {
    for (const auto& member : Enumerators<E>()) {
        if (member.value == value) return std::string(member.name);
    }
    return std::to_string(static_cast<std::underlying_type_t<E>>(value));
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
    for (const auto& member : Enumerators<E>()) {
        if (member.name == name) return member.value;
    }
    return std::nullopt;
}

}  // namespace orvale
