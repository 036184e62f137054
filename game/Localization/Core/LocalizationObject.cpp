/*
 * Picks one key's text for a language and reports whether it is the default text. The default
 * language is answered first, then the variants are searched, and the localization service is
 * asked whether the language has a font to draw with.
 */
#include "game/Localization/Core/LocalizationObject.h"

#include <algorithm>

#include "engine/ui/Utf8.h"
#include "game/Infrastructure/Services/Service.h"
#include "game/Localization/Core/LocalizationService.h"

namespace Core::Localization {

using OrvantaSpace::OrvantaLanguages;

namespace {
LocalizationService* Service() {
  if (!::Infrastructure::Services::Service::Has<LocalizationService>()) return nullptr;
  return ::Infrastructure::Services::Service::Get<LocalizationService>();
}
}  // namespace

LocalizationTextData LocalizationObject::TryGetLocalization(bool getDefault) const {
  LocalizationService* service = Service();
  return TryGetLocalization(service ? service->CurrentLanguage() : OrvantaLanguages::English, getDefault);
}

LocalizationTextData LocalizationObject::TryGetLocalization(OrvantaLanguages language, bool getDefault) const {
  // A text in the default language is marked default even when getDefault is false, and a variant
  // listed under that same language is not reached.
  if (language == defaultVariant.Language) return {defaultVariant.TextVariant, true};
  return TryGetVariant(language, getDefault);
}

LocalizationTextData LocalizationObject::TryGetVariant(OrvantaLanguages language, bool getDefault) const {
  auto variant = std::find_if(variants.begin(), variants.end(), [language](const auto& v) { return v.Language == language; });
  if (!getDefault) return {variant != variants.end() ? variant->TextVariant : std::string(), false};
  LocalizationService* service = Service();
  // A missing service counts as no font, so with getDefault an existing German variant still
  // yields the default text.
  const bool hasFont = service && service->GetFont(language, nullptr, nullptr).has_value();
  if (hasFont && variant != variants.end()) return {variant->TextVariant, false};
  return {defaultVariant.TextVariant, true};
}

int LocalizationObject::GetMaxLength() const {
  // Counts decoded characters, not bytes: "é" takes two bytes in UTF-8 but adds one.
  auto length = [](const std::string& text) { return static_cast<int>(Engine::UI::Utf8::Decode(text).size()); };
  int longest = length(defaultVariant.TextVariant);
  for (const auto& v : variants) longest = std::max(longest, length(v.TextVariant));
  return longest;
}

// The key is kept; the default text becomes an empty English one.
void LocalizationObject::Reset() {
  defaultVariant = LocalizationVariation{};
  variants.clear();
}

}  // namespace Core::Localization
