#include "game/Localization/Core/Font/FontSettings.h"

#include "game/Localization/Core/Font/DeviceFontLoader.h"

namespace Core::Localization {

std::optional<FontData> FontPresets::GetFont(const std::string& tag) const {
  if (tag != DEFAULT) {
    for (const auto& preset : FontVariants)
      if (preset.FontTag == tag) return preset.FontData;
  }
  if (DefaultFontToUse) return DefaultFontToUse->FontData;
  return std::nullopt;
}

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
  return {};
}

std::optional<FontData> FontSettings::GetFont(OrvantaLanguages language, const std::string& languageCode,
                                              const std::string& fontTag) {
  const std::string tag = fontTag.empty() ? std::string(DEFAULT) : fontTag;
  const std::string key = languageCode + "~" + tag;
  if (DefaultFontSettings && DefaultFontSettings->Languages == language) return DefaultFontSettings->GetFont(tag);
  if (auto cached = savedFonts.find(key); cached != savedFonts.end()) return cached->second;
  for (const auto& variant : FontSettingsVariants) {
    if (!variant || variant->Languages != language) continue;
    if (auto font = variant->GetFont(tag)) {
      SaveFontToDictionary(key, *font);
      return font;
    }
    break;
  }
  if (isNeedUseSystem) {
    std::optional<FontData> defaultFont = DefaultFontSettings ? DefaultFontSettings->GetFont(tag) : std::nullopt;
    DeviceFontLoader::TryLoad(languageCode, defaultFont ? defaultFont->GetMaterial() : nullptr);
  }
  return std::nullopt;
}

std::string FontSettings::GetFontTag(const std::shared_ptr<const Engine::UI::FontAsset>& fontAsset,
                                     const std::shared_ptr<Engine::Rendering::Material>& material) const {
  const FontPresets* holder = nullptr;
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
  savedFonts.try_emplace(key, fontData);
}

LocalizationFrontVariant FontSettings::AddCreatedSystemFont(OrvantaLanguages language,
                                                            std::shared_ptr<const Engine::UI::FontAsset> fontAsset,
                                                            const std::string& languageFontKey) const {
  const auto separator = languageFontKey.find('~');
  const std::string tag = separator == std::string::npos ? std::string() : languageFontKey.substr(separator + 1);
  LocalizationFrontVariant variant;
  variant.Languages = language;
  auto material = fontAsset ? fontAsset->material : nullptr;
  variant.FontVariants.push_back(FontPreset{tag, FontData(std::move(fontAsset), std::move(material))});
  return variant;
}

}  // namespace Core::Localization
