#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/tasks/task.h"
#include "framework/core/managers/singleton_component.h"
#include "game/effects/notice/notice_config.h"
#include "game/effects/notice/notice_data.h"

namespace orvale {

/// Shows a scene's notices: small messages that come and go by themselves, take no input and pause nothing.
/// Every call shows one more; nothing is queued or replaced.
class NoticeManager final : public SingletonComponent<NoticeManager> {
public:
    /// A notice that cannot be shown is a warning.
    void ShowNotice(const std::string& key, std::shared_ptr<NoticeReceptionDataBase> receptionData = {});

    /// A notice that is closing no longer counts.
    bool IsAnyShowing() const { return !_noticeList.empty(); }

    /// For a notice's controller: closes it, once, and destroys it after its animation.
    Task<> Hide(NoticeDataPtr noticeData);

private:
    bool IsDontDestroy() const override { return false; }
    void OnDestroy() override;

    Task<> LoadAndOpen(NoticeEntry entry, std::shared_ptr<NoticeReceptionDataBase> receptionData);
    void Open(const std::string& key, const Mould& mould, std::shared_ptr<NoticeReceptionDataBase> receptionData);

    Asset<SO_NoticeConfig> _config;

    /// Active while there is a notice to see.
    Ref<SceneObject> _view;
    Ref<SceneObject> _container;

    std::vector<NoticeDataPtr> _noticeList;
    int _closingCount = 0;

    ORVALE_FIELDS(NoticeManager, SingletonComponent<NoticeManager>, _config, _view, _container)
};

}  // namespace orvale
