#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/panel/option_registry.h"
#include "framework/core/settings/language_type.h"
#include "framework/media/audio/audio_manager.h"

namespace orvale {

/// What the developers' panel lists: the debug flags, the sound test, the language, the library unlock and the
/// deletion of the save. Most entries only set a flag that the game reads; the panel opens for developers alone, and
/// what would change the save asks again.
class DebugOptions final : public OptionContainer, public std::enable_shared_from_this<DebugOptions> {
public:
    static constexpr const char* SoundLoopTag = "Loop_";
    static constexpr const char* UserIdSaveKey = "UserID";

    /// Once a run, after the first scene has loaded: makes `Current`, registers it with the panel and lets the panel
    /// open for developers.
    static void OnStartup();
    static std::shared_ptr<DebugOptions> Current();

    std::vector<OptionEntry> Entries() override;
    void OnPropertyChanged(const std::string& propertyName) { PropertyChanged.Raise(propertyName); }

    /// Adds the ids of `AnomalyIdsText` to those forced already, or changes nothing when one is no whole number.
    void AnomalyIdsApply();
    void AnomalyIdsClear();
    std::string AnomalyIdsText;

    int SelectAnomalyIncludeMilliseconds() const;
    void SetSelectAnomalyIncludeMilliseconds(int milliseconds);

    void ReleaseSResidence();

    /// Any whole number picks a sound, counted round the list; with no sounds nothing changes.
    int AmbSeId() const { return _ambSeId; }
    void SetAmbSeId(int id);
    std::string SelectedAmbSeAccessKey() const;
    void PlayAmbSe();
    void StopAmbSe();

    int SfxSeId() const { return _sfxSeId; }
    void SetSfxSeId(int id);
    std::string SelectedSfxSeAccessKey() const;
    void PlaySfxSe();
    void StopSfxSe();

    /// Marks every anomaly of every stage reported and every stage cleared, once the tables have loaded.
    void UnlockAllEncyclopedia();

    void AutoAnomalyReport();
    const std::string& AutoAnomalyReportState() const { return _autoAnomalyReportState; }

    void AllAnomalyInclude();
    int AllAnomalyIncludeMilliseconds() const;
    void SetAllAnomalyIncludeMilliseconds(int milliseconds);
    const std::string& AllAnomalyIncludePreferredLocationIds() const { return _allAnomalyIncludePreferredLocationIds; }
    void SetAllAnomalyIncludePreferredLocationIds(std::string text);
    const std::string& AllAnomalyIncludeState() const { return _allAnomalyIncludeState; }

    void ChangeForcedSuccess();
    bool ShowForcedSuccess() const;
    void ChangeIgnoreLobbyReady();
    bool ShowIgnoreLobbyReady() const;
    void ChangeForceDisplayMode();
    const std::string& ForceDisplayModeState() const { return _forceDisplayModeState; }

    int LanguageIndex() const { return _languageIndex; }
    void SetLanguageIndex(int index);
    const std::string& LanguageText() const { return _languageText; }

    /// Shows the chosen language at once and keeps it, once the texts and the settings have loaded.
    void ChangeLanguage();

    void DebugDeleteSaveData() { DeleteSaveData(); }
    void DebugDeleteSaveDataExceptUserId() { DeleteSaveDataKeepUserId(); }

    static void RebuildAllCanvases();
    void DeleteSaveData();
    void DeleteSaveDataKeepUserId();
    static void ChangeBootScene();
    static void Reboot(bool isCompulsion);

private:
    using Sound = AudioManager::Sound;

    /// One of the two halves of the sound test.
    struct SoundTest {
        const std::vector<std::string>* keys;
        int* id;
        std::string* key;
        std::vector<Sound>* played;
        const char* keyProperty;
    };
    SoundTest Ambience();
    SoundTest Effects();
    void Select(SoundTest test, int id);
    static std::string ShownKey(const SoundTest& test);
    void Play(const SoundTest& test);
    static void Stop(const SoundTest& test);
    static Task<> PlayAsync(std::shared_ptr<DebugOptions> self, bool isAmbience, std::string key);

    /// Logs and says no for a player who is not a developer.
    static bool IsAllowed(const char* action);

    int _ambSeId = 0;
    int _sfxSeId = 0;
    std::string _ambSeKey;
    std::string _sfxSeKey;
    std::vector<Sound> _plsyAmbSeList;
    std::vector<Sound> _plsySfxSeList;
    std::string _autoAnomalyReportState = "無効";
    std::string _allAnomalyIncludeState = "無効";
    std::string _allAnomalyIncludePreferredLocationIds = "1,2,3";
    std::string _languageText = "日本語";
    int _languageIndex = 0;
    LanguageType _languageType = LanguageType::Ja;
    std::string _forceDisplayModeState = "自動";
};

}  // namespace orvale
