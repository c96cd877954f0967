#include "framework/media/camera/camera_manager.h"

#include "framework/core/log/custom_logger.h"

namespace orvale {
namespace {

void Info(std::string_view message) {
    CustomLogger::Info("FrameworkInfo", "CameraManager", message);
}

void LogMiss(std::string_view tag) {
    Info("カメラが見つかりません: " + std::string(tag));
}

const std::type_info& ClassOf(const Ref<BaseCameraComponent>& component) {
    const BaseCameraComponent* object = component.Get();
    return object ? typeid(*object) : typeid(void);
}

auto FindClass(CameraManager::Components& components, const std::type_info& type) {
    return std::ranges::find_if(components, [&](const auto& component) { return ClassOf(component) == type; });
}

}  // namespace

std::string CameraManager::GetCameraTag(std::string_view tag) {
    return std::string(tag) + (tag.ends_with("Camera") ? "" : "Camera");
}

void CameraManager::Initialize() {
    if (!_mainCamera) _mainCamera = Camera::Main();
    if (_mainCamera) AddCameraComponents(MainCameraTag, _mainCamera->Owner()->GetComponents<BaseCameraComponent>());
}

void CameraManager::AddCamera(const Ref<Camera>& camera) {
    const std::string& tag = camera->Owner()->tag;
    if (tag == MainCameraTag) return Info("メインカメラは追加できません");
    _otherCameras[tag] = camera;
}

Ref<Camera> CameraManager::GetCamera(std::string_view tag) const {
    const std::string fullTag = GetCameraTag(tag);
    if (fullTag == MainCameraTag) return _mainCamera;
    if (const auto entry = _otherCameras.find(fullTag); entry != _otherCameras.end()) return entry->second;
    LogMiss(fullTag);
    return nullptr;
}

void CameraManager::RemoveCamera(std::string_view tag) {
    _otherCameras.erase(GetCameraTag(tag));
}

void CameraManager::AddStack(std::string_view tag, int index) {
    const Ref<Camera> camera = Unstack(tag);
    if (!camera || !_mainCamera) return;
    auto& stack = _mainCamera->stack;
    stack.insert(index >= 0 && index < std::ssize(stack) ? stack.begin() + index : stack.end(), camera);
}

void CameraManager::RemoveStack(std::string_view tag) {
    Unstack(tag);
}

Ref<Camera> CameraManager::Unstack(std::string_view tag) {
    const Ref<Camera> camera = GetCamera(tag);
    if (!camera) LogMiss(tag);
    if (camera && _mainCamera) std::erase(_mainCamera->stack, camera);
    return camera;
}

void CameraManager::AddCameraComponent(std::string_view tag, const Ref<BaseCameraComponent>& component) {
    Components& known = _cameraComponents[GetCameraTag(tag)];
    if (component && FindClass(known, ClassOf(component)) == known.end()) known.push_back(component);
}

void CameraManager::AddCameraComponents(std::string_view tag, const Components& components) {
    for (const auto& component : components) AddCameraComponent(tag, component);
}

void CameraManager::RemoveCameraComponent(std::string_view tag, const std::type_info& type) {
    Components& known = _cameraComponents[GetCameraTag(tag)];
    if (const auto component = FindClass(known, type); component != known.end()) known.erase(component);
}

void CameraManager::RemoveCameraComponents(std::string_view tag, const Components& components) {
    for (const auto& component : components) RemoveCameraComponent(tag, ClassOf(component));
}

CameraManager::Components CameraManager::ComponentsOf(std::string_view tag) const {
    const auto entry = _cameraComponents.find(GetCameraTag(tag));
    return entry == _cameraComponents.end() ? Components() : entry->second;
}

}  // namespace orvale
