/*
 * Shows and hides popups as coroutines around one shared stack. Showing checks the key, hides the
 * auto-closing popups, loads the template, pushes the new popup and then initializes it. Hiding
 * marks the popup as closing, starts its close animation, waits for the end and only then takes it
 * off the stack. Each change of the stack ends in RevealTopmost, which sets the backdrop and the
 * input from what is left, except when the manager itself is destroyed. Code after a wait must
 * allow for a stack that changed meanwhile, or a scene that ended.
 */
#include "framework/core/popups/popup_manager.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/base/finally.h"
#include "engine/scene/mould.h"
#include "engine/tasks/wait.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout_scheduler.h"
#include "framework/core/assets/addressable_manager.h"
#include "framework/core/log/custom_logger.h"
#include "framework/core/objects/identifier_helper.h"
#include "framework/core/objects/scene_object_ex.h"
#include "framework/core/popups/base_popup_controller.h"
#include "framework/core/screen/safe_area_adjusters.h"
#include "framework/core/text/string_ex.h"

namespace orvale {
namespace {

// The group sits on the popup's root, and both flags move together: a covered popup neither reacts
// nor catches raycasts.
void SetInteractive(const PopupData& showing, bool isInteractive) {
    if (!showing.popup) return;
    const auto group = GetOrAddComponent<CanvasGroup>(showing.popup);
    group->interactable = group->blocksRaycasts = isInteractive;
}

PopupManager::Showing FindIn(const std::vector<PopupManager::Showing>& stack, const auto& wanted, auto projection) {
    const auto found = std::ranges::find(stack, wanted, projection);
    return found != stack.end() ? *found : nullptr;
}

}  // namespace

void PopupManager::Initialize() {
    if (_isAttachSafeAreaAdjuster) GetOrAddComponent<SafeAreaAdjusterForPanel>(_container);
}

void PopupManager::OnDestroy() {
    SingletonComponent::OnDestroy();
    // The exchange empties the member first, so the loop runs over a list of its own and the
    // popups already count as closed. Their close actions are not run here.
    for (const Showing& showing : std::exchange(_popupStack, {})) {
        showing->ReleasePause();
        if (showing->popup) showing->popup->Destroy();
    }
    SetActiveSafe(_view, false);
}

PopupManager::Showing PopupManager::Find(std::string_view key) const {
    return FindIn(_popupStack, key, &PopupData::key);
}

PopupManager::Showing PopupManager::Find(const Ref<SceneObject>& popup) const {
    return FindIn(_popupStack, popup, &PopupData::popup);
}

// Matches the pointer itself, so a showing that has left the stack gives null even if a new popup
// has taken over its key.
PopupManager::Showing PopupManager::Find(const Showing& popupData) const {
    return FindIn(_popupStack, popupData, std::identity());
}

void PopupManager::ShowPopup(PopupRequest request) {
    ShowAsync(std::move(request)).Forget();
}

void PopupManager::ShowPopup(std::string name, std::string key, PopupOption popupOption,
                             std::shared_ptr<PopupReceptionDataBase> receptionData,
                             PopupRequest::CompleteAction completeAction) {
    ShowPopup(PopupRequest{name, key, popupOption, receptionData, completeAction});
}

Task<> PopupManager::ShowPopupAndWaitCloseAsync(PopupRequest request) {
    const CompletionSource<> closed;
    // Without this, a scene that ends while the popup is open would leave the caller waiting,
    // since no close action runs then.
    const auto sceneEnd = DestroyToken().OnCancel([closed] { closed.SetCancelled(); });
    request.popupOption.closeAction = [closed, closeAction = request.popupOption.closeAction] {
        // Guarded, so that the caller's action cannot keep the result from being set when it
        // throws.
        if (closeAction) Log::Guard(closeAction);
        closed.SetResult();
    };
    try {
        // False means that the key was in use. The close action will never run in that case, so
        // waiting for it would not end.
        if (!co_await ShowAsync(request)) co_return;
    } catch (const std::exception&) {
        co_return Log::Unhandled(std::current_exception());
    }
    co_await closed.GetTask();
}

Task<> PopupManager::ShowPopupAndWaitCloseAsync(std::string name, std::string key, PopupOption option,
                                                std::shared_ptr<PopupReceptionDataBase> receptionData,
                                                PopupRequest::CompleteAction completeAction) {
    return ShowPopupAndWaitCloseAsync(PopupRequest{name, key, option, receptionData, completeAction});
}

Task<bool> PopupManager::ShowAsync(PopupRequest request) {
    const auto showing = std::make_shared<PopupData>(PopupData{request.popupOption});
    showing->name = request.name;
    // A request for "Shop" without a key gets the key "Shop", so a second one is refused while the
    // first is open. To have both, give them different keys.
    showing->key = request.key.empty() ? request.name : request.key;
    showing->path = request.path.empty() ? MouldPath : request.path;
    showing->address =
        StringEx::JoinPath(showing->path, IdentifierHelper::CheckIdentifier(IdentifierType::Mould, request.name));
    showing->receptionData = request.receptionData;
    if (!IsKeyFree(showing->key)) co_return false;

    // Goes through a copy, topmost first, because hiding erases from the stack itself.
    for (const Showing& open : std::vector(_popupStack.rbegin(), _popupStack.rend())) {
        if (open->isAutoClose) HidePopup(open);
    }

    try {
        // Taken before the wait, as the manager may be destroyed during the load. The local token
        // can still be asked afterwards, and it must be asked before any member is used.
        const CancellationToken sceneEnd = DestroyToken();
        const auto mould = co_await AddressableManager::Instance().LoadAssetAsync<Mould>(showing->address);
        sceneEnd.ThrowIfCancelled();
        // Checked again because another request with the same key may have been pushed during the
        // load.
        if (!IsKeyFree(showing->key)) co_return false;

        showing->popup = mould->Instantiate(showing->isStretch ? _containerStretch : _container);
        showing->popup->name = showing->name;
        showing->popupController = showing->popup->GetComponent<BasePopupController>();
        // Pushed before Initialize, because ClosePopup looks the popup up in the stack and would
        // otherwise find nothing during Setup.
        Push(showing);
        try {
            showing->popupController->Initialize(showing);
        } catch (...) {
            // Its buttons may never have been bound, so nothing could close it.
            Remove(showing);
            RevealTopmost();
            throw;
        }
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("The popup '{}' could not be shown: {}", showing->key, error.what()));
    }
    if (request.completeAction) request.completeAction(showing);
    co_return true;
}

