#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"

namespace orvale {

class NoticeControllerBase;

/// The base of what a caller hands to a notice.
struct NoticeReceptionDataBase {
    virtual ~NoticeReceptionDataBase() = default;
};

/// One open notice.
struct NoticeData {
    std::string key;
    Ref<SceneObject> notice;
    Ref<NoticeControllerBase> noticeController;
    std::shared_ptr<NoticeReceptionDataBase> receptionData;
};

using NoticeDataPtr = std::shared_ptr<const NoticeData>;

}  // namespace orvale
