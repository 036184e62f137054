/*
 * Turns a device font path into a dynamic font asset: the font is loaded, an asset is made from
 * it, and the asset's material is then replaced by an adjusted copy of a reference material. The
 * last step depends on the extension settings and on the language current at that moment, so a
 * later language change does not alter an asset already made.
 */
#include "game/Localization/Core/Font/TMPFontAssetCreator.h"

#include "engine/core/Log.h"
#include "game/Infrastructure/Services/Service.h"
#include "game/Localization/Core/LocalizationService.h"

namespace Core::Localization {

using Engine::Rendering::Material;

namespace {
// English while no localization service runs, as a text lookup does.
OrvantaLanguages CurrentLanguage() {
  using ::Infrastructure::Services::Service;
  if (!Service::Has<LocalizationService>()) return OrvantaLanguages::English;
  return Service::Get<LocalizationService>()->CurrentLanguage();
}
}  // namespace

std::shared_ptr<Engine::UI::DynamicFontAsset> TMPFontAssetCreator::CreateAndSaveTMPFontAsset(
    const std::string& fontPath, const std::shared_ptr<Material>& referenceMaterial,
    const FontMaterialExtensionsSettings* extensionsSettings) {
  auto font = LoadFont(fontPath);
  if (!font) return nullptr;
  auto asset = Engine::UI::DynamicFontAsset::CreateFontAsset(std::move(font));
  SetupMaterial(*asset, referenceMaterial, extensionsSettings);
  return asset;
}

std::shared_ptr<const Engine::UI::Font> TMPFontAssetCreator::LoadFont(const std::string& fontPath) {
  if (fontPath.empty()) return nullptr;
  return Engine::UI::DeviceFonts::Load(fontPath);
}

void TMPFontAssetCreator::SetupMaterial(Engine::UI::DynamicFontAsset& fontAsset, const std::shared_ptr<Material>& referenceMaterial,
                                        const FontMaterialExtensionsSettings* extensionsSettings) {
  // Without settings, or with the copy flag off, the asset keeps the material it was created with
  // and the language overrides are skipped too.
  if (!extensionsSettings || !extensionsSettings->IsNeedCopyMaterialProperty) return;
  if (!referenceMaterial) {
    Engine::Log::Warning("No reference material for the font " + fontAsset.name + "; it keeps its own material.");
    return;
  }
  // Works on a copy, since the texture and overrides set below would otherwise change everything
  // that draws with the reference material.
  auto newMaterial = Material::Instantiate(*referenceMaterial, referenceMaterial->name());
  // The copy still points at the reference font's atlas; glyphs of this asset must be sampled from
  // its own.
  newMaterial->SetMainTexture(fontAsset.atlasTexture);
  const OrvantaLanguages language = CurrentLanguage();
  for (const auto& entry : extensionsSettings->FontMaterialOverridesForLanguages) {
    if (entry.Language != language) continue;
    // The first entry for the language decides: a second one for the same language is not read,
    // even if the first has no overrides.
    if (!entry.Overrides.empty()) SetupMaterial(*newMaterial, entry);
    break;
  }
  fontAsset.material = std::move(newMaterial);
}

// Groups are applied in list order, so when two set the same property the later value stays.
void TMPFontAssetCreator::SetupMaterial(Material& newMaterial, const FontMaterialOverridesForLanguage& overrideData) {
  for (const auto& overrides : overrideData.Overrides) {
    if (overrides.ShaderPropertyOverrides.empty()) continue;
    AddValueToPropertyBlock(newMaterial, overrides.ShaderPropertyOverrides);
  }
}

void TMPFontAssetCreator::AddValueToPropertyBlock(Material& newMaterial, const std::vector<ShaderPropertyOverride>& overrides) {
  for (const auto& shaderProperty : overrides) AddValueToPropertyBlock(newMaterial, shaderProperty);
}

// The property's kind picks the setter; a kind other than int, float or color leaves the material
// untouched.
void TMPFontAssetCreator::AddValueToPropertyBlock(Material& newMaterial, const ShaderPropertyOverride& shaderProperty) {
  if (shaderProperty.isInt()) {
    newMaterial.SetInt(shaderProperty.PropertyName, shaderProperty.IntProperty);
  } else if (shaderProperty.isFloat()) {
    newMaterial.SetFloat(shaderProperty.PropertyName, shaderProperty.FloatProperty);
  } else if (shaderProperty.isColor()) {
    newMaterial.SetColor(shaderProperty.PropertyName, shaderProperty.ColorProperty);
  }
}

}  // namespace Core::Localization
