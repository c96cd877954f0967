#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/data/fields.h"
#include "engine/tasks/task.h"
#include "framework/core/settings/language_type.h"
#include "framework/presentation/localization/text_id.h"

namespace orvale {

/// One text in every supported language.
struct LocalizationEntry {
    TextId Id;
    std::string Ja, En, ZhHans, ZhHant, Ko, Th, Idn;

    /// Null for a language that has no column.
    const std::string* In(LanguageType language) const;

    ORVALE_RECORD(LocalizationEntry, Id, Ja, En, ZhHans, ZhHant, Ko, Th, Idn)
};

struct LocalizationContainer {
    std::vector<LocalizationEntry> Datas;

    ORVALE_RECORD(LocalizationContainer, Datas)
};

/// The table of texts. An address that ends in a slash names a folder, all of whose files make up the table.
class LocalizationMaster : public Object {
public:
    explicit LocalizationMaster(std::string address) : _address(std::move(address)) {}

    const std::string& Address() const { return _address; }

    /// An id that is listed twice is logged as an error, and its first row is used.
    Task<> LoadMasterAsync();

    /// Throws for an id that has no row, and for a language that is not supported.
    const std::string& GetText(TextId id, LanguageType languageType) const;
    bool HasText(TextId id) const { return _rows.contains(id); }

    /// The texts of an unsupported language are empty. Throws when an id is listed twice.
    std::map<TextId, std::string> GetAllTexts(LanguageType language) const;

private:
    std::vector<std::string> Files() const;
    void Add(const LocalizationEntry& row, const std::string& file);

    std::string _address;
    std::map<TextId, LocalizationEntry> _rows;
    std::string _duplicateComplaint;
    bool _isCompleteLoading = false;
};

}  // namespace orvale
