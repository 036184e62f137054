#pragma once
// Authoring asset: the fonts and font assets to set up, and the material variants each gets.
// Only the authored lists exist; the setting up itself is done by hand.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/DataAsset.h"
#include "engine/ui/DeviceFonts.h"
#include "engine/ui/Text.h"

namespace Core::Localization {

class FontSettuper : public Engine::DataAsset {
 public:
  std::vector<std::shared_ptr<const Engine::UI::Font>> targetFonts;
  std::vector<std::shared_ptr<const Engine::UI::FontAsset>> targetFontAssets;
  std::vector<std::string> variants{"Outline", "Underlay", "World", "World_Overlay"};
};

}  // namespace Core::Localization
