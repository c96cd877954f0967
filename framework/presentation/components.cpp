/*
 * Adds the presentation layer's components to the component registry, one call for each group of
 * related classes.
 */
#include "framework/presentation/components.h"

#include "engine/scene/component_registry.h"
#include "framework/presentation/color/color_interlocking.h"
#include "framework/presentation/controls/button_ex.h"
#include "framework/presentation/controls/check_box_button.h"
#include "framework/presentation/controls/dropdown_ex.h"
#include "framework/presentation/controls/slider_ex.h"
#include "framework/presentation/controls/ui_color_follower.h"
#include "framework/presentation/pages/page_selector.h"
#include "framework/presentation/pages/page_snap_scroll.h"
#include "framework/presentation/popups/app_version_update_popup_controller.h"
#include "framework/presentation/splash/splash_controller.h"
#include "framework/presentation/splash/splash_fade_element.h"
#include "framework/presentation/text/text_controller.h"
#include "framework/presentation/text/text_link_opener.h"

namespace orvale {

// A new component of this layer needs its header included above and its class named in one of
// these lists to be registered by this call. The grouping follows the folders of the headers.
void RegisterPresentationComponents() {
    ComponentRegistry::Add<TextController, TextLinkOpener>();
    // Only the two concrete classes are listed. Their base ColorInterlocking leaves Target pure
    // virtual, so no instance of it can be made.
    ComponentRegistry::Add<ColorInterlockingImage, ColorInterlockingText>();
    ComponentRegistry::Add<ButtonEx, CheckBoxButton, DropdownEx, SliderEx, UIColorFollower>();
    ComponentRegistry::Add<PageSelector, PageSnapScroll>();
    ComponentRegistry::Add<SplashController, SplashFadeElement>();
    ComponentRegistry::Add<AppVersionUpdatePopupController>();
}

}  // namespace orvale
