/*
 * Resolves a palette value to a colour, looking first for an override under its name and then in a
 * constant table. Table and enum expand from the same entry list, so an enumerator's number is its
 * index in the table. The overrides and their change event live together in one shared service.
 */
#include "framework/presentation/color/custom_color_palette.h"

#include <map>

#include "engine/base/service.h"

namespace orvale {
namespace {

struct NamedColor {
    const char* name;
    Color color;
};

#define ORVALE_NAMED_COLOR(name, ...) {#name, CustomColorPalette::name},
constexpr NamedColor Palette[] = {ORVALE_PALETTE_ENTRIES(ORVALE_NAMED_COLOR)};
#undef ORVALE_NAMED_COLOR

struct Overrides {
    std::map<std::string, Color> colors;
    Event<> onChanged;
};

std::map<std::string, Color>& Overridden() {
    return Service<Overrides>().colors;
}

bool AreAlike(Color left, Color right) {
    constexpr float Tolerance = 1e-5f;
    const auto [r, g, b, a] = left - right;
    // Compares squares to avoid a root: one channel off by 0.001 gives 1e-6, far above 1e-10, and
    // so counts as a change.
    return r * r + g * g + b * b + a * a < Tolerance * Tolerance;
}

}  // namespace

Color CustomColorPaletteTypeEx::ToColor(CustomColorPaletteType type) {
    const auto number = static_cast<int32_t>(type);
    // The codec casts any stored integer to the enum, so the range must be checked before
    // indexing.
    const bool isNamed = number >= 0 && number < std::ssize(Palette);
    return CustomColorPaletteOverride::TryGet(isNamed ? Palette[number].name : std::to_string(number))
        .value_or(isNamed ? Palette[number].color : Color::White);
}

namespace CustomColorPaletteOverride {

bool HasAny() {
    return !Overridden().empty();
}

std::optional<Color> TryGet(const std::string& name) {
    const auto entry = Overridden().find(name);
    return entry == Overridden().end() ? std::nullopt : std::optional(entry->second);
}

void Set(const std::string& name, Color color) {
    const std::optional<Color> current = TryGet(name);
    if (name.empty() || (current && AreAlike(*current, color))) return;
    Overridden()[name] = color;
    // Raised after the write, so a listener that calls ToColor already gets the new colour.
    OnChanged().Raise();
}

void Clear(const std::string& name) {
    if (Overridden().erase(name) > 0) OnChanged().Raise();
}

void ClearAll() {
    if (!HasAny()) return;
    Overridden().clear();
    OnChanged().Raise();
}

Event<>& OnChanged() {
    return Service<Overrides>().onChanged;
}

}  // namespace CustomColorPaletteOverride

}  // namespace orvale
