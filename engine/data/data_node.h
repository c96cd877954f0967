#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace orvale {

class Object;
struct AssetType;

/// A file that cannot be used. The message names the file and, where there is one, the place in it.
class DataError : public std::runtime_error {
public:
    DataError(std::string_view file, std::string_view problem);
};

/// How the names written in a document reach things outside it.
struct DataLinks {
    std::function<std::shared_ptr<void>(const AssetType& type, const std::string& address)> loadAsset;

    /// Empty while a document is only being checked, before its objects exist.
    std::function<Object&(std::string_view path)> findObject;

    /// For documents that others write, such as tables and answers from the network.
    bool ignoresUnknownFields = false;
};

/// One value of a JSON document that knows where it stands, so that every complaint can name the file and the place.
/// Asking for the wrong type throws `DataError`. A node keeps its document alive.
class DataNode {
public:
    static DataNode Parse(std::string_view json, std::string file, DataLinks links = {});

    bool IsNull() const;
    bool IsNumber() const;
    bool IsText() const;
    bool IsList() const;
    bool IsRecord() const;

    bool Bool() const;
    int64_t Integer() const;
    double Number() const;
    const std::string& Text() const;
    std::vector<DataNode> Elements() const;

    /// In the order they are written.
    std::vector<std::pair<std::string, DataNode>> Members() const;
    std::optional<DataNode> Find(std::string_view key) const;
    DataNode operator[](std::string_view key) const;

    /// This value as a `T`; defined in codec.h.
    template <class T>
    T As() const;

    const DataLinks& Links() const { return *_links; }
    DataNode WithLinks(DataLinks links) const;

    [[noreturn]] void Fail(std::string_view problem) const;

private:
    struct Document;

    DataNode() = default;
    DataNode Child(const nlohmann::ordered_json& value, std::string_view step) const;
    void Expect(bool holds, std::string_view kind) const;

    std::shared_ptr<const Document> _document;
    std::shared_ptr<const DataLinks> _links;
    const nlohmann::ordered_json* _value = nullptr;
    std::string _place;
};

}  // namespace orvale
