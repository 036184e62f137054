#pragma once
// Fonts for languages without presets of their own, made from the device's installed fonts. The
// game never makes one while it runs: the entry answers none, and the creation stands ready for a
// caller. The font table's codes ("ja", "es") are not the text columns' ("jp", "sp").
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "engine/ui/DeviceFonts.h"
#include "game/Localization/Core/Font/FontMaterialExtensionsSettings.h"
#include "game/Localization/Core/Font/SystemFontVariationsSettings.h"

namespace Core::Localization {

class DynamicTMPFontLoader {
 public:
  static std::shared_ptr<const Engine::UI::FontAsset> GetFontAsset(
      const std::string& languagesCode, const std::shared_ptr<Engine::Rendering::Material>& refMaterial,
      const SystemFontVariationsSettings* systemFontVariationsSettings);
  static std::shared_ptr<const Engine::UI::FontAsset> GetFontAsset(
      const std::string& languagesCode, const std::shared_ptr<Engine::Rendering::Material>& refMaterial,
      const FontMaterialExtensionsSettings* extensionsSettings, const SystemFontVariationsSettings* systemFontVariationsSettings);

  // Tries the language's device font names in order; saves the chosen path. None, with a logged
  // error, when no installed font matches.
  static std::shared_ptr<Engine::UI::DynamicFontAsset> CreateAndSaveTMPFontAsset(
      const std::string& languagesCode, const std::shared_ptr<Engine::Rendering::Material>& refMaterial,
      const FontMaterialExtensionsSettings* extensionsSettings, const SystemFontVariationsSettings* systemFontVariationsSettings);

  static bool FindFont(const std::string& fontName, const std::vector<std::string>& fontPaths, std::string& fontPath,
                       bool useLoad);
  // The first path whose file name (unless useLoad) or family names match the name; "" for none.
  static std::string FindFontPath(const std::vector<std::string>& fontPaths, const std::string& fontName, bool useLoad);
  static bool IsNameSame(const std::string& normalizedFontName, const std::string& fontPath);
};

}  // namespace Core::Localization
