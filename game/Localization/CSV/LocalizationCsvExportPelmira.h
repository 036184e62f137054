#pragma once
// Writes every entry's texts into a translation file, one row per key and one column per
// language. Every cell is quoted, with inner quotes doubled, so separators, quotes and line
// breaks in a text stay inside its cell.
#include <string>
#include <vector>

#include "game/Localization/CSV/CSVDataForExportPelmira.h"
#include "game/Localization/CSV/LocalizationCSVHelpers.h"

namespace Core::Localization {

class LocalizationCsvExportPelmira : public LocalizationCSVExportHelper<LocalizationCsvExportPelmira, CSVDataForExportPelmira> {
 public:
  // The file "CSVLocalization_<hour><minute><second><month><year>.csv" in the save path's folder,
  // replacing one of that name; answers its path, or "" when it could not be written.
  std::string ExportToCSV(const CSVDataForExportPelmira& exportData);
  // Appends the entry's quoted texts in the codes' order, without fallback to the default text.
  void GetLocalizationVariants(const LocalizationObject& entry, std::string& line, const std::vector<std::string>& codes,
                               const LanguageTypeFunc& getLanguageTypeFunc) const;
  // The text between quotes, its quotes doubled.
  static std::string QuoteCell(const std::string& text);
};

}  // namespace Core::Localization
