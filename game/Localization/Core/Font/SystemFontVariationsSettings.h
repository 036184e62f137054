#pragma once
// The device font family names to look for per language code, for iOS and Android devices. Only
// the Android names are read; the codes are the font table's ("ja", "es"), not the text columns'.
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/DataAsset.h"

namespace Core::Localization {

class SystemFontVariationsSettings : public Engine::DataAsset {
 public:
  using FontVariants = std::unordered_map<std::string, std::vector<std::string>>;

  FontVariants iosFontVariants;
  FontVariants androidFontVariants;

  SystemFontVariationsSettings();

  const FontVariants& FontsWithLanguageCode() const { return androidFontVariants; }
  // None for a code the Android table lacks.
  std::optional<std::vector<std::string>> GetLanguageFontVariants(const std::string& languageCode) const;
};

}  // namespace Core::Localization
