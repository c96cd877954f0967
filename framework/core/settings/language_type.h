#pragma once

#include "engine/base/enum_names.h"

namespace orvale {

/// The languages that the game can be shown in. The save keeps the number.
enum class LanguageType { Ja, En, ZhHans, ZhHant, Ko, Es, De, Fr, Ru, PtBr, Th, Idn, Be };
BOOST_DESCRIBE_ENUM(LanguageType, Ja, En, ZhHans, ZhHant, Ko, Es, De, Fr, Ru, PtBr, Th, Idn, Be)

}  // namespace orvale
