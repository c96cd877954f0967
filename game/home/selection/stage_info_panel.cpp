/*
 * Presents the selected site's description and report count, and opens the library and menu
 * popups. ShowSite stores the entry that the other methods read, so it must come before
 * UpdateCountText, which also builds the data that OnOpenLibrary passes on. Both popups go through
 * ShowInPlaceOfContainer, which swaps them with the container and lays the description out again
 * afterwards.
 */
#include "game/home/selection/stage_info_panel.h"

#include "engine/tasks/wait.h"
#include "framework/core/objects/scene_object_ex.h"
#include "framework/core/popups/popup_manager.h"
#include "framework/presentation/controls/button_ex_func.h"
#include "framework/presentation/localization/localization_manager.h"
#include "game/common/master_manager.h"
#include "game/home/library/anomaly_place_view_popup_controller.h"
#include "game/home/menu/home_menu_popup.h"

namespace orvale {
namespace {

/// In a column these sit at the top right of their square.
constexpr std::pair<const char*, const char*> ColumnPunctuation[] = {{"、", "︑"}, {"。", "︒"}, {"，", "︐"}};

bool IsWrittenVertically(LanguageType language) {
    return language == LanguageType::Ja || language == LanguageType::ZhHans || language == LanguageType::ZhHant;
}

auto ReadLibrary(const StageListEntry& site, int64_t difficultyLevel, std::vector<int> reportedIds) {
    const auto library = std::make_shared<AnomalyLibraryPopupReceptionData>();
    library->groupId = site.GroupId;
    library->difficultyLevel = difficultyLevel;
    library->stageNameId = site.NameId;
    // Counted before the next line moves the ids away.
    library->anomalyCount = static_cast<int>(reportedIds.size());
    library->anomalyList = std::move(reportedIds);

    const StageAnomalyListMaster& anomalies = *MasterManager::Instance().StageAnomalyListMasterList().at(site.GroupId);
    const auto totals = anomalies.GetTotalCountByDifficulty();
    // Guards the rbegin() calls below, which need at least one entry; the maxima then keep their
    // defaults.
    if (totals.empty()) return library;
    const auto total = totals.find(static_cast<int>(difficultyLevel));
    // A difficulty without a total of its own takes the last entry's: with totals for 1 and 2
    // only, difficulty 3 gets that of 2.
    library->maxAnomalyCount = total != totals.end() ? total->second : totals.rbegin()->second;
    // Unlike the count, this list is not narrowed to the chosen difficulty; it is the last entry's
    // whole set.
    const auto everything = anomalies.GetUniqueAnomalyIdAndDifficultyByDifficulty().rbegin()->second;
    library->maxAnomalyList.assign(everything.begin(), everything.end());
    return library;
}

}  // namespace

void StageInfoPanel::Setup() {
    _stageInfoCountObject->SetActive(false);
    SetActiveSafe(_messageObject, false);
    // Registered on the vertical text alone, so descriptions written in lines keep their ordinary
    // marks.
    for (const auto& [inLine, inColumn] : ColumnPunctuation)
        _stageInfoMessageJaTextController->SetReplacement(inLine, inColumn);
    ButtonExFunc::ObservePointerUpAddTo(_menuButton, [this] { OnOpenMenu(); }, this);
    ButtonExFunc::ObservePointerUpAddTo(_stageInfoCountLibraryButton, [this] { OnOpenLibrary(); }, this);
}

void StageInfoPanel::ShowSite(const Ref<StageToggleEntry>& entry) {
    _entry = entry;
    LayOutDescription();
}

void StageInfoPanel::UpdateCountText(const StageProgress& progress, int64_t difficultyLevel) {
    const int64_t stageId = StageProgress::StageId(_entry->Site().GroupId, difficultyLevel);
    // A null library does two jobs: it hides the count here and makes OnOpenLibrary do nothing.
    _library = progress.IsPlayed(stageId) ? ReadLibrary(_entry->Site(), difficultyLevel, progress.ReportedIds(stageId))
                                          : nullptr;
    _stageInfoCountObject->SetActive(_library != nullptr);
    if (!_library) return;
    AnomalyLibraryPopup::ShowCount(*_stageInfoCountTextController, _library->anomalyCount, _library->maxAnomalyCount);
}

void StageInfoPanel::LayOutDescription() {
    const LanguageType language = LocalizationManager::Instance().CurrentLanguage;
    // Without a site or with an unsupported language, the text and the active objects stay as they
    // were.
    if (!_entry || !LocalizationManager::IsSupportedLanguage(language)) return;

    const bool isVertical = IsWrittenVertically(language);
    // Exactly one of the two text objects is active, so switching language also hides the
    // description in the other layout.
    _stageInfoMessageJaTextController->Owner()->SetActive(isVertical);
    _stageInfoMessageEnTextController->Owner()->SetActive(!isVertical);
    const auto& text = isVertical ? _stageInfoMessageJaTextController : _stageInfoMessageEnTextController;
    text->SetText(TextId(_entry->Site().DescriptionId));
    if (!isVertical) return;
    // The rotation and spacing come from the entry, so each site can adjust its own columns.
    const TextVerticalOption& option = _entry->textVerticalOption;
    TextControllerEx::ConvertToVertical2LinesText(text, option.rotate, option.lineSpace, option.newlineSpace);
}

Task<> StageInfoPanel::ShowLockedStageMessage() {
    // The active state is the guard: a second call within the 0.8 seconds returns at once and does
    // not lengthen the display.
    if (!_messageObject || !_messageTextController || _messageObject->IsActiveSelf()) co_return;
    _messageTextController->SetText(31008_text);
    _messageObject->SetActive(true);
    co_await Delay(LockedMessageSeconds, DestroyToken());
    _messageObject->SetActive(false);
}

void StageInfoPanel::OnOpenLibrary() {
    if (!_library) return;
    ShowInPlaceOfContainer({.name = "AnomalyLibraryPopup",
                            .key = "HomeAnomalyLibraryPopup",
                            .receptionData = _library,
                            .path = LibraryPopupFolder});
}

void StageInfoPanel::OnOpenMenu() {
    const auto menu = std::make_shared<HomeMenuPopupReceptionData>();
    menu->isMulti = _isMulti;
    // Applying menu settings may change the language, which decides both the text and its
    // direction.
    menu->onApplyAction = [this] { LayOutDescription(); };
    ShowInPlaceOfContainer({.name = "HomeMenuPopup", .key = "HomeHomeMenuPopup", .receptionData = menu});
}

void StageInfoPanel::ShowInPlaceOfContainer(PopupRequest request) {
    // Hidden in the callback and not right away, so the container stays visible until the popup
    // manager calls back.
    request.completeAction = [this](const auto& /*popup*/) { SetActiveSafe(_containerObject, false); };
    // Set after the caller has built its request, so both popups get the same options whatever the
    // request held.
    request.popupOption.isStretch = request.popupOption.isReconfiguration = true;
    request.popupOption.reconfigurationAction = [this] {
        SetActiveSafe(_containerObject, true);
        // The language changes without any apply.
        LayOutDescription();
    };
    PopupManager::Instance()->ShowPopup(std::move(request));
}

}  // namespace orvale
