#pragma once
// How a localized text is rendered: the font asset (loaded from the built-in resources by path
// when not set directly) and the material of its text field.
#include <memory>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/render/Material.h"
#include "engine/ui/Text.h"

namespace Core::Localization {

class FontData {
 public:
  // Filled by GetFont when only the path is known.
  mutable std::shared_ptr<const Engine::UI::FontAsset> loadedFont;
  std::shared_ptr<Engine::Rendering::Material> material;
  // Path of the font asset in the built-in resources.
  std::string fontPath;

  FontData() = default;
  FontData(std::shared_ptr<const Engine::UI::FontAsset> fontAsset, std::shared_ptr<Engine::Rendering::Material> mat)
      : loadedFont(std::move(fontAsset)), material(std::move(mat)) {}

  // The font asset, loaded on first use when only its path is known.
  const std::shared_ptr<const Engine::UI::FontAsset>& GetFont() const {
    if (!loadedFont) loadedFont = LoadFont();
    return loadedFont;
  }
  const std::shared_ptr<Engine::Rendering::Material>& GetMaterial() const { return material; }
  void SetFont(std::shared_ptr<const Engine::UI::FontAsset> fontAsset) { loadedFont = std::move(fontAsset); }
  // None when the built-in resources hold no font at the path.
  std::shared_ptr<const Engine::UI::FontAsset> LoadFont() const {
    return Engine::Assets::Resources::Load<const Engine::UI::FontAsset>(fontPath);
  }
  // Editor-only.
  void SetEditorFont(std::shared_ptr<const Engine::UI::FontAsset> /*fontAsset*/) {}
  bool UpdateFontLoadPath() { return false; }
};

}  // namespace Core::Localization
