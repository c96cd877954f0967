#pragma once

#include "engine/base/ref.h"
#include "engine/base/service.h"
#include "game/anomaly/context/anomaly_links.h"
#include "game/anomaly/context/in_game_ui_handler.h"
#include "game/anomaly/context/shift_time.h"

namespace orvale {

/// How the parts of the running shift reach each other, and the two flags that end it early.
/// The scene entry clears the flags and fills the links as a shift begins.
struct InGameContext {
    static InGameContext& Instance() { return Service<InGameContext>(); }

    /// An anomaly has been left in view past its time limit, so the shift is lost.
    bool IsAnomalyTimeLimit = false;

    /// The shift was given up, and saves nothing.
    bool IsRetire = false;

    Ref<IAnomalyReporter> AnomalyReporter;
    Ref<IInGameUIHandler> UIHandler;
    Ref<IAnomalySelector> AnomalySelector;

    /// Empty in solo play.
    Ref<IMultiAnomalySync> MultiSync;

    /// Leaves the flags as they are.
    void ClearHandlers() {
        AnomalyReporter = nullptr;
        UIHandler = nullptr;
        AnomalySelector = nullptr;
        MultiSync = nullptr;
    }

    bool IsInfraredMode() const { return UIHandler->IsDisplayMode(AnomalyDisplayType::Infrared); }
    bool IsThermographyMode() const { return UIHandler->IsDisplayMode(AnomalyDisplayType::Thermography); }
};

}  // namespace orvale