bool PopupManager::IsKeyFree(const std::string& key) const {
    if (!IsPopupShowing(key)) return true;
    Log::Warning("Popup key '" + key + "' is already in use.");
    return false;
}

void PopupManager::Push(const Showing& showing) {
    // HideAsync goes by the flag alone, so an action without it would never run.
    if (showing->reconfigurationAction && !showing->isReconfiguration) {
        CustomLogger::Warning("FrameworkWarning", "PopupManager",
                              "再構成処理を有効にするにはPopupOptionのisReconfigurationを有効にしてください。");
    }
    if (IsAnyShowing()) SetInteractive(*_popupStack.back(), false);
    _popupStack.push_back(showing);
    RevealTopmost();
}

Task<> PopupManager::HideAsync(Showing showing) {
    // Stops on a null from Find, and on a second hide while the first is still waiting, so the
    // close code and the close action run once per popup.
    if (!showing || std::exchange(showing->isClosing, true)) co_return;
    const Ref<BasePopupController> controller = showing->popupController;
    const CancellationToken sceneEnd = DestroyToken();

    // A popup whose own code fails must still go, or it would block the screen for good.
    Log::Guard([&] { controller->OnClose(); });
    // The close animation has already been started, so this time overlaps with it rather than
    // adding to it.
    if (showing->isReconfiguration) co_await ReconfigureAsync(showing->reconfigurationAction);
    // A controller that is gone counts as finished; otherwise the wait could not end.
    co_await WaitUntil([&] { return !controller || controller->IsAnimationCompleted(); }, sceneEnd);

    // Removed before the close action runs, so the key is free again and the action may show the
    // same popup anew.
    Remove(showing);
    if (showing->closeAction) Log::Guard(showing->closeAction);
    RevealTopmost();
}

void PopupManager::Remove(const Showing& showing) {
    // Erases from any place in the stack: with A, B and C open, closing B leaves A and C, and C
    // keeps the input.
    std::erase(_popupStack, showing);
    // Needed when Initialize failed, since OnClose never ran. After an ordinary close the tag is
    // already empty.
    showing->ReleasePause();
    if (showing->popup) showing->popup->Destroy();
}

Task<> PopupManager::ReconfigureAsync(std::function<void()> action) {
    const CancellationToken sceneEnd = DestroyToken();
    // The action runs after two frames, behind a layout flush, and once more a frame later. The
    // flush and the delays happen even without an action.
    co_await DelayFrames(2, sceneEnd);
    LayoutScheduler::Instance().Flush();
    if (action) Log::Guard(action);
    co_await NextFrame(sceneEnd);
    if (action) Log::Guard(action);
}

void PopupManager::RevealTopmost() {
    SetActiveSafe(_view, IsAnyShowing());
    if (IsAnyShowing()) SetInteractive(*_popupStack.back(), true);
}

}  // namespace orvale
