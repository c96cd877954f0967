#pragma once

#include "framework/core/popups/popup_data.h"
#include "framework/presentation/controls/button_ex.h"
#include "game/home/library/anomaly_library_popup.h"
#include "game/home/progress/stage_progress.h"
#include "game/home/selection/stage_toggle_entry.h"

namespace orvale {

/// What a stage selection says about its selection, and the ways from there to the library and the menu.
class StageInfoPanel final : public Component {
public:
    static constexpr float LockedMessageSeconds = 0.8f;

    void Setup();

    /// Describes the site: in columns for Japanese and Chinese, otherwise in lines.
    void ShowSite(const Ref<StageToggleEntry>& entry);

    /// Counts what has been reported at that difficulty of the site shown. A stage that was never played has no count,
    /// and no library.
    void UpdateCountText(const StageProgress& progress, int64_t difficultyLevel);

    /// To be called after a change of language.
    void LayOutDescription();

    /// Does nothing while the message is already showing, or without one.
    Task<> ShowLockedStageMessage();

private:
    void OnOpenLibrary();
    void OnOpenMenu();
    void ShowInPlaceOfContainer(PopupRequest request);

    /// Optional; hidden while the menu or the library is open.
    Ref<SceneObject> _containerObject;
    Ref<ButtonEx> _menuButton;
    bool _isMulti = false;
    Ref<SceneObject> _stageInfoCountObject;
    Ref<ButtonEx> _stageInfoCountLibraryButton;
    Ref<TextController> _stageInfoCountTextController;
    Ref<TextController> _stageInfoMessageJaTextController;
    Ref<TextController> _stageInfoMessageEnTextController;
    Ref<SceneObject> _messageObject;
    Ref<TextController> _messageTextController;

    Ref<StageToggleEntry> _entry;
    std::shared_ptr<AnomalyLibraryPopupReceptionData> _library;

    ORVALE_FIELDS(StageInfoPanel, Component, _containerObject, _menuButton, _isMulti, _stageInfoCountObject,
                  _stageInfoCountLibraryButton, _stageInfoCountTextController, _stageInfoMessageJaTextController,
                  _stageInfoMessageEnTextController, _messageObject, _messageTextController)
};

}  // namespace orvale
