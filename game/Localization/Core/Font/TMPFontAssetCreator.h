#pragma once
// Makes a dynamic font asset from a device font file, drawing through a copy of a reference
// material with the current language's shader overrides.
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "engine/ui/DeviceFonts.h"
#include "game/Localization/Core/Font/FontMaterialExtensionsSettings.h"

namespace Core::Localization {

class TMPFontAssetCreator {
 public:
  // None for an empty path or one that holds no font file.
  static std::shared_ptr<Engine::UI::DynamicFontAsset> CreateAndSaveTMPFontAsset(
      const std::string& fontPath, const std::shared_ptr<Engine::Rendering::Material>& referenceMaterial,
      const FontMaterialExtensionsSettings* extensionsSettings);
  static std::shared_ptr<const Engine::UI::Font> LoadFont(const std::string& fontPath);
  static void SetupMaterial(Engine::UI::DynamicFontAsset& fontAsset,
                            const std::shared_ptr<Engine::Rendering::Material>& referenceMaterial,
                            const FontMaterialExtensionsSettings* extensionsSettings);
  static void SetupMaterial(Engine::Rendering::Material& newMaterial, const FontMaterialOverridesForLanguage& overrideData);
  static void AddValueToPropertyBlock(Engine::Rendering::Material& newMaterial,
                                      const std::vector<ShaderPropertyOverride>& overrides);
  static void AddValueToPropertyBlock(Engine::Rendering::Material& newMaterial, const ShaderPropertyOverride& shaderProperty);
};

}  // namespace Core::Localization
