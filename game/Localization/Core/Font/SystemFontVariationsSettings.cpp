/*
 * Fills two tables of font family names per language code on construction, one for iOS and one for
 * Android, and hands out a code's list from the Android one.
 */
#include "game/Localization/Core/Font/SystemFontVariationsSettings.h"

namespace Core::Localization {

SystemFontVariationsSettings::SystemFontVariationsSettings() {
  const std::vector<std::string> iosLatin{"San Francisco", "Helvetica Neue", "Arial"};
  const std::vector<std::string> androidLatin{"Roboto", "Noto Sans", "Arial"};
  // These eight codes start with the same names, but each gets its own copy of the list, so
  // changing one code later leaves the others alone.
  for (const char* code : {"en", "de", "fr", "it", "pt", "ru", "es", "tr"}) {
    iosFontVariants[code] = iosLatin;
    androidFontVariants[code] = androidLatin;
  }
  iosFontVariants["ar"] = {"SF Arabic", "Geeza Pro", "Noto Sans Arabic"};
  androidFontVariants["ar"] = {"Noto Naskh Arabic", "Noto Sans Arabic", "Arial"};
  iosFontVariants["hi"] = {"SF Devanagari", "Mukta Mahee", "Noto Sans Devanagari"};
  androidFontVariants["hi"] = {"Noto Sans Devanagari", "Noto Serif Devanagari", "Arial"};
  iosFontVariants["ja"] = {"SF Pro JP", "Hiragino Sans", "Noto Sans CJK JP"};
  androidFontVariants["ja"] = {"Noto Sans CJK JP", "Noto Serif CJK JP", "Arial"};
  iosFontVariants["ko"] = {"SF Pro KR", "Apple SD Gothic Neo", "Noto Sans CJK KR"};
  androidFontVariants["ko"] = {"Noto Sans CJK KR", "Noto Serif CJK KR", "Arial"};
  iosFontVariants["zh"] = {"SF Pro SC", "PingFang SC", "Noto Sans CJK SC"};
  androidFontVariants["zh"] = {"Noto Sans CJK SC", "Noto Serif CJK SC", "Arial"};
}

std::optional<std::vector<std::string>> SystemFontVariationsSettings::GetLanguageFontVariants(
    const std::string& languageCode) const {
  // Uses find because operator[] would add an empty list for an unknown code and cannot run in a
  // const method; "ja" gives three names, "jp" none.
  auto it = androidFontVariants.find(languageCode);
  if (it == androidFontVariants.end()) return std::nullopt;
  return it->second;
}

}  // namespace Core::Localization
