#pragma once
// The saved note of the device font chosen last: one record for all languages, holding the
// language code and the font file's path as ASCII bytes.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/data/Json.h"

namespace Core::Localization {

class TMPFontAssetSerializer {
 public:
  static constexpr const char* saveDataKey = "language_path";

  struct SavePathData {
    std::vector<uint8_t> EncodePath;
    ENGINE_JSON_FIELDS(SavePathData, EncodePath)
  };

  // Replaces the note of any language. Characters outside ASCII are saved as "?".
  static void SerializeFontPath(const std::string& languageCode, const std::string& fontPath);
  // The saved path when the note is the language's; otherwise the empty string.
  static std::string DeserializeFontPath(const std::string& languageCode);
};

}  // namespace Core::Localization
