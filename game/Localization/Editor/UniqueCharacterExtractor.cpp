#include "game/Localization/Editor/UniqueCharacterExtractor.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Log.h"
#include "engine/dotnet/UnicodeText.h"

namespace Core::Localization {

using L = OrvantaSpace::OrvantaLanguages;

namespace {

// "{0} (U+{1:X4}) ".
std::string Described(char16_t unit) {
  char code[8];
  std::snprintf(code, sizeof code, "%04X", static_cast<unsigned>(unit));
  return Engine::Unicode::ToUtf8(unit) + " (U+" + code + ") ";
}

}  // namespace

std::set<char16_t> UniqueCharacterExtractor::DefaultCommonCharacters() {
  std::set<char16_t> common;
  for (char16_t c = 33; c <= 126; ++c) {
    const bool letter = (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
    if (!letter) common.insert(c);
  }
  return common;
}

std::vector<CharacterGroupByLanguage> UniqueCharacterExtractor::DefaultGroups() {
  return {
      {"Latin", {L::English, L::French, L::Spanish, L::German, L::Italian}},
      {"Cyrillic", {L::Russian, L::Ukrainian, L::Bulgarian}},
      {"Chinese", {L::ChineseSimplified}},
      {"Japanese", {L::Japanese}},
      {"Korean", {L::Korean}},
      {"Devanagari", {L::Hindi}},
  };
}

void UniqueCharacterExtractor::ShowGroupByLanguageGroup() {
  InitializeCharacterGroups();
  ExtractUniqueCharacters(false);
  PrintCharacterGroups(false);
}

void UniqueCharacterExtractor::ShowSymbolGroupByLanguageGroup() {
  InitializeCharacterGroups();
  ExtractUniqueCharacters(true);
  PrintCharacterGroups(true);
}

void UniqueCharacterExtractor::InitializeCharacterGroups() {
  characterGroupsDictionary = {};
  characterGroupsDictionaryStrings = {};
  for (const auto& group : CharacterGroups) {
    characterGroupsDictionary.Set(group.GroupName, {});
    characterGroupsDictionaryStrings.Set(group.GroupName, {});
  }
}

void UniqueCharacterExtractor::ExtractUniqueCharacters(bool useString) {
  if (!localizationSettings) {
    Engine::Log::Warning("The character extractor has no localization settings to scan.");
    return;
  }
  for (const auto& entry : localizationSettings->LocalizationObjectsList()) {
    if (!entry) continue;
    for (const auto& variant : entry->Variants()) {
      auto group = std::find_if(CharacterGroups.begin(), CharacterGroups.end(), [&](const auto& g) {
        return std::find(g.LanguagesAtGroup.begin(), g.LanguagesAtGroup.end(), variant.Language) != g.LanguagesAtGroup.end();
      });
      if (group == CharacterGroups.end()) continue;
      auto* characters = characterGroupsDictionary.Find(group->GroupName);
      auto* strings = characterGroupsDictionaryStrings.Find(group->GroupName);
      if (!characters || !strings) continue;
      const std::u16string text = Engine::Unicode::Normalize(Engine::Unicode::ToUtf16(variant.TextVariant));
      for (char16_t unit : text) {
        if (commonCharacters.count(unit)) continue;
        const char16_t upper = Engine::Unicode::ToUpperInvariant(unit);
        const char16_t lower = Engine::Unicode::ToLowerInvariant(unit);
        characters->insert(upper);
        characters->insert(lower);
        if (useString) {
          strings->insert(std::u16string(1, upper));
          strings->insert(std::u16string(1, lower));
        }
      }
    }
  }
}

void UniqueCharacterExtractor::PrintCharacterGroups(bool useString) const {
  if (useString) {
    for (const auto& [name, strings] : characterGroupsDictionaryStrings) {
      std::string block = name + " Characters:\n";
      for (const auto& s : strings) block += Engine::Unicode::ToUtf8(s) + " ";
      Engine::Log::Info(block);
    }
  }
  for (const auto& [name, characters] : characterGroupsDictionary) {
    std::string block = name + " Characters:\n";
    for (char16_t c : characters) block += Described(c);
    for (char16_t c : commonCharacters) block += Described(c);
    Engine::Log::Info(block);
  }
  PrintCharacterGroup("Common Characters", commonCharacters);
}

void UniqueCharacterExtractor::PrintCharacterGroup(const std::string& groupName, const std::set<char16_t>& characters) const {
  std::string block = groupName + ":\n";
  for (char16_t c : characters) block += Described(c);
  Engine::Log::Info(block);
}

}  // namespace Core::Localization
