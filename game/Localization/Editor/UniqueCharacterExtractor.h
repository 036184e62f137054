#pragma once
// Lists the characters the translated texts use, per script group, so that font assets can be
// given the glyphs they need. Digits and ASCII punctuation are common to all and listed apart.
#include <set>
#include <string>
#include <vector>

#include "engine/core/DataAsset.h"
#include "engine/core/Object.h"
#include "engine/dotnet/Dictionary.h"
#include "game/Localization/Core/LocalizationSettings.h"
#include "sdk/OrvantaLanguages.h"

namespace Core::Localization {

struct CharacterGroupByLanguage {
  std::string GroupName;
  std::vector<OrvantaSpace::OrvantaLanguages> LanguagesAtGroup;
};

class UniqueCharacterExtractor : public Engine::DataAsset {
 public:
  Engine::Ptr<LocalizationSettings> localizationSettings;
  // UTF-16 code units, as the texts are walked.
  std::set<char16_t> commonCharacters = DefaultCommonCharacters();
  std::vector<CharacterGroupByLanguage> CharacterGroups = DefaultGroups();
  Engine::Dictionary<std::string, std::set<char16_t>> characterGroupsDictionary;
  Engine::Dictionary<std::string, std::set<std::u16string>> characterGroupsDictionaryStrings;

  void ShowGroupByLanguageGroup();
  void ShowSymbolGroupByLanguageGroup();
  void InitializeCharacterGroups();
  // Scans every variant (not the default texts) in normalization form C.
  void ExtractUniqueCharacters(bool useString);
  void PrintCharacterGroups(bool useString) const;
  void PrintCharacterGroup(const std::string& groupName, const std::set<char16_t>& characters) const;

  static std::set<char16_t> DefaultCommonCharacters();
  static std::vector<CharacterGroupByLanguage> DefaultGroups();
};

}  // namespace Core::Localization
