/*
 * Hands the component classes of the framework to ComponentRegistry in one function, which has to
 * run before data that names them is read. The classes are template arguments, so their
 * definitions must be visible here, which is why the includes span so many folders.
 */
#include "framework/core/components.h"

#include "engine/scene/component_registry.h"
#include "framework/core/ads/ads_manager.h"
#include "framework/core/analytics/analytics_app.h"
#include "framework/core/analytics/analytics_manager.h"
#include "framework/core/diagnostics/measurement_viwe.h"
#include "framework/core/diagnostics/view_fps.h"
#include "framework/core/input/click_event_manager.h"
#include "framework/core/input/key_event_manager.h"
#include "framework/core/lifecycle/app_lifecycle_handler.h"
#include "framework/core/network/network_manager.h"
#include "framework/core/popups/disconnected_popup_controller.h"
#include "framework/core/popups/popup_manager.h"
#include "framework/core/progression/inventory_manager.h"
#include "framework/core/scenes/transition.h"
#include "framework/core/screen/banner_size_fitter.h"
#include "framework/core/screen/camera_size_adjuster.h"
#include "framework/core/screen/safe_area_adjusters.h"
#include "framework/core/screen/screen_tint.h"
#include "framework/core/tasks/frame_delay_helper.h"
#include "framework/core/tools/collider_group.h"

namespace orvale {

// Nothing here discovers classes by itself: a new component needs its header above and its name in
// one of these lists. Some names, such as FadeImageEx, BasePopupController and ColliderInfo, have
// no header of their own among the includes and arrive through another one, so check for them
// before removing an include.
void RegisterCoreComponents() {
    ComponentRegistry::Add<AppLifecycleHandler, AnalyticsApp, AnalyticsManager, Transition, FadeImageEx>();
    ComponentRegistry::Add<PopupManager, BasePopupController, DisconnectedPopupController>();
    ComponentRegistry::Add<AdsManager, InventoryManager, FrameDelayHelper>();
    ComponentRegistry::Add<KeyEventManager, NetworkManager, ViewFps, ColliderGroup, ColliderInfo>();
    ComponentRegistry::Add<CameraSizeAdjuster, ScreenTint>();
    ComponentRegistry::Add<ClickEventManager, MeasurementViwe>();
    ComponentRegistry::Add<SafeAreaAdjusterForOneSide, SafeAreaAdjusterForPanel, OverlaySafeArea, BannerSizeFitter>();
}

}  // namespace orvale
