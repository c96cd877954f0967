#pragma once

#include <cstdint>
#include <stdexcept>

#include "engine/base/enum_names.h"

namespace orvale {

enum class ButtonMode : int32_t { Click, PointerDown, PointerUp, PointerEnter, PointerExit };
BOOST_DESCRIBE_ENUM(ButtonMode, Click, PointerDown, PointerUp, PointerEnter, PointerExit)

/// Raised by asking a control for an event by a mode that it does not offer.
class UnsupportedButtonMode : public std::out_of_range {
public:
    explicit UnsupportedButtonMode(ButtonMode mode)
        : std::out_of_range("buttonMode is out of range: " + EnumName(mode)) {}
};

}  // namespace orvale
