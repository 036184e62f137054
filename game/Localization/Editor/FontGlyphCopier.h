#pragma once
// Authoring asset: the font assets whose glyphs are shared, and the material variants they come in.
// Only the authored lists exist; the copying itself is done by hand.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/DataAsset.h"
#include "engine/ui/Text.h"

namespace Core::Localization {

class FontGlyphCopier : public Engine::DataAsset {
 public:
  std::vector<std::shared_ptr<const Engine::UI::FontAsset>> targetFontAssets;
  std::vector<std::string> variants{"Outline", "Underlay", "World", "World_Overlay"};
};

}  // namespace Core::Localization
