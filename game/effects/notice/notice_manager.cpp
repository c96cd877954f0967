/*
 * Opens notices by key and removes them again. `ShowNotice` finds the entry and goes to `Open`,
 * directly with a prefab or through `LoadAndOpen` with an address. `Hide` takes the notice off the
 * list, has its controller play the closing, and destroys the object afterwards. The list and
 * `_closingCount` together decide when the view can be switched off.
 */
#include "game/effects/notice/notice_manager.h"

#include "engine/tasks/wait.h"
#include "framework/core/assets/addressable_manager.h"
#include "framework/core/log/custom_logger.h"
#include "framework/core/objects/scene_object_ex.h"
#include "game/effects/notice/notice_controller_base.h"

namespace orvale {
namespace {

void Warn(const std::string& message) {
    CustomLogger::Warning("UI", "NoticeManager", message);
}

}  // namespace

void NoticeManager::ShowNotice(const std::string& key, std::shared_ptr<NoticeReceptionDataBase> receptionData) {
    const NoticeEntry* entry = _config->GetEntry(key);
    if (!entry) return;
    if (entry->loadType == NoticeLoadType::Address) return LoadAndOpen(*entry, std::move(receptionData)).Forget();
    if (!entry->prefab) return Warn("Notice prefab for key '" + key + "' is null.");
    Open(key, *entry->prefab, std::move(receptionData));
}

// The entry is a copy, so it stays valid while the load is awaited, whatever becomes of the
// caller's.
Task<> NoticeManager::LoadAndOpen(NoticeEntry entry, std::shared_ptr<NoticeReceptionDataBase> receptionData) {
    if (entry.address.empty()) co_return Warn("Notice address for key '" + entry.key + "' is empty.");

    const Asset<Mould> mould = co_await AddressableManager::Instance().LoadAssetAsync<Mould>(entry.address);
    if (!mould) co_return Warn("Failed to load notice prefab from address '" + entry.address + "'.");
    // The manager may be destroyed during the load, and its container with it.
    if (!IsDestroyed()) Open(entry.key, *mould, std::move(receptionData));
}

void NoticeManager::Open(const std::string& key, const Mould& mould,
                         std::shared_ptr<NoticeReceptionDataBase> receptionData) {
    const Ref<SceneObject> notice = mould.Instantiate(_container);
    notice->name = key;

    const auto controller = notice->GetComponent<NoticeControllerBase>();
    if (!controller) {
        Warn("Notice prefab '" + key + "' does not have NoticeControllerBase.");
        return notice->Destroy();
    }

    // Listed before `Initialize`, because `Setup` or the first `OnUpdateNotice` may already call
    // `CloseNotice`, and `Hide` ignores data that is not in the list.
    _noticeList.push_back(std::make_shared<NoticeData>(key, notice, controller, std::move(receptionData)));
    SetActiveSafe(_view, true);
    controller->Initialize(_noticeList.back());
}

Task<> NoticeManager::Hide(NoticeDataPtr noticeData) {
    // Compares pointers, so two notices with the same key stay apart. A second call for the same
    // notice erases nothing and returns, which keeps `OnClose` to one call.
    if (std::erase(_noticeList, noticeData) == 0) co_return;

    const Ref<NoticeControllerBase> controller = noticeData->noticeController;
    controller->ExecuteClose();

    // A closing notice has left the list but can still be seen. If the last two close together,
    // the list is empty and the count 2; the first to finish leaves 1 and the view stays on, the
    // second leaves 0 and switches it off.
    ++_closingCount;
    // The controller can be destroyed before its animation ends; the wait ends then too.
    co_await WaitUntil([controller] { return !controller || controller->IsAnimationCompleted(); });
    --_closingCount;

    if (noticeData->notice) noticeData->notice->Destroy();
    if (_noticeList.empty() && _closingCount == 0) SetActiveSafe(_view, false);
}

void NoticeManager::OnDestroy() {
    SingletonComponent::OnDestroy();
    for (; !_noticeList.empty(); _noticeList.pop_back()) {
        if (const Ref<SceneObject>& notice = _noticeList.back()->notice) notice->Destroy();
    }
    SetActiveSafe(_view, false);
}

}  // namespace orvale
