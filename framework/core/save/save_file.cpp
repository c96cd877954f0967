/*
 * Holds the save as texts by key in memory and turns them to and from one JSON object.
 * `Initialize` fills the store, setters and deletions mark it as changed, and `Save` writes it
 * whole when that mark is set. A file that fails to load leaves the store empty, and is kept under
 * another name before the first write replaces it.
 */
#include "framework/core/save/save_file.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/data/data_node.h"
#include "engine/system/application.h"
#include "engine/system/file_system.h"
#include "framework/core/log/custom_logger.h"

namespace orvale {
namespace {

using Json = nlohmann::ordered_json;
using Store = OrderedMap<std::string, std::string>;

Store Deserialize(std::string_view text) {
    constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(ByteOrderMark)) text.remove_prefix(ByteOrderMark.size());
    // A blank file counts as an empty save rather than a damaged one.
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) return {};

    const auto document = DataNode::Parse(text, std::string(SaveFile::FIME_NAME));
    if (document.IsNull()) return {};
    Store store;
    for (const auto& [key, value] : document.Members()) {
        if (value.IsList() || value.IsRecord()) value.Fail("a saved value must be a text");
        // Null becomes an empty text, for which the getters give their defaults. A bare number or
        // boolean is accepted too, though `Serialize` writes every value as a quoted text.
        store[key] = value.IsText()     ? value.Text()
                     : value.IsNull()   ? ""
                     : value.IsNumber() ? ToText(value.Number())
                                        : ToText(value.Bool());
    }
    return store;
}

std::string Serialize(const Store& store) {
    auto document = Json::object();
    for (const auto& [key, value] : store) document[key] = value;
    // With `replace`, invalid UTF-8 becomes the replacement character; the default handler would
    // throw, and one bad text would block the whole save.
    return document.dump(2, ' ', false, Json::error_handler_t::replace);
}

// Takes the first free number: if "damaged-1" exists, the file becomes "damaged-2", so earlier
// copies are never overwritten.
void MoveAside(FileSystem& files, const FileSystem::Path& file) {
    if (!files.Exists(file)) return;
    FileSystem::Path aside;
    int number = 0;
    do aside = fmt::format("{}.damaged-{}", file.string(), ++number);
    while (files.Exists(aside));
    files.Rename(file, aside);
}

}  // namespace

void SaveFile::Initialize() {
    _path = Application::Instance().dataFolder / FIME_NAME;
    try {
        const FileSystem& files = Service<FileSystem>();
        // `_data` is assigned after parsing has succeeded, so a failure halfway leaves no partial
        // store. `_isSaved` stays true, and the file is left as it is until something changes.
        if (files.Exists(_path)) _data = Deserialize(files.Read(_path));
    } catch (const DataError& error) {
        _isFileDamaged = true;
        CustomLogger::Warning("FrameworkWarning", "SaveFile",
                              fmt::format("Failed to deserialize JSON: {}", error.what()));
    } catch (const std::exception& error) {
        _isFileDamaged = true;
        CustomLogger::Error("FrameworkError", "SaveFile", error.what());
    }
}

void SaveFile::SetString(std::string_view key, std::string_view value) {
    _data[std::string(key)] = value;
    _isSaved = false;
}

// An empty text counts as missing here, although `HasKey` still reports the key.
std::string SaveFile::GetString(std::string_view key, std::string_view defaultValue) const {
    const auto entry = _data.find(std::string(key));
    return entry == _data.end() || entry->second.empty() ? std::string(defaultValue) : entry->second;
}

void SaveFile::DeleteKey(std::string_view key) {
    _data.erase(std::string(key));
    _isSaved = false;
}

void SaveFile::DeleteAll() {
    _data.clear();
    _isSaved = false;
}

void SaveFile::Save() {
    if (_isSaved) return;
    try {
        FileSystem& files = Service<FileSystem>();
        // The move must come before the write, which would otherwise destroy the damaged file. The
        // flag falls as soon as the move succeeds, so a retry after a failed write does not move
        // anything again.
        if (_isFileDamaged) MoveAside(files, _path);
        _isFileDamaged = false;
        files.Replace(_path, Serialize(_data));
        _isSaved = true;
    } catch (const std::exception& error) {
        CustomLogger::Error("FrameworkError", "SaveFile", error.what());
    }
}

}  // namespace orvale
