/*
 * Resolves a language and tag to a font and material, and a font and material back to a tag.
 * FontPresets answers for one language; FontSettings chooses the presets, asking the default
 * language's first, and keeps the fonts found for other languages in savedFonts. FindAllFonts is a
 * separate editor step that fills in preset materials by matching asset names. Font keys have the
 * form "<code>~<tag>", built in GetFont and taken apart in AddCreatedSystemFont.
 */
#include "game/Localization/Core/Font/FontSettings.h"

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/dotnet/UnicodeText.h"
#include "game/Extensions/EditorTools.h"
#include "game/Localization/Core/Font/DynamicTMPFontLoader.h"

namespace Core::Localization {

// An unknown tag falls back to the default preset, so the result is empty only when that preset is
// missing too. The answer is a copy: a font loaded through it is not stored back in the preset.
std::optional<FontData> FontPresets::GetFont(const std::string& tag) const {
  if (tag != DEFAULT) {
    for (const auto& preset : FontVariants)
      if (preset.FontTag == tag) return preset.FontData;
  }
  if (DefaultFontToUse) return DefaultFontToUse->FontData;
  return std::nullopt;
}

// Font and material both have to be the same objects, since the pointers are compared. Asking can
// load fonts, because GetFont loads a preset's asset on first use.
bool FontPresets::HasFont(const std::shared_ptr<const Engine::UI::FontAsset>& fontAsset,
                          const std::shared_ptr<Engine::Rendering::Material>& material) const {
  if (DefaultFontToUse && DefaultFontToUse->FontData.GetFont() == fontAsset &&
      DefaultFontToUse->FontData.GetMaterial() == material)
    return true;
  for (const auto& preset : FontVariants)
    if (preset.FontData.GetFont() == fontAsset && preset.FontData.GetMaterial() == material) return true;
  return false;
}

std::string FontPresets::GetFontTag(const std::shared_ptr<const Engine::UI::FontAsset>& fontAsset,
                                    const std::shared_ptr<Engine::Rendering::Material>& material) const {
  // The default look is the font drawn with its own material, whatever material the preset names.
  if (DefaultFontToUse && fontAsset && DefaultFontToUse->FontData.GetFont() == fontAsset && fontAsset->material == material)
    return DEFAULT;
  for (const auto& preset : FontVariants)
    if (preset.FontData.GetFont() == fontAsset && preset.FontData.GetMaterial() == material) return preset.FontTag;
  // Empty when neither test matches; FontSettings::GetFontTag passes that on unchanged.
  return {};
}

std::optional<FontData> FontSettings::GetFont(OrvantaLanguages language, const std::string& languageCode,
                                              const std::string& fontTag) {
  const std::string tag = fontTag.empty() ? std::string(DEFAULT) : fontTag;
  // Code "ja" with tag "title" gives "ja~title". The language itself is not part of the key, so
  // each language needs a code of its own or it would receive another one's saved font.
  const std::string key = languageCode + "~" + tag;
  // The default language is answered here for good, even with no font, and never reaches the saved
  // fonts.
  if (DefaultFontSettings && DefaultFontSettings->Languages == language) return DefaultFontSettings->GetFont(tag);
  // A saved font wins over the presets, so a preset changed after its first lookup is not seen
  // while its key is saved.
  if (auto cached = savedFonts.find(key); cached != savedFonts.end()) return cached->second;
  for (const auto& variant : FontSettingsVariants) {
    if (!variant || variant->Languages != language) continue;
    if (auto font = variant->GetFont(tag)) {
      SaveFontToDictionary(key, *font);
      return font;
    }
    // Only the first presets of the language are asked; later ones for the same language are not
    // tried. A miss is not saved, so the next call searches again.
    break;
  }
  // The loader answers null, so a language without a font ends with no result whether the flag is
  // set or not.
  if (isNeedUseSystem) {
    std::optional<FontData> defaultFont = DefaultFontSettings ? DefaultFontSettings->GetFont(tag) : std::nullopt;
    DynamicTMPFontLoader::GetFontAsset(languageCode, defaultFont ? defaultFont->GetMaterial() : nullptr,
                                       systemFontVariationsSettings.get());
  }
  return std::nullopt;
}

std::string FontSettings::GetFontTag(const std::shared_ptr<const Engine::UI::FontAsset>& fontAsset,
                                     const std::shared_ptr<Engine::Rendering::Material>& material) const {
  const FontPresets* holder = nullptr;
  // The default presets are asked first, so a pair that is also in another language's presets gets
  // its tag from the default ones.
  if (DefaultFontSettings && DefaultFontSettings->HasFont(fontAsset, material)) {
    holder = DefaultFontSettings.get();
  } else {
    for (const auto& variant : FontSettingsVariants) {
      if (variant && variant->HasFont(fontAsset, material)) {
        holder = variant.get();
        break;
      }
    }
  }
  if (!holder) return DEFAULT;
  return holder->GetFontTag(fontAsset, material);
}

void FontSettings::SaveFontToDictionary(const std::string& key, const FontData& fontData) {
  // Keeps the font already stored under the key, if there is one; a second save does not replace
  // it.
  savedFonts.try_emplace(key, fontData);
}

// Sets materials only; the presets' fonts stay as they are. For each preset the language's names
// are tried in turn, looking for an asset whose name holds both the language term and the tag
// term, such as "-ja" and "-bold" in "NotoSans-JA-Bold".
void FontSettings::FindAllFonts() {
  const auto fontAssets = EditorTools::FindAssetsByType<const Engine::UI::FontAsset>();
  // Asset names are lowered and the terms are not: only lower-case terms can match.
  auto find = [&fontAssets](const std::string& nameTerm, const std::string* tagTerm) -> const Engine::UI::FontAsset* {
    // The first asset in list order wins. Without a tag term the language term alone decides, so a
    // tagged asset can be the answer as well.
    for (const auto* asset : fontAssets) {
      const std::string name = Engine::Unicode::ToLowerInvariant(asset->name);
      if (name.find(nameTerm) != std::string::npos && (!tagTerm || name.find(*tagTerm) != std::string::npos))
        return asset;
    }
    return nullptr;
  };
  for (const auto& variant : FontSettingsVariants) {
    if (!variant) continue;
    const std::string language(OrvantaSpace::ToString(variant->Languages));
    const auto names = GetLanguageCode(variant->Languages);
    for (auto& preset : variant->FontVariants) {
      const std::string tagTerm = "-" + preset.FontTag;
      for (const auto& name : names) {
        const std::string nameTerm = "-" + name;
        const auto* tagged = find(nameTerm, &tagTerm);
        // Assigned for each name that hits, so the last hit before the loop is left decides the
        // default preset's material.
        if (const auto* named = find(nameTerm, nullptr); named && variant->DefaultFontToUse) {
          variant->DefaultFontToUse->FontData.material = named->material;
          Engine::Log::Info("FindDefault=>" + language);
        }
        if (tagged) {
          preset.FontData.material = tagged->material;
          Engine::Log::Info("FindDefault=>" + language + "_" + preset.FontTag);
          // Ends the search for this preset: names further down the list are tried only while no
          // tagged asset has been found.
          break;
        }
      }
      for (const auto& checked : variant->FontVariants) {
        // GetFont tries to load by path here, so a path that leads to no asset is reported like a
        // missing font. When font and material are both missing, only the font is named.
        const bool noFont = !checked.FontData.GetFont();
        if (!noFont && checked.FontData.GetMaterial()) continue;
        Engine::Log::Warning(language + "_" + checked.FontTag + " " + (noFont ? "FONT==NULL" : "MATERIAL==NULL"));
      }
    }
  }
  EditorTools::SetDirty(this);
}

// Spellings to look for in asset names, in order of preference. Chinese and ChineseSimplified
// share "SC", so the same assets can serve both.
std::vector<std::string> FontSettings::GetLanguageCode(OrvantaLanguages language) {
  switch (language) {
    case OrvantaLanguages::Arabic: return {"Arabic", "AR", "Ar", "ar"};
    case OrvantaLanguages::Chinese: return {"Chinese", "SC", "Sc", "sc"};
    case OrvantaLanguages::English: return {"English", "EN", "En", "en"};
    case OrvantaLanguages::French: return {"French", "FR", "Fr", "fr"};
    case OrvantaLanguages::German: return {"German", "DE", "De", "de"};
    case OrvantaLanguages::Italian: return {"Italian", "IT", "It", "it"};
    // Two lower-case codes, because the font table uses "ja" and the text columns use "jp".
    case OrvantaLanguages::Japanese: return {"Japanese", "JA", "Ja", "ja", "jp"};
    case OrvantaLanguages::Korean: return {"Korean", "KO", "Ko", "ko", "kr"};
    case OrvantaLanguages::Portuguese: return {"Portuguese", "PT", "Pt", "pt"};
    case OrvantaLanguages::Russian: return {"Russian", "RU", "Ru", "ru"};
    case OrvantaLanguages::Spanish: return {"Spanish", "ES", "Es", "es"};
    case OrvantaLanguages::Turkish: return {"Turkish", "TR", "Tr", "tr"};
    case OrvantaLanguages::Ukrainian: return {"Ukrainian", "UK", "Uk", "uk"};
    case OrvantaLanguages::ChineseSimplified: return {"ChineseSimplified", "SC", "Sc", "sc"};
    case OrvantaLanguages::ChineseTraditional: return {"ChineseTraditional", "TC", "Tc", "tc"};
    case OrvantaLanguages::Hindi: return {"Hindi", "HI", "Hi", "hi"};
    // The empty name turns into the bare term "-" in FindAllFonts, which any asset name with a
    // hyphen contains.
    default: return {""};
  }
}

// Only builds and returns the presets; these settings are not changed, so the caller has to store
// the result. The tag is what follows the first '~': "ja~title" gives "title", and a key without
// '~' gives an empty tag.
LocalizationFrontVariant FontSettings::AddCreatedSystemFont(OrvantaLanguages language,
                                                            std::shared_ptr<const Engine::UI::FontAsset> fontAsset,
                                                            const std::string& languageFontKey) const {
  const auto separator = languageFontKey.find('~');
  const std::string tag = separator == std::string::npos ? std::string() : languageFontKey.substr(separator + 1);
  LocalizationFrontVariant variant;
  variant.Languages = language;
  // Read before the font pointer is moved into the preset; after the move it would be null and the
  // material lost.
  auto material = fontAsset ? fontAsset->material : nullptr;
  variant.FontVariants.push_back(FontPreset{tag, FontData(std::move(fontAsset), std::move(material))});
  return variant;
}

}  // namespace Core::Localization
