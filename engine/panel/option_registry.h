#pragma once

#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/service.h"

namespace orvale {

/// What a panel shows of a value, and what it hands back when the value is edited.
using OptionValue = std::variant<bool, int, std::string>;

/// One line of an option container: a value that is shown and perhaps edited, or an action behind a button.
struct OptionEntry {
    struct Value {
        std::function<OptionValue()> get;

        /// Empty for a value that is only shown.
        std::function<void(const OptionValue&)> set;

        /// For a number: how far one press of its step buttons moves it.
        int increment = 1;
    };
    using Action = std::function<void()>;

    /// Categories are shown in the order of their texts, each without the digits and the "_" that lead it, and the
    /// entries of one category by `priority`.
    std::string category;
    std::string label;
    int priority = 0;

    /// What the container raises when the value changes; unique within it.
    std::string name;
    std::variant<Value, Action> kind;
};

/// Something that a panel lists. It says which value has changed by raising its name, and the panel then reads that
/// entry again; a value that is never raised is read again only after the panel itself has set it.
class OptionContainer {
public:
    virtual ~OptionContainer() = default;

    /// Read once, when the container is added.
    virtual std::vector<OptionEntry> Entries() = 0;

    Event<const std::string&> PropertyChanged;
};

/// The containers that the panel shows, in the order they were added. They are added once, at load time.
class OptionRegistry {
public:
    static OptionRegistry& Instance() { return Service<OptionRegistry>(); }

    void AddOptionContainer(std::shared_ptr<OptionContainer> container);
    const std::vector<std::shared_ptr<OptionContainer>>& Containers() const { return _containers; }

    /// Raised with each container added.
    Event<const std::shared_ptr<OptionContainer>&> OnAdded;

private:
    std::vector<std::shared_ptr<OptionContainer>> _containers;
};

}  // namespace orvale
