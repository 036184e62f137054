#pragma once
// Fonts per language: which font asset and material draw a text look (its font tag) in a
// language. Answers for languages other than the default one are cached per column code and tag.
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/DataAsset.h"
#include "game/Localization/Core/Font/FontData.h"
#include "game/Localization/Core/Font/SystemFontVariationsSettings.h"
#include "sdk/OrvantaLanguages.h"

namespace Core::Localization {

using OrvantaSpace::OrvantaLanguages;

struct FontPreset {
  std::string FontTag;
  Core::Localization::FontData FontData;
};

// The presets of one language; the asset and the record forms behave alike.
struct FontPresets {
  static constexpr const char* DEFAULT = "default";

  OrvantaLanguages Languages = OrvantaLanguages::English;
  std::optional<FontPreset> DefaultFontToUse;
  std::vector<FontPreset> FontVariants;

  // The preset of the tag, else the default preset; none without a default preset.
  std::optional<Core::Localization::FontData> GetFont(const std::string& tag) const;
  bool HasFont(const std::shared_ptr<const Engine::UI::FontAsset>& fontAsset,
               const std::shared_ptr<Engine::Rendering::Material>& material) const;
  std::string GetFontTag(const std::shared_ptr<const Engine::UI::FontAsset>& fontAsset,
                         const std::shared_ptr<Engine::Rendering::Material>& material) const;
};

class LocalizationFrontSettings : public Engine::DataAsset, public FontPresets {};
struct LocalizationFrontVariant : FontPresets {};

class FontSettings : public Engine::DataAsset {
 public:
  static constexpr const char* DEFAULT = "default";

  Engine::Ptr<LocalizationFrontSettings> DefaultFontSettings;
  std::vector<Engine::Ptr<LocalizationFrontSettings>> FontSettingsVariants;
  bool isNeedUseSystem = true;
  Engine::Ptr<SystemFontVariationsSettings> systemFontVariationsSettings;
  std::unordered_map<std::string, Core::Localization::FontData> savedFonts;

  std::optional<Core::Localization::FontData> GetFont(OrvantaLanguages language, const std::string& languageCode,
                                                      const std::string& fontTag);
  // "default" for a font no settings hold.
  std::string GetFontTag(const std::shared_ptr<const Engine::UI::FontAsset>& fontAsset,
                         const std::shared_ptr<Engine::Rendering::Material>& material) const;
  // Keeps the first entry under a key.
  void SaveFontToDictionary(const std::string& key, const Core::Localization::FontData& fontData);
  // Authoring: gives every preset the material of the project's font asset named after its
  // language and tag ("…-en-outline"), logging what it found and which presets still lack a font
  // or a material.
  void FindAllFonts();
  // The names a font asset of the language may carry; the empty string alone for other languages.
  static std::vector<std::string> GetLanguageCode(OrvantaLanguages language);
  LocalizationFrontVariant AddCreatedSystemFont(OrvantaLanguages language,
                                                std::shared_ptr<const Engine::UI::FontAsset> fontAsset,
                                                const std::string& languageFontKey) const;
};

}  // namespace Core::Localization
