/*
 * Turns the rows of a translation file into changes on localization entries. ImportFromCSV gets
 * the rows from GetDataFromCSVFile and hands each one after the header to
 * GetLocalizationObjectEditor, which collects the texts, finds or creates the entry and fills it.
 * The finished entry then goes to the request's callback. Columns are matched by position through
 * the request's indexes and code sequence; the header's names are not compared with them.
 */
#include "game/Localization/CSV/LocalizationCsvImportPelmira.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/data/Files.h"
#include "game/Extensions/EditorTools.h"

namespace Core::Localization {

using OrvantaSpace::OrvantaLanguages;

void LocalizationCsvImportPelmira::ImportFromCSV(const CSVDataForImportPelmira& importData) {
  std::vector<Engine::Csv::Row> lines;
  if (!GetDataFromCSVFile(importData.FindCSVFilePath, lines, importData.CSVFullPath, importData.Spliter)) return;
  for (size_t r = 1; r < lines.size(); ++r) {
    // Null means that the key index lies outside the row, or that no entry was found and none
    // could be created. The other rows are still imported.
    LocalizationObject* entry = GetLocalizationObjectEditor(lines[r], importData);
    if (!entry) {
      // Row numbers in the log start at 1 with the header, so r = 1 is reported as row 2. A quoted
      // cell with line breaks still belongs to one row, so this can differ from the line number in
      // a text editor.
      Engine::Log::Warning("Translation row " + std::to_string(r + 1) + " has no key; skipped.");
      continue;
    }
    // Called for entries that were found as well as for new ones, after their texts are set.
    if (importData.AddLocalizationObjectFunc) importData.AddLocalizationObjectFunc(entry);
  }
}

bool LocalizationCsvImportPelmira::GetDataFromCSVFile(const std::string& searchPath, std::vector<Engine::Csv::Row>& lines,
                                                      const std::string& fullPath, const std::string& spliter) const {
  // Cleared before any check, so a caller that gets false also holds no rows from an earlier read.
  lines.clear();
  std::string path = fullPath;
  if (path.empty()) path = GetFilePath(std::filesystem::path(searchPath).parent_path().string(), "*.csv");
  if (path.empty()) {
    Engine::Log::Error("No translation file (*.csv) beside " + searchPath + ".");
    return false;
  }
  // The parser takes the separator as a single char. ";" passes, while ";;" or a character that
  // needs several bytes in UTF-8 is refused before the file is read.
  if (spliter.size() != 1) {
    Engine::Log::Error("The cell separator \"" + spliter + "\" is not one character; " + path + " is not read.");
    return false;
  }
  const auto text = Engine::Files::ReadAllText(path);
  if (!text) {
    Engine::Log::Error("The translation file " + path + " cannot be read.");
    return false;
  }
  lines = Engine::Csv::ParseQuoted(*text, spliter[0]);
  return true;
}

std::string LocalizationCsvImportPelmira::GetFilePath(const std::string& directory, const std::string& pattern) {
  // Everything after the first '*' is the required ending: "*.csv" gives ".csv". A pattern without
  // '*' is used whole as the ending. The comparison is case-sensitive, so "A.CSV" does not match
  // "*.csv".
  const std::string extension = pattern.substr(pattern.find('*') == std::string::npos ? 0 : pattern.find('*') + 1);
  std::error_code error;
  std::vector<std::string> matches;
  // A search path that is a bare file name has an empty parent path; the current directory is
  // searched then.
  const std::filesystem::path folder = directory.empty() ? std::filesystem::path(".") : std::filesystem::path(directory);
  // With the error code passed in, a folder that cannot be opened gives an empty range instead of
  // an exception, and the answer is "".
  for (const auto& item : std::filesystem::directory_iterator(folder, error)) {
    const std::string name = item.path().filename().string();
    if (item.is_regular_file(error) && name.size() >= extension.size() &&
        name.compare(name.size() - extension.size(), extension.size(), extension) == 0)
      matches.push_back(item.path().string());
  }
  if (matches.empty()) return {};
  // Directory iteration has no fixed order, so taking the smallest path makes the choice
  // repeatable. The order is by character, not by number: "texts10.csv" comes before "texts2.csv".
  return *std::min_element(matches.begin(), matches.end());
}

LocalizationObject* LocalizationCsvImportPelmira::GetLocalizationObjectEditor(const Engine::Csv::Row& cells,
                                                                              const CSVDataForImportPelmira& importData) const {
  // The reader has already taken the quoting off the cells: stripping quote characters again
  // would cut quotes a text begins or ends with.
  const auto& indexes = importData.ImportCSVDataStruct;
  if (indexes.KeyCodeIndex < 0 || static_cast<size_t>(indexes.KeyCodeIndex) >= cells.size()) return nullptr;
  const std::string& key = cells[static_cast<size_t>(indexes.KeyCodeIndex)];
  auto variations = GetLocalizationVariations(cells, indexes.LanguagesStartIndex, importData.LanguageCSVKeysSequence(),
                                              importData.GetLanguageTypeFunc);
  // The English text is kept apart as the entry's default variant, so it is copied out and then
  // erased from the list that becomes the other variants.
  std::optional<LocalizationObject::LocalizationVariation> english;
  auto it = std::find_if(variations.begin(), variations.end(),
                         [](const auto& v) { return v.Language == OrvantaLanguages::English; });
  if (it != variations.end()) {
    english = *it;
    variations.erase(it);
  }
  LocalizationObject* entry = importData.GetLocalizationObjectFunc ? importData.GetLocalizationObjectFunc(key) : nullptr;
  // Has to be noted before CreateScriptable fills the pointer; afterwards a new entry looks the
  // same as a found one.
  const bool created = !entry;
  if (created) CreateScriptable(importData.CreateLocalizationObjectFunc, entry, key);
  if (!entry) return nullptr;
  // An entry without an English text keeps an empty one, as a reset entry has.
  entry->SetDefaultVariant(english ? *english : LocalizationObject::LocalizationVariation());
  // The list holds filled cells only, so a language whose cell is empty in the row does not keep
  // its earlier text.
  entry->SetVariants(std::move(variations));
  EditorTools::SetDirty(entry);
  if (created) SaveCreationSettingsObject(*entry, importData.SaveCreatedLocalizationObjectsPath);
  return entry;
}

// Cell start + i belongs to codes[i]. With start 2 and three codes, cells 2, 3 and 4 are read, and
// a row of six cells logs 4 language cells for 3 languages. A shorter row simply yields fewer
// variations, and a negative start yields none.
std::vector<LocalizationObject::LocalizationVariation> LocalizationCsvImportPelmira::GetLocalizationVariations(
    const Engine::Csv::Row& cells, int start, const std::vector<std::string>& codes,
    const LanguageTypeFunc& getLanguageTypeFunc) const {
  std::vector<LocalizationObject::LocalizationVariation> variations;
  if (start < 0) return variations;
  for (size_t i = 0; static_cast<size_t>(start) + i < cells.size(); ++i) {
    if (i >= codes.size()) {
      Engine::Log::Warning("The translation row of " + (cells.empty() ? std::string() : cells[0]) + " has " +
                           std::to_string(cells.size() - static_cast<size_t>(start)) + " language cells for " +
                           std::to_string(codes.size()) + " languages; the extra cells are ignored.");
      break;
    }
    const std::string& cell = cells[static_cast<size_t>(start) + i];
    // Skipping the cell does not shift the others, because the code is picked by the column index
    // and not by the number of variations so far.
    if (cell.empty()) continue;
    variations.emplace_back(getLanguageTypeFunc ? getLanguageTypeFunc(codes[i]) : OrvantaLanguages::English, cell);
  }
  return variations;
}

// Leaves the entry null when there is no creation function or it returns nothing; the caller
// checks for that. The key is set after Reset, so it is applied to an entry already in its reset
// state.
void LocalizationCsvImportPelmira::CreateScriptable(const CSVDataForImportPelmira::CreateObjectFunc& create,
                                                    LocalizationObject*& entry, const std::string& key) const {
  entry = create ? create() : nullptr;
  if (!entry) return;
  entry->SetName("LocalizationObject_" + key);
  entry->Reset();
  entry->SetKey(key);
}

// Prepares the folder and marks the entry as changed; the entry itself is not written here. A save
// path of "Data/Texts/main.asset" leads to "Data/Texts/LocalizationObjects". If the folder cannot
// be made, that is logged and the entry is still marked and returned by the import.
void LocalizationCsvImportPelmira::SaveCreationSettingsObject(LocalizationObject& entry, const std::string& savePath) const {
  const std::string folder = (std::filesystem::path(savePath).parent_path() / "LocalizationObjects").string();
  if (!Engine::Files::DirectoryExists(folder) && !Engine::Files::CreateDirectory(folder))
    Engine::Log::Error("The folder " + folder + " for new texts cannot be made.");
  EditorTools::SetDirty(&entry);
}

}  // namespace Core::Localization
