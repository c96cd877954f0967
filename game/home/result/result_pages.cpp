/*
 * Gives the success page the dawn chimes and the failure page its single sound.
 */
#include "game/home/result/result_pages.h"

namespace orvale {

Task<> ResultSuccessController::PlaySeAsync() {
    return PlayDawnChimesAsync();
}

Task<> ResultFailureController::PlaySeAsync() {
    return PlayFailureSoundAsync();
}

}  // namespace orvale
