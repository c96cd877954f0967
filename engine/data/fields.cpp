/*
 * Matches the members of a record in a data file to a class's listed fields, either to set them or
 * only to check them. Both ways share one walk, so they accept and refuse the same keys. The walk
 * follows the order of the file, and the first complaint ends it by an exception.
 */
#include "engine/data/fields.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

namespace orvale {
namespace {

const Field* FindFieldInAnyCase(Fields fields, std::string_view key) {
    // Taken as unsigned because `std::tolower` is undefined for negative values, which a plain
    // `char` may hold beyond ASCII.
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    const auto field = std::ranges::find_if(
        fields, [&](const Field& candidate) { return std::ranges::equal(candidate.key, key, {}, lower, lower); });
    return field == fields.end() ? nullptr : &*field;
}

void ForEachNamedField(const DataNode& node, Fields fields, auto&& visit) {
    for (const auto& [key, value] : node.Members()) {
        const Field* field = FindField(fields, key);
        // Only tried when the exact key is not found, so with fields "id" and "ID" each key still
        // reaches its own. Among fields that differ only in case, the first listed wins.
        if (!field && node.Links().ignoresUnknownFields) field = FindFieldInAnyCase(fields, key);
        if (field) {
            visit(*field, value);
        } else if (!node.Links().ignoresUnknownFields) {
            std::vector<std::string_view> keys;
            for (const Field& known : fields) keys.push_back(known.key);
            value.Fail(fmt::format("there is no such field; there are: {}", fmt::join(keys, ", ")));
        }
    }
}

}  // namespace

// The result points into the array that `fields` views, not into the span, and is null when no key
// matches.
const Field* FindField(Fields fields, std::string_view key) {
    const auto field = std::ranges::find(fields, key, &Field::key);
    return field == fields.end() ? nullptr : &*field;
}

// Fields read before a failure keep their new values, so a record is left partly set when this
// throws.
void ReadFields(const DataNode& node, Fields fields, void* record) {
    ForEachNamedField(node, fields, [&](const Field& field, const DataNode& value) {
        field.type->read(value, field.locate(record));
    });
}

void CheckFields(const DataNode& node, Fields fields) {
    ForEachNamedField(node, fields, [](const Field& field, const DataNode& value) { field.type->check(value); });
}

}  // namespace orvale
