/*
 * Parses a JSON text into one shared document and hands out nodes that point into it. Each step
 * down copies the node, and with it the shared document and links, then moves its pointer and
 * lengthens its place. Typed reads check the kind of value first, so that a mismatch becomes a
 * `DataError` with file and place and not an exception of the JSON library. The tree is not
 * changed after parsing, which keeps the nodes' pointers valid.
 */
#include "engine/data/data_node.h"

#include <limits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "protocol/json_depth.h"

namespace orvale {

using Json = nlohmann::ordered_json;

struct DataNode::Document {
    std::string file;
    Json root;
};

DataError::DataError(std::string_view file, std::string_view problem)
    : std::runtime_error(fmt::format("{}: {}", file, problem)) {}

DataNode DataNode::Parse(std::string_view json, std::string file, DataLinks links) {
    // Copying and reading recurse, so depth is bounded here, once.
    constexpr int DeepestNesting = 128;
    if (protocol::IsNestedDeeperThan(json, DeepestNesting)) throw DataError(file, "nested too deeply");

    DataNode node;
    try {
        // `file` is copied, not moved, because the handler below still needs it when parsing
        // fails.
        node._document = std::make_shared<Document>(Document{file, Json::parse(json)});
    } catch (const Json::exception& error) {
        throw DataError(file, error.what());
    }
    node._value = &node._document->root;
    // `Links()` dereferences its pointer unchecked, so no node may leave here without links, even
    // if they are empty.
    return node.WithLinks(std::move(links));
}

bool DataNode::IsNull() const {
    return _value->is_null();
}

bool DataNode::IsNumber() const {
    return _value->is_number();
}

bool DataNode::IsText() const {
    return _value->is_string();
}

bool DataNode::IsList() const {
    return _value->is_array();
}

bool DataNode::IsRecord() const {
    return _value->is_object();
}

bool DataNode::Bool() const {
    Expect(_value->is_boolean(), "true or false");
    return _value->get<bool>();
}

int64_t DataNode::Integer() const {
    Expect(_value->is_number_integer(), "a whole number");
    // The library keeps large positive numbers as unsigned. Without this check
    // 9223372036854775808, one past the largest `int64_t`, would come out negative.
    if (_value->is_number_unsigned() && _value->get<uint64_t>() > std::numeric_limits<int64_t>::max()) {
        Fail("the number is out of range");
    }
    return _value->get<int64_t>();
}

double DataNode::Number() const {
    Expect(IsNumber(), "a number");
    return _value->get<double>();
}

// The text belongs to the document, so the reference must not outlive the last node that shares
// it.
const std::string& DataNode::Text() const {
    Expect(IsText(), "a text");
    return _value->get_ref<const std::string&>();
}

std::vector<DataNode> DataNode::Elements() const {
    Expect(IsList(), "a list");
    std::vector<DataNode> elements;
    elements.reserve(_value->size());
    // Must stay a reference, here and in `Members`: `Child` keeps the address of the value, and a
    // copy would be gone after the pass.
    for (const Json& element : *_value) {
        // "children/Close" is easier to find in a file than "children/7".
        const auto name = element.find("name");
        // For an element that is not a record, `find` gives `end()`, so it goes by its index,
        // counted from 0.
        const bool isNamed = name != element.end() && name->is_string();
        elements.push_back(Child(element, isNamed ? name->get<std::string>() : std::to_string(elements.size())));
    }
    return elements;
}

std::vector<std::pair<std::string, DataNode>> DataNode::Members() const {
    Expect(IsRecord(), "a record");
    std::vector<std::pair<std::string, DataNode>> members;
    members.reserve(_value->size());
    for (const auto& [key, value] : _value->get_ref<const Json::object_t&>())
        members.emplace_back(key, Child(value, key));
    return members;
}

// A missing key gives no node, whereas a key written as null gives a node for which `IsNull` is
// true.
std::optional<DataNode> DataNode::Find(std::string_view key) const {
    Expect(IsRecord(), "a record");
    const auto member = _value->find(key);
    if (member == _value->end()) return std::nullopt;
    return Child(*member, key);
}

DataNode DataNode::operator[](std::string_view key) const {
    if (auto member = Find(key)) return *member;
    Fail(fmt::format("\"{}\" is missing", key));
}

// Nodes reached from the result inherit the new links; this node and those already taken from it
// keep the old ones.
DataNode DataNode::WithLinks(DataLinks links) const {
    DataNode node = *this;
    node._links = std::make_shared<DataLinks>(std::move(links));
    return node;
}

// The root has an empty place and is shown as "/". A number where a list belongs might read
// "level.json: at /children/Close: expected a list, found number".
void DataNode::Fail(std::string_view problem) const {
    throw DataError(_document->file, fmt::format("at {}: {}", _place.empty() ? "/" : _place, problem));
}

DataNode DataNode::Child(const Json& value, std::string_view step) const {
    DataNode child = *this;
    child._value = &value;
    child._place.append("/").append(step);
    return child;
}

void DataNode::Expect(bool holds, std::string_view kind) const {
    if (!holds) Fail(fmt::format("expected {}, found {}", kind, _value->type_name()));
}

}  // namespace orvale
