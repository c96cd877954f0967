#pragma once

#include <string>

#include "game/common/options/game_option.h"

namespace orvale {

/// A tab of the options screen, as far as `OptionManager::SetContent` needs to know it.
class IOptionContent {
public:
    virtual std::string ContentTag() const = 0;

protected:
    ~IOptionContent() = default;
};

/// Implemented as well by the tab that edits a group of settings.
template <class Group>
class IOptionEditor {
public:
    /// The values that the tab now shows.
    virtual Group Edited() const = 0;

protected:
    ~IOptionEditor() = default;
};

}  // namespace orvale
