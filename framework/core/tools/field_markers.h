#pragma once

#include <string>

/// Hints to an editor on how to show a listed field. They do nothing while the game runs.
namespace orvale {

struct FieldMarker {};

/// The field is shown as a button.
struct ButtonAttribute : FieldMarker {
    ButtonAttribute(std::string label, bool isNotifyDirty) : Label(std::move(label)), IsNotifyDirty(isNotifyDirty) {}

    std::string Label;

    /// Whether pressing it counts as a change to the file.
    const bool IsNotifyDirty;
};

struct LayerSelectorAttribute : FieldMarker {};
struct ReadOnlyAttribute : FieldMarker {};
struct TagSelectorAttribute : FieldMarker {};

}  // namespace orvale
