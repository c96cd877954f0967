#pragma once

#include <string>

#include "engine/ui/pointer/handlers.h"
#include "framework/core/managers/custom_component.h"
#include "framework/presentation/text/text_controller_base.h"

namespace orvale {

/// Opens the web address of the link that is clicked in a text, which must be a raycast target.
class TextLinkOpener final : public CustomComponent, public PointerHandler {
public:
    void OnPointerDown(const PointerEvent& event) override { _pointerDownPos = event.position; }
    void OnPointerClick(const PointerEvent& event) override;

private:
    Ref<TextControllerBase> _textController;

    /// A click further than this from its press was a drag; 0 for no such test.
    float _dragThreshold = 0;
    Vector2 _pointerDownPos{0};

    ORVALE_FIELDS(TextLinkOpener, CustomComponent, _textController, _dragThreshold)
};

}  // namespace orvale
