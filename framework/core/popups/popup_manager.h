#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/tasks/task.h"
#include "framework/core/managers/singleton_component.h"
#include "framework/core/popups/popup_data.h"

namespace orvale {

/// A scene's stack of popups over a backdrop. Only the topmost takes input. One that is closing still counts as open.
class PopupManager : public SingletonComponent<PopupManager> {
public:
    using Showing = std::shared_ptr<PopupData>;

    static constexpr std::string_view MouldPath = "Assets/Mould/UI/Popup";

    /// The popup appears once its template has loaded. A key that is in use logs a warning and shows nothing.
    /// One that cannot be loaded or set up is an error in the log that names its key, and leaves the screen as it was.
    void ShowPopup(PopupRequest request);
    void ShowPopup(std::string name, std::string key = "", PopupOption popupOption = {},
                   std::shared_ptr<PopupReceptionDataBase> receptionData = {},
                   PopupRequest::CompleteAction completeAction = {});

    /// Ends after the popup's close action, or as soon as it turns out that the popup will not be shown.
    /// Cancelled when the scene goes first.
    Task<> ShowPopupAndWaitCloseAsync(PopupRequest request);
    Task<> ShowPopupAndWaitCloseAsync(std::string name, std::string key = "", PopupOption option = {},
                                      std::shared_ptr<PopupReceptionDataBase> receptionData = {},
                                      PopupRequest::CompleteAction completeAction = {});

    /// These three name a popup by its key, its object or its showing. Hiding one that is not open does nothing.
    void HidePopup(const auto& which) { HideAsync(Find(which)).Forget(); }
    bool IsPopupShowing(const auto& which) const { return Find(which) != nullptr; }
    bool IsTopmostPopup(const auto& which) const { return IsAnyShowing() && Find(which) == _popupStack.back(); }

    bool IsAnyShowing() const { return !_popupStack.empty(); }

    /// The bottom one first.
    const std::vector<Showing>& Stack() const { return _popupStack; }

private:
    bool IsDontDestroy() const override { return false; }
    void Initialize() override;
    void OnDestroy() override;

    Showing Find(std::string_view key) const;
    Showing Find(const Ref<SceneObject>& popup) const;
    Showing Find(const Showing& popupData) const;

    Task<bool> ShowAsync(PopupRequest request);
    bool IsKeyFree(const std::string& key) const;
    void Push(const Showing& showing);
    Task<> HideAsync(Showing showing);
    void Remove(const Showing& showing);
    Task<> ReconfigureAsync(std::function<void()> action);
    void RevealTopmost();

    Ref<SceneObject> _view;
    Ref<SceneObject> _containerStretch;
    Ref<SceneObject> _container;
    bool _isAttachSafeAreaAdjuster = false;

    std::vector<Showing> _popupStack;

    ORVALE_FIELDS(PopupManager, SingletonComponent, _view, _containerStretch, _container, _isAttachSafeAreaAdjuster)
};

}  // namespace orvale
