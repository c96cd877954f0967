#include "framework/media/camera/camera_register.h"

#include "framework/core/log/custom_logger.h"

namespace orvale {
namespace {

void Info(std::string_view message) {
    CustomLogger::Info("FrameworkInfo", "CameraRegister", message);
}

}  // namespace

void CameraRegister::RegisterCamera() {
    const Ref<Camera> camera = GetComponent<Camera>();
    const std::string& tag = Owner()->tag;
    if (!camera) return Info("Cameraコンポーネントが見つかりません");
    if (tag.empty()) return Info("カメラのタグが設定されていません");
    _manager = CameraManager::Instance();
    if (!_manager) return;

    _manager->AddCamera(camera);
    if (_isAddStack) {
        if (_stackIndex < -1) Info("無効なスタックインデックスです: " + std::to_string(std::exchange(_stackIndex, -1)));
        _manager->AddStack(tag, _stackIndex);
    }
    _components = Owner()->GetComponents<BaseCameraComponent>();
    _manager->AddCameraComponents(tag, _components);
}

void CameraRegister::UnregisterCamera() {
    if (!_manager) return;
    const std::string& tag = Owner()->tag;
    if (_isAddStack) _manager->RemoveStack(tag);
    _manager->RemoveCameraComponents(tag, _components);
    _manager->RemoveCamera(tag);
}

}  // namespace orvale
