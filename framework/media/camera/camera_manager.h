#pragma once

#include <map>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/render/camera.h"
#include "framework/core/input/main_camera_source.h"
#include "framework/core/managers/singleton_component.h"
#include "framework/media/camera/base_camera_component.h"

namespace orvale {

/// Knows a scene's cameras and their components by tag, and keeps the main camera's overlay stack.
/// A tag may be short: "UI" stands for "UICamera".
class CameraManager final : public SingletonComponent<CameraManager>, public MainCameraSource {
public:
    using Components = std::vector<Ref<BaseCameraComponent>>;

    static constexpr std::string_view MainCameraTag = "MainCamera";

    static std::string GetCameraTag(std::string_view tag);

    Ref<Camera> MainCamera() const override { return _mainCamera; }

    /// Under its object's tag as it stands, in place of any earlier one.
    void AddCamera(const Ref<Camera>& camera);

    /// A miss is logged.
    Ref<Camera> GetCamera(std::string_view tag) const;
    void RemoveCamera(std::string_view tag);

    /// Moves the camera to `index` of the overlay stack, or to its end when there is no such place.
    void AddStack(std::string_view tag, int index = -1);
    void RemoveStack(std::string_view tag);

    /// A camera keeps one component of each class.
    void AddCameraComponent(std::string_view tag, const Ref<BaseCameraComponent>& component);
    void AddCameraComponents(std::string_view tag, const Components& components);

    template <class T>
    Ref<T> GetCameraComponent(std::string_view tag) const {
        for (const Ref<BaseCameraComponent>& component : ComponentsOf(tag)) {
            if (const Ref<T> found = component.As<T>()) return found;
        }
        return nullptr;
    }

    void RemoveCameraComponent(std::string_view tag, const std::type_info& type);
    void RemoveCameraComponents(std::string_view tag, const Components& components);

    template <class T>
    void RemoveCameraComponent(std::string_view tag) {
        if (const Ref<T> component = GetCameraComponent<T>(tag)) RemoveCameraComponents(tag, {component});
    }

private:
    bool IsDontDestroy() const override { return false; }
    void Initialize() override;

    Components ComponentsOf(std::string_view tag) const;

    /// Takes the camera out of the stack and gives it.
    Ref<Camera> Unstack(std::string_view tag);

    Ref<Camera> _mainCamera;
    std::map<std::string, Ref<Camera>> _otherCameras;
    std::map<std::string, Components> _cameraComponents;

    ORVALE_FIELDS(CameraManager, Component, _mainCamera)
};

}  // namespace orvale
