/*
 * Plain settings data, nested from the asset to a language, to its groups of overrides, to single
 * shader properties.
 */
#pragma once
// How a font asset made from a device font gets its material: a copy of a reference material,
// with shader property overrides per language.
#include <string>
#include <vector>

#include "engine/core/DataAsset.h"
#include "engine/math/Color.h"
#include "sdk/OrvantaLanguages.h"

namespace Core::Localization {

// The values are explicit and not consecutive: Color is 3 and 2 is not used, so they cannot serve
// as array positions.
enum class ShaderPropertyType { Int = 0, Float = 1, Color = 3 };

// The type tells which one of the three value fields applies; the other two keep their defaults.
struct ShaderPropertyOverride {
  std::string PropertyName;
  // The member has the same name as its enum and hides it inside the struct, hence the full
  // qualification here and below.
  Core::Localization::ShaderPropertyType ShaderPropertyType = Core::Localization::ShaderPropertyType::Int;
  int IntProperty = 0;
  float FloatProperty = 0.0f;
  Engine::Color ColorProperty{0.0f, 0.0f, 0.0f, 0.0f};

  bool isInt() const { return ShaderPropertyType == Core::Localization::ShaderPropertyType::Int; }
  bool isFloat() const { return ShaderPropertyType == Core::Localization::ShaderPropertyType::Float; }
  bool isColor() const { return ShaderPropertyType == Core::Localization::ShaderPropertyType::Color; }
};

struct FontMaterialOverrides {
  std::vector<ShaderPropertyOverride> ShaderPropertyOverrides;
};

struct FontMaterialOverridesForLanguage {
  OrvantaSpace::OrvantaLanguages Language = OrvantaSpace::OrvantaLanguages::English;
  std::vector<FontMaterialOverrides> Overrides;
};

class FontMaterialExtensionsSettings : public Engine::DataAsset {
 public:
  bool IsNeedCopyMaterialProperty = true;
  std::vector<FontMaterialOverridesForLanguage> FontMaterialOverridesForLanguages;
};

}  // namespace Core::Localization
