/*
 * Builds a developer panel's entries and carries out what they ask, mostly by writing to the
 * shared flags. OnStartup registers one instance with the option registry; Entries wraps its
 * methods in weakly bound callbacks, so a press or an edit runs through a closure to a method,
 * which changes a flag or a field and usually announces the entry to refresh. The two kinds of
 * sound test share one set of helpers, while save deletion, unlocking and the stage release ask
 * IsAllowed first.
 */
#include "game/debug/debug_options.h"

#include <charconv>

#include <fmt/ranges.h>

#include "engine/panel/debug_panel.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_scheduler.h"
#include "engine/ui/rect_transform.h"
#include "framework/core/save/save_file.h"
#include "framework/core/text/base64_helper.h"
#include "framework/core/text/string_ex.h"
#include "framework/presentation/localization/localization_manager.h"
#include "game/anomaly/scheduler/anomaly_selector.h"
#include "game/common/developer/debug_options_static.h"
#include "game/common/developer/runtime_environment_resolver.h"
#include "game/common/game_log.h"
#include "game/common/master_manager.h"
#include "game/common/options/option_manager.h"
#include "game/common/stages/stage_keys.h"
#include "game/widgets/utility.h"

namespace orvale {
namespace {

constexpr GameLog Logger{"DebugOptions"};
constexpr const char* On = "有効";
constexpr const char* Off = "無効";
constexpr int ClearedStage = 2;

DebugOptionsStatic& Flags() {
    return DebugOptionsStatic::Instance();
}

/// The pieces between commas, each without its spaces, ideographic ones too; empty pieces are dropped. None when a
/// piece is no whole number of the type.
template <class Number>
std::optional<std::vector<Number>> ParseList(std::string_view text) {
    // One bad piece voids the whole list: "101, +205,," gives 101 and 205, while "101,2x" gives
    // none. An empty text gives an empty list, which callers must tell apart from none.
    std::vector<Number> numbers;
    for (const auto piece : std::views::split(text, ',')) {
        std::string digits(piece.begin(), piece.end());
        digits = StringEx::Replace(StringEx::Replace(digits, " ", ""), "\u3000", "");
        if (digits.empty()) continue;
        // from_chars takes a minus but no leading plus, so one plus is skipped here; a lone "+" is
        // kept and fails.
        const char* first = digits.data() + (digits.starts_with('+') && digits.size() > 1);
        const char* last = digits.data() + digits.size();
        Number number{};
        // Comparing end with last rejects trailing characters, as in "12a", where from_chars alone
        // would succeed with 12. A number out of the type's range fails too.
        if (const auto [end, fault] = std::from_chars(first, last, number); fault != std::errc() || end != last) {
            return std::nullopt;
        }
        numbers.push_back(number);
    }
    return numbers;
}

/// Counted round a list of `count`, so that -1 is the last.
int Wrap(int value, int count) {
    // The first remainder keeps the sign of value, so count is added and the remainder taken
    // again: with a count of 5, -1 gives 4 and 7 gives 2. count must not be zero.
    return ((value % count) + count) % count;
}

const AudioConfig* SoundOf(const std::string& key) {
    const auto& sounds = Flags().SeAudioDatas;
    const auto sound = std::ranges::find(sounds, key, &AudioConfig::accessKey);
    return sound == sounds.end() ? nullptr : &*sound;
}

std::string Shown(const std::string& key) {
    const AudioConfig* sound = SoundOf(key);
    // Only a looping sound gets the tag, and Play has to strip it again before it uses the key.
    return (sound && sound->isLoop ? DebugOptions::SoundLoopTag : "") + key;
}

OptionEntry Action(std::string category, int priority, std::string label, std::string name, std::function<void()> run) {
    return {std::move(category), std::move(label), priority, std::move(name), std::move(run)};
}

// Without a setter, value.set is left unassigned, as for the rows that only show a state.
template <class Get, class Set = std::nullptr_t>
OptionEntry Value(std::string category, int priority, std::string label, std::string name, Get get, Set set = nullptr,
                  int increment = 1) {
    OptionEntry::Value value{.get = [get] { return OptionValue(get()); }, .increment = increment};
    if constexpr (!std::is_null_pointer_v<Set>) {
        using Type = std::decay_t<decltype(get())>;
        value.set = [set](const OptionValue& edited) {
            // An edit counts only if it holds the very type that get returns; any other
            // alternative is ignored.
            if (const auto* typed = std::get_if<Type>(&edited)) set(*typed);
        };
    }
    return {std::move(category), std::move(label), priority, std::move(name), std::move(value)};
}

}  // namespace

void DebugOptions::OnStartup() {
    // A second call finds the registered container and leaves, so the options aren't added twice.
    if (Current()) return;
    OptionRegistry::Instance().AddOptionContainer(std::make_shared<DebugOptions>());
    DebugPanel& panel = DebugPanel::Instance();
    panel.title = "デバッグオプション";
    panel.mayOpen = &RuntimeEnvironmentResolver::IsDev;
}

std::shared_ptr<DebugOptions> DebugOptions::Current() {
    for (const auto& container : OptionRegistry::Instance().Containers()) {
        if (auto options = std::dynamic_pointer_cast<DebugOptions>(container)) return options;
    }
    return nullptr;
}

// The panel calls back through a weak share, for it may outlive nothing but should not keep the options either.
std::vector<OptionEntry> DebugOptions::Entries() {
    // weak_from_this is empty unless a shared_ptr owns the object, as make_shared in OnStartup
    // ensures. On an object made otherwise, these callbacks would do nothing.
    const std::weak_ptr<DebugOptions> weak = weak_from_this();
    const auto call = [weak](auto method) {
        return [weak, method] {
            if (const auto self = weak.lock()) ((*self).*method)();
        };
    };
    const auto read = [weak](auto method) {
        return [weak, method] {
            const auto self = weak.lock();
            using Type = std::decay_t<decltype(((*self).*method)())>;
            // Once the options are gone, a read gives an empty value of the same type, such as 0,
            // false or an empty text. Type is decayed, so a getter that returns a reference still
            // hands out a copy.
            return self ? Type(((*self).*method)()) : Type();
        };
    };
    const auto write = [weak](auto method) {
        return [weak, method](const auto& value) {
            if (const auto self = weak.lock()) ((*self).*method)(value);
        };
    };
    // AnomalyIdsText is a field, so read and write, which call member functions, don't fit it.
    // Editing it changes the text alone; the ids take effect with AnomalyIdsApply.
    const auto idsText = [weak] { return weak.lock() ? weak.lock()->AnomalyIdsText : std::string(); };
    const auto setIdsText = [weak](const std::string& text) {
        if (const auto self = weak.lock()) self->AnomalyIdsText = text;
    };

    const std::string forced = "101_特定の異常を発生させる", stages = "102_ステージ選択",
                      ambience = "111_環境音SEの再生", effects = "112_異常音SEの再生", library = "121_図鑑",
                      autoReport = "131_異常の自動報告", allAnomalies = "132_すべての異常を含めるか",
                      success = "141_強制成功状態にする", lobby = "142_ロビーのレディー待ち無視",
                      display = "143_特殊カメラ指定", language = "901_言語設定", save = "999_Save";
    // Where a method calls OnPropertyChanged, the string it passes is the name of an entry here,
    // so the two must be renamed together. The 500 after some setters is the increment, which is
    // otherwise 1.
    return {
        Value(forced, 1, "異常ID(カンマ区切り)", "AnomalyIdsText", idsText, setIdsText),
        Value(forced, 2, "異常の間隔(ミリ秒)", "SelectAnomalyIncludeMilliseconds",
              read(&DebugOptions::SelectAnomalyIncludeMilliseconds),
              write(&DebugOptions::SetSelectAnomalyIncludeMilliseconds), 500),
        Action(forced, 3, "適用", "AnomalyIdsApply", call(&DebugOptions::AnomalyIdsApply)),
        Action(forced, 4, "クリア", "AnomalyIdsClear", call(&DebugOptions::AnomalyIdsClear)),
        Action(stages, 1, "Stage4 解放", "ReleaseSResidence", call(&DebugOptions::ReleaseSResidence)),
        Value(ambience, 1, "SEのID", "AmbSeId", read(&DebugOptions::AmbSeId), write(&DebugOptions::SetAmbSeId)),
        Value(ambience, 2, "SEアクセスキー", "SelectedAmbSeAccessKey", read(&DebugOptions::SelectedAmbSeAccessKey)),
        Action(ambience, 3, "再生", "PlayAmbSe", call(&DebugOptions::PlayAmbSe)),
        Action(ambience, 4, "停止", "StopAmbSe", call(&DebugOptions::StopAmbSe)),
        Value(effects, 1, "SEのID", "SfxSeId", read(&DebugOptions::SfxSeId), write(&DebugOptions::SetSfxSeId)),
        Value(effects, 2, "SEアクセスキー", "SelectedSfxSeAccessKey", read(&DebugOptions::SelectedSfxSeAccessKey)),
        Action(effects, 3, "再生", "PlaySfxSe", call(&DebugOptions::PlaySfxSe)),
        Action(effects, 4, "停止", "StopSfxSe", call(&DebugOptions::StopSfxSe)),
        Action(library, 1, "すべての図鑑を解放", "UnlockAllEncyclopedia", call(&DebugOptions::UnlockAllEncyclopedia)),
        Action(autoReport, 1, "モード切替", "AutoAnomalyReport", call(&DebugOptions::AutoAnomalyReport)),
        Value(autoReport, 2, "状態", "AutoAnomalyReportState", read(&DebugOptions::AutoAnomalyReportState)),
        Action(allAnomalies, 1, "モード切替", "AllAnomalyInclude", call(&DebugOptions::AllAnomalyInclude)),
        Value(allAnomalies, 2, "異常の間隔", "AllAnomalyIncludeMilliseconds",
              read(&DebugOptions::AllAnomalyIncludeMilliseconds),
              write(&DebugOptions::SetAllAnomalyIncludeMilliseconds), 500),
        Value(allAnomalies, 3, "優先ロケーション", "AllAnomalyIncludePreferredLocationIds",
              read(&DebugOptions::AllAnomalyIncludePreferredLocationIds),
              write(&DebugOptions::SetAllAnomalyIncludePreferredLocationIds)),
        Value(allAnomalies, 4, "状態", "AllAnomalyIncludeState", read(&DebugOptions::AllAnomalyIncludeState)),
        Action(success, 1, "状態", "ChangeForcedSuccess", call(&DebugOptions::ChangeForcedSuccess)),
        Value(success, 2, "状態", "ShowForcedSuccess", read(&DebugOptions::ShowForcedSuccess)),
        Action(lobby, 1, "モード切替", "ChangeIgnoreLobbyReady", call(&DebugOptions::ChangeIgnoreLobbyReady)),
        Value(lobby, 2, "状態", "ShowIgnoreLobbyReady", read(&DebugOptions::ShowIgnoreLobbyReady)),
        Action(display, 1, "モード切替", "ChangeForceDisplayMode", call(&DebugOptions::ChangeForceDisplayMode)),
        Value(display, 2, "状態", "ForceDisplayModeState", read(&DebugOptions::ForceDisplayModeState)),
        Value(language, 1, "タイプ", "LanguageIndex", read(&DebugOptions::LanguageIndex),
              write(&DebugOptions::SetLanguageIndex)),
        Value(language, 2, "言語", "LanguageText", read(&DebugOptions::LanguageText)),
        Action(language, 3, "変更", "ChangeLanguage", call(&DebugOptions::ChangeLanguage)),
        Action(save, 1, "セーブデータを削除", "DebugDeleteSaveData", call(&DebugOptions::DebugDeleteSaveData)),
        Action(save, 2, "セーブデータを削除(ユーザーID以外)", "DebugDeleteSaveDataExceptUserId",
               call(&DebugOptions::DebugDeleteSaveDataExceptUserId)),
    };
}

void DebugOptions::AnomalyIdsApply() {
    const auto parsed = ParseList<int64_t>(AnomalyIdsText);
    // Leaves before the flags are touched, so a text such as "101,abc" keeps the earlier ids and
    // mode as they were.
    if (!parsed) return Logger.Warning("異常IDに整数でないものがあります: {}", AnomalyIdsText);

    std::vector<int64_t>& ids = Flags().AnomalyIds;
    // Adds to the ids already in force and skips duplicates: with 101 and 102 in place, "102,103"
    // gives 101, 102 and 103. Taking ids out needs AnomalyIdsClear.
    for (const int64_t id : *parsed) {
        if (std::ranges::count(ids, id) == 0) ids.push_back(id);
    }
    // Goes by the merged list, so applying an empty text doesn't end a mode that already has ids.
    Flags().IsForceSelectAnomalyMode = !ids.empty();
    // The merged list is written back, so the text shows what is in force and not just what was
    // typed.
    AnomalyIdsText = fmt::to_string(fmt::join(ids, ","));
    OnPropertyChanged("AnomalyIdsText");
}

void DebugOptions::AnomalyIdsClear() {
    AnomalyIdsText.clear();
    Flags().AnomalyIds.clear();
    Flags().IsForceSelectAnomalyMode = false;
    if (const auto selector = AnomalySelector::Instance()) selector->ResetDebugForceSelectProgress();
    OnPropertyChanged("AnomalyIdsText");
}

int DebugOptions::SelectAnomalyIncludeMilliseconds() const {
    return Flags().SelectAnomalyIncludeMilliseconds;
}

void DebugOptions::SetSelectAnomalyIncludeMilliseconds(int milliseconds) {
    Flags().SelectAnomalyIncludeMilliseconds = milliseconds;
    OnPropertyChanged("SelectAnomalyIncludeMilliseconds");
}

void DebugOptions::ReleaseSResidence() {
    if (IsAllowed("ReleaseSResidence")) Flags().IsReleaseSResidence = true;
}

DebugOptions::SoundTest DebugOptions::Ambience() {
    // Bundles pointers to this object's fields and to the shared key list, so that Select, Play
    // and Stop serve both kinds. It is made anew for each call and mustn't outlive the options.
    return {&Flags().SeAmbAccessKeys, &_ambSeId, &_ambSeKey, &_plsyAmbSeList, "SelectedAmbSeAccessKey"};
}

DebugOptions::SoundTest DebugOptions::Effects() {
    return {&Flags().SeSfxAccessKeys, &_sfxSeId, &_sfxSeKey, &_plsySfxSeList, "SelectedSfxSeAccessKey"};
}

void DebugOptions::Select(SoundTest test, int id) {
    // The sound settings may hold no sound of the kind, or may not have loaded.
    if (test.keys->empty()) return;
    *test.id = Wrap(id, static_cast<int>(test.keys->size()));
    *test.key = Shown(test.keys->at(*test.id));
    OnPropertyChanged(test.keyProperty);
}

std::string DebugOptions::ShownKey(const SoundTest& test) {
    // Until Select has stored a key, the first of the list is used, so Play works without a
    // choice. With no keys the result is empty, and Play does nothing.
    if (!test.key->empty()) return *test.key;
    return test.keys->empty() ? std::string() : Shown(test.keys->front());
}

void DebugOptions::Play(const SoundTest& test) {
    const std::string key = StringEx::Replace(ShownKey(test), SoundLoopTag, "");
    // The test's list pointer tells the kind, and only that bool is handed to the coroutine, not
    // the bundle of pointers.
    if (!key.empty()) PlayAsync(shared_from_this(), test.played == &_plsyAmbSeList, key).Forget();
}

// The options own the list, so they are kept until the sound has started.
Task<> DebugOptions::PlayAsync(std::shared_ptr<DebugOptions> self, bool isAmbience, std::string key) {
    const Sound sound = co_await AudioManager::Instance()->PlayAsync(AudioKind::Se, AudioLoadType::Key, key, 0);
    (isAmbience ? self->_plsyAmbSeList : self->_plsySfxSeList).push_back(sound);
}

void DebugOptions::Stop(const SoundTest& test) {
    const Ref<AudioManager> audio = AudioManager::Instance();
    // Goes from the newest to the oldest and stops only what still plays. The list is then
    // emptied, so handles of ended sounds are dropped as well.
    for (auto sound = test.played->rbegin(); sound != test.played->rend(); ++sound) {
        if (*sound && audio->IsPlaying(*sound)) audio->StopAudio(*sound);
    }
    test.played->clear();
}

void DebugOptions::SetAmbSeId(int id) {
    Select(Ambience(), id);
}

std::string DebugOptions::SelectedAmbSeAccessKey() const {
    // The cast serves only to build the bundle: ShownKey reads through its pointers and changes
    // nothing.
    return ShownKey(const_cast<DebugOptions*>(this)->Ambience());
}

void DebugOptions::PlayAmbSe() {
    Play(Ambience());
}

void DebugOptions::StopAmbSe() {
    Stop(Ambience());
}

void DebugOptions::SetSfxSeId(int id) {
    Select(Effects(), id);
}

std::string DebugOptions::SelectedSfxSeAccessKey() const {
    return ShownKey(const_cast<DebugOptions*>(this)->Effects());
}

void DebugOptions::PlaySfxSe() {
    Play(Effects());
}

void DebugOptions::StopSfxSe() {
    Stop(Effects());
}

void DebugOptions::UnlockAllEncyclopedia() {
    const MasterManager& masters = MasterManager::Instance();
    if (!IsAllowed("UnlockAllEncyclopedia")) return;
    if (!masters.IsLoaded()) return Logger.Warning("図鑑の解放: マスタがまだ読み込まれていません");

    SaveFile& save = SaveFile::Instance();
    // Walks from difficulty to stage to group: the stage's GroupId finds its anomaly list, and the
    // level picks the bucket in it. Where a link is lacking, that stage is skipped and the others
    // are still unlocked.
    for (const auto& [level, stageIds] : masters.StageListMaster().GetStageIdsGroupedByDifficulty()) {
        for (const int64_t stageId : stageIds) {
            const StageListEntry* stage = masters.StageListMaster().GetStageByStageId(stageId);
            if (!stage) continue;
            const auto list = masters.StageAnomalyListMasterList().find(stage->GroupId);
            if (list == masters.StageAnomalyListMasterList().end() || !list->second) continue;
            const auto buckets = list->second->GetUniqueAnomalyIdsByDifficulty();
            const auto ids = buckets.find(level);
            if (ids == buckets.end()) continue;

            std::vector<int> anomalyIds;
            for (const int64_t id : ids->second) anomalyIds.push_back(static_cast<int>(id));
            // Replaces the stage's earlier record with the whole bucket, encoded as one string,
            // instead of adding to it.
            save.SetString(StageKeys::Fill(StageKeys::ReportedAnomalyIdKey, stageId),
                           Base64Helper::EncodeBase64ByList(anomalyIds));
            save.SetInt(StageKeys::Fill(StageKeys::ClearStageIdKey, stageId), ClearedStage);
        }
    }
    // Saving after the loops lets one write cover all the stages.
    save.Save();
}

void DebugOptions::AutoAnomalyReport() {
    // The reference makes the flip land in the shared flag, where a plain bool would change only a
    // copy. The shown text is a separate field, so it must be set in the same step.
    bool& isOn = Flags().IsAutoAnomalyReport;
    isOn = !isOn;
    _autoAnomalyReportState = isOn ? On : Off;
    OnPropertyChanged("AutoAnomalyReportState");
}

void DebugOptions::AllAnomalyInclude() {
    bool& isOn = Flags().IsAllAnomalyInclude;
    isOn = !isOn;
    _allAnomalyIncludeState = isOn ? On : Off;
    OnPropertyChanged("AllAnomalyIncludeState");
}

int DebugOptions::AllAnomalyIncludeMilliseconds() const {
    return Flags().AllAnomalyIncludeMilliseconds;
}

void DebugOptions::SetAllAnomalyIncludeMilliseconds(int milliseconds) {
    Flags().AllAnomalyIncludeMilliseconds = milliseconds;
    OnPropertyChanged("AllAnomalyIncludeMilliseconds");
}

void DebugOptions::SetAllAnomalyIncludePreferredLocationIds(std::string text) {
    _allAnomalyIncludePreferredLocationIds = std::move(text);
    // The text is kept as typed even when it doesn't parse, but the ids in use then stay: after
    // "1,2", typing "1,x" shows "1,x" and leaves 1 and 2 in force. An empty text parses as an
    // empty list and clears them.
    if (auto ids = ParseList<int>(_allAnomalyIncludePreferredLocationIds)) {
        Flags().AllAnomalyIncludePreferredLocationIds = std::move(*ids);
    }
    OnPropertyChanged("AllAnomalyIncludePreferredLocationIds");
}

void DebugOptions::ChangeForcedSuccess() {
    Flags().IsForcedSuccess = !Flags().IsForcedSuccess;
    OnPropertyChanged("ShowForcedSuccess");
}

bool DebugOptions::ShowForcedSuccess() const {
    return Flags().IsForcedSuccess;
}

void DebugOptions::ChangeIgnoreLobbyReady() {
    Flags().IsIgnoreLobbyReady = !Flags().IsIgnoreLobbyReady;
    OnPropertyChanged("ShowIgnoreLobbyReady");
}

bool DebugOptions::ShowIgnoreLobbyReady() const {
    return Flags().IsIgnoreLobbyReady;
}

void DebugOptions::ChangeForceDisplayMode() {
    using enum AnomalyDisplayType;
    // Cycles from All to Infrared to Thermography and back. A value outside these three stays as
    // it is, and no change is announced.
    AnomalyDisplayType& mode = Flags().ForceDisplayMode;
    if (mode == All) {
        mode = Infrared;
        _forceDisplayModeState = "赤外線";
    } else if (mode == Infrared) {
        mode = Thermography;
        _forceDisplayModeState = "サーモグラフィー";
    } else if (mode == Thermography) {
        mode = All;
        _forceDisplayModeState = "自動";
    } else {
        return;
    }
    OnPropertyChanged("ForceDisplayModeState");
}

void DebugOptions::SetLanguageIndex(int index) {
    const auto& languages = LocalizationManager::SupportedTypes;
    // This only chooses; the language changes when ChangeLanguage passes _languageType on. The
    // index goes round the supported list, so -1 gives the last.
    _languageIndex = Wrap(index, static_cast<int>(languages.size()));
    _languageType = languages[static_cast<size_t>(_languageIndex)];
    _languageText = LocalizationManager::ConvertLanguageName(_languageType);
    OnPropertyChanged("LanguageIndex");
    OnPropertyChanged("LanguageText");
}

void DebugOptions::ChangeLanguage() {
    if (!LocalizationManager::Instance().IsLoaded() || !OptionManager::Instance().IsSetupComplete()) {
        return Logger.Warning("言語の変更: テキストか設定がまだ読み込まれていません");
    }
    OptionManager::Instance().OnlySaveApplyLanguageType(_languageType);
    // Layouts are rebuilt after the language is set, since texts of another length need other
    // sizes.
    RebuildAllCanvases();
}

void DebugOptions::RebuildAllCanvases() {
    LayoutScheduler::Instance().Invalidate();
    LayoutScheduler::Instance().Flush();
    for (const Ref<Canvas>& canvas : FindComponents<Canvas>()) {
        // Inactive canvases are passed over, as are those without a RectTransform.
        if (!canvas->Owner()->IsActiveInHierarchy()) continue;
        if (const auto area = canvas->Owner()->GetComponent<RectTransform>()) area->RebuildLayout();
    }
}

void DebugOptions::DeleteSaveData() {
    if (!IsAllowed("DeleteSaveData")) return;
    SaveFile& save = SaveFile::Instance();
    // The order matters: the emptied save is written, the options are reloaded, and only then does
    // the game restart.
    save.DeleteAll();
    save.Save();
    OptionManager::Instance().Reload();
    ChangeBootScene();
}

void DebugOptions::DeleteSaveDataKeepUserId() {
    if (!IsAllowed("DeleteSaveDataKeepUserId")) return;
    SaveFile& save = SaveFile::Instance();
    // Must be read before DeleteAll, which would take the id with it.
    const std::string userId = save.GetString(UserIdSaveKey);
    save.DeleteAll();
    // Without an id there was nothing to keep, so no empty entry is written.
    if (!userId.empty()) save.SetString(UserIdSaveKey, userId);
    save.Save();
    OptionManager::Instance().Reload();
    ChangeBootScene();
}

void DebugOptions::ChangeBootScene() {
    // Starts the reboot without waiting for it, so callers return while it may still be running.
    Utility::RebootAsync().Forget();
}

void DebugOptions::Reboot(bool) {
    ChangeBootScene();
}

// Outside a development environment this logs the action's name and refuses; callers must test the
// result before they change anything.
bool DebugOptions::IsAllowed(const char* action) {
    if (RuntimeEnvironmentResolver::IsDev()) return true;
    Logger.Warning("{}: 開発者ではないため実行しません", action);
    return false;
}

}  // namespace orvale
