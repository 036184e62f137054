/*
 * Picks an installed device font by name and has a font asset made from it.
 * CreateAndSaveTMPFontAsset walks the language's preferred names, FindFont and FindFontPath look
 * for each among the installed files, and the creator builds the asset from the path found. Both
 * GetFontAsset overloads answer null whatever they are given, so this search runs only through the
 * other methods.
 */
#include "game/Localization/Core/Font/DynamicTMPFontLoader.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/dotnet/UnicodeText.h"
#include "game/Localization/Core/Font/TMPFontAssetCreator.h"
#include "game/Localization/Core/Font/TMPFontAssetSerializer.h"

namespace Core::Localization {

namespace {

std::string Lower(const std::string& text) { return Engine::Unicode::ToLowerInvariant(text); }

std::string Without(std::string text, char removed) {
  text.erase(std::remove(text.begin(), text.end(), removed), text.end());
  return text;
}

// Text made of blanks alone becomes "", since there is no first character to cut from.
std::string Trimmed(const std::string& text) {
  const char* blanks = " \t\r\n\f\v";
  const auto first = text.find_first_not_of(blanks);
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// Trimmed, lower case, without spaces: how family names are compared.
std::string NormalizedName(const std::string& name) { return Without(Lower(Trimmed(name)), ' '); }

}  // namespace

std::shared_ptr<const Engine::UI::FontAsset> DynamicTMPFontLoader::GetFontAsset(
    const std::string& /*languagesCode*/, const std::shared_ptr<Engine::Rendering::Material>& /*refMaterial*/,
    const SystemFontVariationsSettings* /*systemFontVariationsSettings*/) {
  return nullptr;
}

std::shared_ptr<const Engine::UI::FontAsset> DynamicTMPFontLoader::GetFontAsset(
    const std::string& /*languagesCode*/, const std::shared_ptr<Engine::Rendering::Material>& /*refMaterial*/,
    const FontMaterialExtensionsSettings* /*extensionsSettings*/,
    const SystemFontVariationsSettings* /*systemFontVariationsSettings*/) {
  return nullptr;
}

std::shared_ptr<Engine::UI::DynamicFontAsset> DynamicTMPFontLoader::CreateAndSaveTMPFontAsset(
    const std::string& languagesCode, const std::shared_ptr<Engine::Rendering::Material>& refMaterial,
    const FontMaterialExtensionsSettings* extensionsSettings, const SystemFontVariationsSettings* systemFontVariationsSettings) {
  // Stays empty when the language has no font names or none of them matches; the creator is still
  // called and its null result leads to the error below.
  std::string fontPath;
  const auto names = systemFontVariationsSettings ? systemFontVariationsSettings->GetLanguageFontVariants(languagesCode)
                                                  : std::nullopt;
  if (names) {
    const auto fontPaths = Engine::UI::DeviceFonts::GetPathsToOSFonts();
    // The order of the names is the priority: the first name that matches any installed font wins,
    // wherever that font stands in the path list.
    for (const auto& name : *names)
      if (FindFont(name, fontPaths, fontPath, false)) break;
  }
  auto asset = TMPFontAssetCreator::CreateAndSaveTMPFontAsset(fontPath, refMaterial, extensionsSettings);
  if (!asset) {
    Engine::Log::Error("Failed to load the system font.");
    return nullptr;
  }
  // Recorded only after the asset exists, so a failed creation does not replace a path saved
  // earlier.
  TMPFontAssetSerializer::SerializeFontPath(languagesCode, fontPath);
  return asset;
}

bool DynamicTMPFontLoader::FindFont(const std::string& fontName, const std::vector<std::string>& fontPaths,
                                    std::string& fontPath, bool useLoad) {
  // Overwrites the output on failure too: a name that is not found leaves "" and not the previous
  // path.
  fontPath = FindFontPath(fontPaths, fontName, useLoad);
  return !fontPath.empty();
}

std::string DynamicTMPFontLoader::FindFontPath(const std::vector<std::string>& fontPaths, const std::string& fontName,
                                               bool useLoad) {
  // Names lose their spaces and file stems lose their hyphens, so "Noto Sans" and "Noto-Sans.ttf"
  // both become "notosans" and match.
  const std::string normalized = NormalizedName(fontName);
  for (const auto& path : fontPaths) {
    // The file name is compared first because it needs no font to be loaded. Both tests run on one
    // path before the next is tried, so a family match on an early path beats a file name match on
    // a later one.
    if (!useLoad && normalized == Without(Lower(std::filesystem::path(path).stem().string()), '-')) return path;
    if (IsNameSame(normalized, path)) return path;
  }
  return {};
}

// Expects a name already trimmed, lowered and without spaces, as FindFontPath passes it; "Noto
// Sans" as typed would match nothing. A font that fails to load counts as no match, and the search
// goes on.
bool DynamicTMPFontLoader::IsNameSame(const std::string& normalizedFontName, const std::string& fontPath) {
  const auto font = Engine::UI::DeviceFonts::Load(fontPath);
  if (!font) return false;
  return std::any_of(font->fontNames.begin(), font->fontNames.end(),
                     [&](const std::string& family) { return NormalizedName(family) == normalizedFontName; });
}

}  // namespace Core::Localization
