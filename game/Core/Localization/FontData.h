#pragma once
// How a localized text is rendered: the font asset and the material of its text field.
#include <memory>

#include "engine/render/Material.h"
#include "engine/ui/Text.h"

namespace Core::Localization {

class FontData {
 public:
  std::shared_ptr<const Engine::UI::FontAsset> font;
  std::shared_ptr<Engine::Rendering::Material> material;

  FontData() = default;
  FontData(std::shared_ptr<const Engine::UI::FontAsset> fontAsset, std::shared_ptr<Engine::Rendering::Material> mat)
      : font(std::move(fontAsset)), material(std::move(mat)) {}

  const std::shared_ptr<const Engine::UI::FontAsset>& GetFont() const { return font; }
  const std::shared_ptr<Engine::Rendering::Material>& GetMaterial() const { return material; }
};

}  // namespace Core::Localization
