#pragma once
// What an export of the texts needs: the entries, the column names and where the file goes.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/Localization/CSV/StringExtensions.h"
#include "game/Localization/Core/LocalizationObject.h"
#include "sdk/OrvantaLanguages.h"

namespace Core::Localization {

using LanguageTypeFunc = std::function<OrvantaSpace::OrvantaLanguages(const std::string&)>;

// The comma-separated codes as a list.
std::vector<std::string> SplitLanguageSequence(const std::string& sequence);

class CSVDataForExportPelmira {
 public:
  std::vector<Engine::Ptr<LocalizationObject>> LocalizationObjects;
  std::string KeyCodeCSVKeysSequence = "code";
  std::string MaxLengthCSVKeysSequence = "max_length";
  std::string LanguageSequence = "en,ar,de,fr,hi,it,jp,ko,pt,ru,sp,tr,zh";
  // The file goes into this path's folder.
  std::string FileSavePath;
  LanguageTypeFunc GetLanguageTypeFunc;

  CSVDataForExportPelmira() = default;
  CSVDataForExportPelmira(std::string keyCode, std::string maxLength, std::string languageSequence, std::string fileSavePath,
                          LanguageTypeFunc getLanguageTypeFunc, std::vector<Engine::Ptr<LocalizationObject>> localizationObjects)
      : LocalizationObjects(std::move(localizationObjects)),
        KeyCodeCSVKeysSequence(std::move(keyCode)),
        MaxLengthCSVKeysSequence(std::move(maxLength)),
        LanguageSequence(std::move(languageSequence)),
        FileSavePath(std::move(fileSavePath)),
        GetLanguageTypeFunc(std::move(getLanguageTypeFunc)) {}

  std::vector<std::string> LanguageCSVKeysSequence() const { return SplitLanguageSequence(LanguageSequence); }
  std::string CSVHeader() const {
    return KeyCodeCSVKeysSequence + "," + MaxLengthCSVKeysSequence + "," +
           StringExtensions::ToStringArray(LanguageCSVKeysSequence());
  }
};

}  // namespace Core::Localization
