/*
 * Gathers the rows of one or more JSON tables into a single map by id and reads one language's
 * column from it. The address is resolved to a list of files, which are loaded together; their
 * rows are added in the order of that list once all the loads are done. A repeated id leaves the
 * first row in place and stores a complaint, which blocks reading the whole table but not single
 * lookups.
 */
#include "framework/presentation/localization/localization_master.h"

#include <fmt/format.h>

#include "engine/assets/catalogue.h"
#include "engine/tasks/wait.h"
#include "framework/core/log/custom_logger.h"

namespace orvale {

// The pointer leads into this entry and is valid only as long as the entry is.
const std::string* LocalizationEntry::In(LanguageType language) const {
    switch (language) {
        case LanguageType::Ja: return &Ja;
        case LanguageType::En: return &En;
        case LanguageType::ZhHans: return &ZhHans;
        case LanguageType::ZhHant: return &ZhHant;
        case LanguageType::Ko: return &Ko;
        case LanguageType::Th: return &Th;
        case LanguageType::Idn: return &Idn;
        default: return nullptr;
    }
}

std::vector<std::string> LocalizationMaster::Files() const {
    // Both `texts/main` and `texts/main.json` give `texts/main.json`, while `texts/` goes on to
    // list the folder.
    if (!_address.ends_with('/')) return {_address.ends_with(".json") ? _address : _address + ".json"};

    std::vector<std::string> files = Catalogue::Instance().List(_address);
    std::erase_if(files, [](const std::string& file) { return !file.ends_with(".json"); });
    if (files.empty()) throw DataError(_address, "there are no tables in this folder");
    return files;
}

Task<> LocalizationMaster::LoadMasterAsync() {
    if (_isCompleteLoading) co_return;

    const std::vector<std::string> files = Files();
    std::vector<Task<Asset<LocalizationContainer>>> loads;
    for (const std::string& file : files) loads.push_back(Catalogue::Instance().LoadAsync<LocalizationContainer>(file));
    co_await WhenAll({loads.begin(), loads.end()});
    // Two calls can both pass the check at the top and wait for the files. The first to arrive
    // here fills the map and the other leaves; otherwise each row would be added twice and
    // reported as a duplicate.
    if (std::exchange(_isCompleteLoading, true)) co_return;

    for (size_t index = 0; index < files.size(); ++index) {
        // `loads` and `files` share their indexes, so a complaint names the file that holds the
        // repeated row.
        const Asset<LocalizationContainer> table = loads[index].Result();
        for (const LocalizationEntry& row : table->Datas) Add(row, files[index]);
    }
}

void LocalizationMaster::Add(const LocalizationEntry& row, const std::string& file) {
    // `try_emplace` leaves an existing row untouched and gives false for it. With several
    // duplicates, the complaint kept is the last one.
    if (_rows.try_emplace(row.Id, row).second) return;
    _duplicateComplaint = fmt::format("{}: the text id {} is already taken", file, row.Id.value);
    CustomLogger::Error("FrameworkError", "LocalizationMaster", _duplicateComplaint);
}

// The reference leads into `_rows`, so it must not outlive this object.
const std::string& LocalizationMaster::GetText(TextId id, LanguageType languageType) const {
    const auto row = _rows.find(id);
    if (row == _rows.end()) throw std::out_of_range(fmt::format("テキストが見つかりません id: {}", id.value));
    if (const std::string* text = row->second.In(languageType)) return *text;
    throw std::out_of_range("言語が見つかりません languageType: " + EnumName(languageType));
}

std::map<TextId, std::string> LocalizationMaster::GetAllTexts(LanguageType language) const {
    // One repeated id anywhere stops this for every language, even though `GetText` still serves
    // the first row.
    if (!_duplicateComplaint.empty()) throw std::runtime_error(_duplicateComplaint);

    std::map<TextId, std::string> texts;
    for (const auto& [id, row] : _rows) {
        const std::string* text = row.In(language);
        texts.emplace(id, text ? *text : "");
    }
    return texts;
}

}  // namespace orvale
