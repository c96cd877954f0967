#pragma once

#include "framework/core/popups/popup_data.h"

namespace orvale {

/// For the popup "EosLoginPopup", which closes by itself once the player is signed in.
struct EosLoginPopupReceptionData : PopupReceptionDataBase {
    /// The role that the player has chosen. The popup is the same for both.
    bool isHost = false;
};

}  // namespace orvale
