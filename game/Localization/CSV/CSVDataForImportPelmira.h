#pragma once
// What an import of a translation file needs: where the file is, how its cells are separated and
// laid out, and how entries are found, made and handed back.
#include <functional>
#include <string>
#include <vector>

#include "game/Localization/CSV/CSVDataForExportPelmira.h"
#include "game/Localization/Core/LocalizationObject.h"

namespace Core::Localization {

struct ImportCSVDataStruct {
  int KeyCodeIndex = 0;
  int LengthIndex = 1;
  int LanguagesStartIndex = 2;
};

class CSVDataForImportPelmira {
 public:
  using GetObjectFunc = std::function<LocalizationObject*(const std::string& key)>;
  using CreateObjectFunc = std::function<LocalizationObject*()>;
  using AddObjectFunc = std::function<void(LocalizationObject*)>;

  // The first CSV file in this path's folder is read unless CSVFullPath names the file.
  std::string FindCSVFilePath;
  std::string CSVFullPath;
  std::string Spliter;
  Core::Localization::ImportCSVDataStruct ImportCSVDataStruct;
  GetObjectFunc GetLocalizationObjectFunc;
  LanguageTypeFunc GetLanguageTypeFunc;
  CreateObjectFunc CreateLocalizationObjectFunc;
  AddObjectFunc AddLocalizationObjectFunc;
  std::string LanguageSequence = "en,ar,de,fr,hi,it,jp,ko,pt,ru,sp,tr,zh";
  std::string SaveCreatedLocalizationObjectsPath;

  CSVDataForImportPelmira() = default;
  CSVDataForImportPelmira(std::string findCSVFilePath, std::string spliter, std::string languageSequence,
                          std::string saveCreatedLocalizationObjectsPath, Core::Localization::ImportCSVDataStruct indexes,
                          GetObjectFunc get, LanguageTypeFunc language, CreateObjectFunc create, AddObjectFunc add)
      : FindCSVFilePath(std::move(findCSVFilePath)),
        Spliter(std::move(spliter)),
        ImportCSVDataStruct(indexes),
        GetLocalizationObjectFunc(std::move(get)),
        GetLanguageTypeFunc(std::move(language)),
        CreateLocalizationObjectFunc(std::move(create)),
        AddLocalizationObjectFunc(std::move(add)),
        LanguageSequence(std::move(languageSequence)),
        SaveCreatedLocalizationObjectsPath(std::move(saveCreatedLocalizationObjectsPath)) {}

  std::vector<std::string> LanguageCSVKeysSequence() const { return SplitLanguageSequence(LanguageSequence); }
};

}  // namespace Core::Localization
