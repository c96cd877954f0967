/*
 * Loads the settings on first request and keeps them for later ones. Settings calls Load while
 * nothing is held, and Create chooses between reloading an existing file and using defaults.
 * Failures are logged and leave the settings empty.
 */
#include "framework/core/settings/project_settings.h"

#include <algorithm>

#include "engine/assets/catalogue.h"
#include "engine/base/log.h"
#include "framework/core/log/custom_logger.h"

namespace orvale {
namespace {

void Warn(std::string_view message) {
    CustomLogger::Warning("FrameworkWarning", "ProjectSettings", message);
}

}  // namespace

Asset<Font> SO_ProjectSettings::GetFontAsset(LanguageType language) const {
    const auto entry = std::ranges::find(languageFontSettings, language, &LanguageFontSetting::language);
    return entry != languageFontSettings.end() ? entry->fontAsset : nullptr;
}

Asset<SO_ProjectSettings> ProjectSettings::Settings() {
    if (!_settings) Load();
    return _settings;
}

bool ProjectSettings::Load() {
    // Cleared first, so that a failed reload leaves nothing rather than the earlier settings.
    _settings = nullptr;
    try {
        _settings = Catalogue::Instance().Load<SO_ProjectSettings>(ProjectSettingsPath);
        // Only a DataError becomes a false result; other exceptions go on to the caller.
        return true;
    } catch (const DataError& error) {
        Log::Error(error.what());
        // Tells a file that is there but unreadable from one that cannot be located.
        Warn(IsExists() ? "ファイルは存在するが、設定ファイルの読み込みに失敗しました。"
                        : "設定ファイルの読み込みに失敗しました。");
        return false;
    }
}

bool ProjectSettings::IsExists() {
    return Catalogue::Instance().Locate(ProjectSettingsPath).has_value();
}

bool ProjectSettings::Create() {
    if (!IsExists()) {
        // The defaults live in memory only; no file is written, so IsExists stays as it was.
        _settings = MakeAsset<SO_ProjectSettings>();
        return true;
    }
    Warn("設定ファイルは存在するので、再読み込みします。");
    if (Load()) return true;
    Warn("設定ファイルの再読み込みに失敗しました。");
    return false;
}

}  // namespace orvale
