/*
 * Holds a palette as two flat lists, with each entry pointing to its group by name rather than by
 * index, so reordering the groups leaves entries intact but renaming one means changing its
 * entries too.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/data/fields.h"

namespace orvale {

/// A settings asset of named colours, in named groups.
class SO_CustomColorPaletteConfig {
public:
    struct Group {
        std::string name;

        ORVALE_RECORD(Group, name)
    };

    struct Entry {
        std::string name;
        Color color = Color::White;
        std::string groupName;

        ORVALE_RECORD(Entry, name, color, groupName)
    };

    const std::vector<Group>& Groups() const { return _groups; }
    const std::vector<Entry>& Entries() const { return _entries; }

private:
    std::vector<Group> _groups;
    std::vector<Entry> _entries;

    ORVALE_RECORD(SO_CustomColorPaletteConfig, _groups, _entries)
};

}  // namespace orvale
