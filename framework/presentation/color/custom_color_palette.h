#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/base/event.h"
#include "engine/data/codec.h"
#include "framework/presentation/color/palette_entries.h"

namespace orvale {

/// Colours by name: `CustomColorPalette::White`.
namespace CustomColorPalette {
#define ORVALE_CONSTANT(name, red, green, blue) inline constexpr Color name{red, green, blue};
ORVALE_PALETTE_ENTRIES(ORVALE_CONSTANT)
#undef ORVALE_CONSTANT
}  // namespace CustomColorPalette

/// The same names, for settings and components to store.
enum class CustomColorPaletteType : int32_t {
#define ORVALE_ENUMERATOR(name, ...) name,
    ORVALE_PALETTE_ENTRIES(ORVALE_ENUMERATOR)
#undef ORVALE_ENUMERATOR
};

template <>
struct Codec<CustomColorPaletteType> {
    static void Read(const DataNode& node, CustomColorPaletteType& type) {
        type = CustomColorPaletteType{node.As<int32_t>()};
    }
};

namespace CustomColorPaletteTypeEx {

/// Its override if it has one. A value that has no name goes by its number, and is otherwise white.
Color ToColor(CustomColorPaletteType type);

}  // namespace CustomColorPaletteTypeEx

/// Gives names of the palette other colours for the rest of the run, as far as `ToColor` is concerned.
namespace CustomColorPaletteOverride {

bool HasAny();
std::optional<Color> TryGet(const std::string& name);
void Set(const std::string& name, Color color);
void Clear(const std::string& name);
void ClearAll();

/// Raised only by a call that changes something.
Event<>& OnChanged();

}  // namespace CustomColorPaletteOverride

}  // namespace orvale
