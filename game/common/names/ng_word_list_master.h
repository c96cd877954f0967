#pragma once

#include <string>
#include <string_view>

#include "game/common/stages/master_table.h"

namespace orvale {

enum class NgWordMatchType : int32_t { Contains, Exact, StartsWith, EndsWith };
BOOST_DESCRIBE_ENUM(NgWordMatchType, Contains, Exact, StartsWith, EndsWith)

struct NgWordListEntry : IMasterEntry {
    std::string ToString() const override;

    int64_t Id = 0;
    std::string Word;
    NgWordMatchType MatchType = NgWordMatchType::Contains;

    ORVALE_RECORD(NgWordListEntry, Id, Word, MatchType)
};

using NgWordListContainer = MasterContainer<NgWordListEntry>;

/// The words that a player's name may not hold, however they are disguised.
class NgWordListMaster : public MasterTable<NgWordListEntry> {
public:
    /// A word this short must also be in the name as it is spelt, so that collapsing repeats cannot conjure it up.
    static constexpr size_t ShortWordMaxLength = 3;

    using MasterTable::MasterTable;

    bool IsValidName(std::string_view name) const { return !ContainsNgWord(name); }
    bool ContainsNgWord(std::string_view name) const;
};

}  // namespace orvale
