/*
 * Adds the UI component types to the component registry and connects canvases to the pointer
 * events through a function pointer, so that `Canvas` need not know `UiEvents`.
 */
#include "engine/ui/components.h"

#include "engine/scene/component_registry.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/scrollbar.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/polyline.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/layout/grid_layout.h"
#include "engine/ui/layout/linear_layout.h"
#include "engine/ui/mask.h"
#include "engine/ui/pointer/ui_events.h"
#include "engine/ui/size_fitter.h"

namespace orvale {

void RegisterUiComponents() {
    // `Canvas::OnCreate` skips a null hook without complaint, so this must run before the first
    // canvas is made.
    Canvas::startsWithCanvas = [] { UiEvents::Instance(); };
    ComponentRegistry::Add<RectTransform, Canvas, CanvasGroup, Mask, Image, Text, Polyline>();
    ComponentRegistry::Add<HorizontalLayout, VerticalLayout, GridLayout, LayoutElement, SizeFitter>();
    ComponentRegistry::Add<Dropdown, InputField, ScrollView, Scrollbar, Slider, Toggle, ToggleGroup>();
}

}  // namespace orvale
