/*
 * Turns a language value into its name by using the value as a table index.
 */
#include "sdk/OrvantaLanguages.h"

namespace OrvantaSpace {

// The names must stay in the order of the enum's numbers: 0 gives "Afrikaans", 42 "Unknown" and 43
// "Hindi".
std::string_view ToString(OrvantaLanguages language) {
  static constexpr std::string_view kNames[] = {
      "Afrikaans", "Arabic",   "Basque",     "Belarusian", "Bulgarian",  "Catalan",       "Chinese",
      "Czech",     "Danish",   "Dutch",      "English",    "Estonian",   "Faroese",       "Finnish",
      "French",    "German",   "Greek",      "Hebrew",     "Hugarian",   "Icelandic",     "Indonesian",
      "Italian",   "Japanese", "Korean",     "Latvian",    "Lithuanian", "Norwegian",     "Polish",
      "Portuguese", "Romanian", "Russian",   "SerboCroatian", "Slovak",  "Slovenian",     "Spanish",
      "Swedish",   "Thai",     "Turkish",    "Ukrainian",  "Vietnamese", "ChineseSimplified",
      "ChineseTraditional", "Unknown", "Hindi"};
  const auto index = static_cast<int32_t>(language);
  // Values can come from a cast of the device's number, so the range is checked before indexing.
  if (index < 0 || index >= static_cast<int32_t>(std::size(kNames))) return "Unknown";
  return kNames[index];
}

}  // namespace OrvantaSpace
