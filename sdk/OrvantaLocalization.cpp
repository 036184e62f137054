/*
 * Chooses the game's language and serves texts by key. Setup settles the language and fills the
 * table from the rows, and GetLocalizedText then reads both, so Setup has to run before any lookup
 * can succeed. The language, the table and the not-found flag are shared class-level state.
 */
#include "sdk/OrvantaLocalization.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "engine/core/Log.h"
#include "engine/devices/DeviceInfo.h"
#include "engine/devices/Devices.h"
#include "engine/devices/JavaBridge.h"

namespace OrvantaSpace {

namespace {

// The search goes on behind the inserted text, so a replacement that contains the searched text
// cannot loop forever.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

}  // namespace

const std::vector<OrvantaLanguages>& OrvantaLocalization::supportedLanguages() {
  using L = OrvantaLanguages;
  static const std::vector<OrvantaLanguages> languages = {
      L::Arabic,  L::German,  L::English, L::French,  L::Italian,            L::Japanese,          L::Korean, L::Portuguese,
      L::Russian, L::Spanish, L::Turkish, L::Chinese, L::ChineseTraditional, L::ChineseSimplified, L::Hindi};
  return languages;
}

void OrvantaLocalization::Setup(const std::vector<LocalizationData>& rows) {
  using L = OrvantaLanguages;
  localizationTexts.clear();
  currentLanguage = SystemLanguage();
  // Only an unknown device language asks the Java side. Any answer but "hi", including the empty
  // text of a failed call, ends in English.
  if (currentLanguage == L::Unknown) currentLanguage = GetNativeSystemLanguage() == "hi" ? L::Hindi : L::English;
  const auto& supported = supportedLanguages();
  // A known language without a column in the rows, such as Dutch, would find no texts of its own,
  // so it becomes English here.
  if (std::find(supported.begin(), supported.end(), currentLanguage) == supported.end()) {
    Engine::Log::Warning("Lanugage: " + std::string(ToString(currentLanguage)) + " is not supported! Changing to English!");
    currentLanguage = L::English;
  }
  for (const LocalizationData& row : rows) {
    // A later row of the same key replaces the earlier one; an absent column is an empty text.
    localizationTexts[row.code] = Texts{
        {L::Arabic, row.ar},      {L::German, row.de},  {L::English, row.en},           {L::French, row.fr},
        {L::Italian, row.it},     {L::Japanese, row.jp}, {L::Korean, row.ko},           {L::Portuguese, row.pt},
        {L::Russian, row.ru},     {L::Spanish, row.sp}, {L::Turkish, row.tr},           {L::Chinese, row.zh},
        {L::ChineseTraditional, row.zh}, {L::ChineseSimplified, row.zh}, {L::Hindi, row.hi}};
  }
}

// Placeholders {1} to {5} take val1 to val5. A value that is not given leaves its placeholder in
// the text, while an empty one removes it.
std::string OrvantaLocalization::GetLocalizedText(const std::string& key, const std::optional<std::string>& val1,
                                                  const std::optional<std::string>& val2,
                                                  const std::optional<std::string>& val3,
                                                  const std::optional<std::string>& val4,
                                                  const std::optional<std::string>& val5) {
  // Cleared on each call, so the flag tells only about the latest lookup.
  keyNotFound = false;
  const auto entry = localizationTexts.find(key);
  if (entry == localizationTexts.end()) {
    keyNotFound = true;
    return "NOT FOUND[" + key + "]";
  }
  auto text = entry->second.find(currentLanguage);
  // English steps in only when the language has no entry at all. Setup makes an entry for each
  // supported language, so an empty column shows as an empty text.
  if (text == entry->second.end()) text = entry->second.find(OrvantaLanguages::English);
  std::string result = text == entry->second.end() ? std::string() : text->second;
  const std::optional<std::string>* values[] = {&val1, &val2, &val3, &val4, &val5};
  for (int i = 0; i < 5; ++i) {
    // The values go in one after another, so a "{2}" inside val1 is itself replaced when val2 is
    // given.
    if (*values[i]) ReplaceAll(result, "{" + std::to_string(i + 1) + "}", **values[i]);
  }
  // Turns the two characters backslash and n into a real line break. This runs after the
  // placeholders, so it reaches inserted values as well.
  ReplaceAll(result, "\\n", "\n");
  ReplaceAll(result, "\\t", "\t");
  return result;
}

OrvantaLanguages OrvantaLocalization::SystemLanguage() {
  // The same numbers as the engine's device languages.
  return static_cast<OrvantaLanguages>(static_cast<int32_t>(Engine::Devices::DeviceInfo::systemLanguage()));
}

std::string OrvantaLocalization::GetNativeSystemLanguage() {
  try {
    Engine::Devices::InstallBuiltInSimulations();
    return Engine::Devices::JavaClass(Engine::Devices::LocaleService::kJavaClass).CallStaticString("getLanguage");
  } catch (const std::exception& e) {
    Engine::Log::Error(e.what());
    return std::string();
  }
}

// Until Setup runs again, each lookup returns the "NOT FOUND" text.
void OrvantaLocalization::ResetForNewRun() {
  currentLanguage = OrvantaLanguages::English;
  localizationTexts.clear();
  keyNotFound = false;
}

}  // namespace OrvantaSpace
