#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/base/ordered_map.h"
#include "framework/core/managers/singleton.h"
#include "framework/core/text/value_text.h"

namespace orvale {

/// The base of a record that is kept in the save.
struct SaveDataBase {};

/// Everything that outlasts a run: texts by key, read once and written whole by `Save`.
/// A getter gives its default for a key that is missing, empty or not of the type.
class SaveFile : public Singleton<SaveFile> {
public:
    static constexpr std::string_view FIME_NAME = "savedata.dat";

    bool HasKey(std::string_view key) const { return _data.contains(std::string(key)); }

    void SetString(std::string_view key, std::string_view value);
    void SetInt(std::string_view key, int value) { SetString(key, ToText(value)); }
    void SetLong(std::string_view key, int64_t value) { SetString(key, ToText(value)); }
    void SetFloat(std::string_view key, float value) { SetString(key, ToText(value)); }
    void SetDouble(std::string_view key, double value) { SetString(key, ToText(value)); }
    void SetBool(std::string_view key, bool value) { SetString(key, ToText(value)); }

    std::string GetString(std::string_view key, std::string_view defaultValue = "") const;
    int GetInt(std::string_view key, int defaultValue = 0) const { return GetValue(key, defaultValue); }
    int64_t GetLong(std::string_view key, int64_t defaultValue = 0) const { return GetValue(key, defaultValue); }
    float GetFloat(std::string_view key, float defaultValue = 0) const { return GetValue(key, defaultValue); }
    double GetDouble(std::string_view key, double defaultValue = 0) const { return GetValue(key, defaultValue); }
    bool GetBool(std::string_view key, bool defaultValue = false) const { return GetValue(key, defaultValue); }

    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// Writes the file if anything has changed. A failure is logged, loses nothing, and is tried again next time.
    /// A file that could not be loaded is first moved aside, to "savedata.dat.damaged-N".
    void Save();

private:
    void Initialize() override;

    template <Parsable T>
    T GetValue(std::string_view key, T defaultValue) const {
        return ParseText<T>(GetString(key)).value_or(defaultValue);
    }

    std::filesystem::path _path;
    OrderedMap<std::string, std::string> _data;
    bool _isSaved = true;
    bool _isFileDamaged = false;
};

}  // namespace orvale
