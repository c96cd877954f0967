#pragma once

#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/data/fields.h"
#include "framework/core/text/value_text.h"

namespace orvale {

/// A row of a master table.
class IMasterEntry {
public:
    virtual ~IMasterEntry() = default;

    /// For the log.
    virtual std::string ToString() const = 0;
};

/// A row whose text comes from its `ORVALE_RECORD` list: "Id : 1, \n", then "Name : value" for each further field.
template <class Row>
class MasterEntry : public IMasterEntry {
public:
    std::string ToString() const override {
        std::string text;
        using Members = boost::describe::describe_members<Row, boost::describe::mod_any_access>;
        boost::mp11::mp_for_each<Members>([&](auto member) {
            std::string name = member.name;
            name.front() = static_cast<char>(std::toupper(name.front()));
            const auto& value = static_cast<const Row&>(*this).*member.pointer;
            text += fmt::format("{} : {}{}", name, ValueText(value), text.empty() ? ", \n" : "");
        });
        return text;
    }

private:
    template <class T>
    static std::string ValueText(const T& value) {
        if constexpr (NamedEnum<T>) {
            return EnumName(value);
        } else {
            return ToText(value);
        }
    }
};

/// What a master table's file holds.
template <class Row>
struct MasterContainer {
    std::vector<Row> Datas;

    ORVALE_RECORD(MasterContainer, Datas)
};

}  // namespace orvale
