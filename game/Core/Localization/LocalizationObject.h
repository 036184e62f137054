#pragma once
// The texts of one localization key. Only the default variant is read until the language
// service chooses a current language.
#include <string>
#include <vector>

#include "engine/core/DataAsset.h"
#include "game/Core/Localization/LocalizationTextData.h"

namespace Core::Localization {

class LocalizationObject : public Engine::DataAsset {
 public:
  struct LocalizationVariation {
    std::string TextVariant;
  };

  std::string key;
  LocalizationVariation defaultVariant;
  std::vector<LocalizationVariation> variants;

  const std::string& Key() const { return key; }
  const LocalizationVariation& DefaultVariant() const { return defaultVariant; }
  void SetKey(std::string value) { key = std::move(value); }
  void SetDefaultVariant(LocalizationVariation value) { defaultVariant = std::move(value); }

  // The text in the current language; the default text, marked default, is the fallback.
  LocalizationTextData TryGetLocalization(bool /*getDefault*/) const { return {defaultVariant.TextVariant, true}; }
};

}  // namespace Core::Localization
