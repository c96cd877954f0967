#pragma once

#include <string>
#include <vector>

#include "engine/scene/mould.h"
#include "engine/text/font.h"
#include "framework/core/managers/singleton.h"
#include "framework/core/settings/language_type.h"

namespace orvale {

struct LanguageFontSetting {
    LanguageType language = LanguageType::Ja;
    Asset<Font> fontAsset;

    ORVALE_RECORD(LanguageFontSetting, language, fontAsset)
};

struct IosInfo {
    std::string appId;
    std::string analyticsConfigDevPath;
    std::string analyticsConfigProdPath;

    ORVALE_RECORD(IosInfo, appId, analyticsConfigDevPath, analyticsConfigProdPath)
};

struct AndroidInfo {
    ORVALE_RECORD(AndroidInfo)
};

/// What a game tells the framework about itself.
struct SO_ProjectSettings {
    /// The managers that start-up makes before the first scene, in this order.
    std::vector<Asset<Mould>> singletonObjects;

    /// The game's name in a store, and the address of its page there with "%_bundle_id_%" for that name.
    std::string applicationId;
    std::string storeUrl;
    IosInfo iosInfo;
    AndroidInfo androidInfo;

    std::string localizationMasterAddress;
    std::vector<LanguageType> languageTypes;
    std::vector<LanguageFontSetting> languageFontSettings;

    /// Whether analytics events are recorded, and how often the summary is.
    bool isEnabledLog = true;
    float logIntervalSeconds = 30;

    int progressItemIdMinThreshold = 90000;
    int progressItemIdMaxThreshold = 99999;
    bool isHiddenAds = false;

    /// Of the first entry for the language; empty when there is none.
    Asset<Font> GetFontAsset(LanguageType language) const;

    ORVALE_RECORD(SO_ProjectSettings, singletonObjects, applicationId, storeUrl, iosInfo, androidInfo,
                  localizationMasterAddress, languageTypes, languageFontSettings, isEnabledLog, logIntervalSeconds,
                  progressItemIdMinThreshold, progressItemIdMaxThreshold, isHiddenAds)
};

/// Loads the project's settings when they are first wanted.
class ProjectSettings : public Singleton<ProjectSettings> {
public:
    static constexpr const char* ProjectSettingsPath = "Assets/Settings/ProjectSettings.asset";

    /// Empty, after a warning, when they cannot be loaded; each call then tries again.
    Asset<SO_ProjectSettings> Settings();

    bool Load();
    static bool IsExists();

    /// Loads the file if there is one, and else makes do with the defaults.
    bool Create();

private:
    Asset<SO_ProjectSettings> _settings;
};

}  // namespace orvale
