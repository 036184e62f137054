#pragma once
// The texts of one localization key: a default-language text and one variant per further language.
#include <string>
#include <vector>

#include "engine/core/DataAsset.h"
#include "game/Localization/Core/LocalizationTextData.h"
#include "sdk/OrvantaLanguages.h"

namespace Core::Localization {

class LocalizationObject : public Engine::DataAsset {
 public:
  struct LocalizationVariation {
    OrvantaSpace::OrvantaLanguages Language = OrvantaSpace::OrvantaLanguages::English;
    std::string TextVariant;

    LocalizationVariation() = default;
    // An English text.
    LocalizationVariation(std::string text) : TextVariant(std::move(text)) {}
    LocalizationVariation(OrvantaSpace::OrvantaLanguages language, std::string text)
        : Language(language), TextVariant(std::move(text)) {}

    LocalizationVariation GetCopy() const { return *this; }
  };

  std::string key;
  LocalizationVariation defaultVariant;
  std::vector<LocalizationVariation> variants;

  const std::string& Key() const { return key; }
  const LocalizationVariation& DefaultVariant() const { return defaultVariant; }
  const std::vector<LocalizationVariation>& Variants() const { return variants; }
  void SetKey(std::string value) { key = std::move(value); }
  void SetDefaultVariant(LocalizationVariation value) { defaultVariant = std::move(value); }
  void SetVariants(std::vector<LocalizationVariation> value) { variants = std::move(value); }

  // In the service's current language (English while no service is registered).
  LocalizationTextData TryGetLocalization(bool getDefault) const;
  LocalizationTextData TryGetLocalization(OrvantaSpace::OrvantaLanguages language, bool getDefault) const;
  // With getDefault, a language without a variant or without a font falls back to the default
  // text, marked default; without it, such a language answers the empty string.
  LocalizationTextData TryGetVariant(OrvantaSpace::OrvantaLanguages language, bool getDefault) const;
  // The longest text in characters.
  int GetMaxLength() const;
  void Reset();
};

}  // namespace Core::Localization
