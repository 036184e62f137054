#pragma once
// Reads a translation file back into entries: one entry per row after the header, found by its
// key or made anew, its texts replaced by the row's. Cells follow the usual CSV quoting with the
// request's separator, so a file the export wrote reads back exactly.
#include <string>
#include <vector>

#include "engine/data/Csv.h"
#include "game/Localization/CSV/CSVDataForImportPelmira.h"
#include "game/Localization/CSV/LocalizationCSVHelpers.h"

namespace Core::Localization {

class LocalizationCsvImportPelmira : public LocalizationCSVImportHelper<LocalizationCsvImportPelmira, CSVDataForImportPelmira> {
 public:
  void ImportFromCSV(const CSVDataForImportPelmira& importData);

  // The file's rows, the header first; none without a file. `fullPath` names the file, else the
  // first CSV file in the search path's folder is read.
  bool GetDataFromCSVFile(const std::string& searchPath, std::vector<Engine::Csv::Row>& lines, const std::string& fullPath,
                          const std::string& spliter) const;
  // The first file of the folder, in name order, whose name matches "*<extension>"; "" for none.
  static std::string GetFilePath(const std::string& directory, const std::string& pattern);
  // None for a row without a key cell.
  LocalizationObject* GetLocalizationObjectEditor(const Engine::Csv::Row& cells, const CSVDataForImportPelmira& importData) const;
  // One variation per filled language cell; cells beyond the codes are left out with a log line.
  std::vector<LocalizationObject::LocalizationVariation> GetLocalizationVariations(
      const Engine::Csv::Row& cells, int start, const std::vector<std::string>& codes,
      const LanguageTypeFunc& getLanguageTypeFunc) const;
  void CreateScriptable(const CSVDataForImportPelmira::CreateObjectFunc& create, LocalizationObject*& entry,
                        const std::string& key) const;
  // Makes the "LocalizationObjects" folder beside the save path, where new entries belong.
  void SaveCreationSettingsObject(LocalizationObject& entry, const std::string& savePath) const;
};

}  // namespace Core::Localization
