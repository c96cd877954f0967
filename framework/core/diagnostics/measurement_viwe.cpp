/*
 * Copies the texts of ViewFps and the readings of NetworkManager into labels on each update.
 */
#include "framework/core/diagnostics/measurement_viwe.h"

#include "framework/core/network/network_manager.h"
#include "framework/core/text/value_text.h"

namespace orvale {

void MeasurementViwe::OnUpdate() {
    _currentFps->SetText("FPS: " + _viewFps->CurrentFps());
    _averageFps->SetText("FPS(average): " + _viewFps->AverageFps());

    const Ref<NetworkManager> network = NetworkManager::Instance();
    // Without a network manager the three network labels keep their last text; the frame rates
    // above are already written.
    if (!network) return;
    _networkConnected->SetText("Connected: " + ToText(network->IsNetworkConnected()));
    _measuredPing->SetText("MeasuredPing: " + ToText(network->MeasuredPing()));
    _confirmedPing->SetText("ConfirmedPing: " + ToText(network->ConfirmedPing()));
}

}  // namespace orvale
