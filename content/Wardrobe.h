#pragma once
// The wardrobe as authored: its HUD button, window with the skin and accessory tabs and their
// rows and cells, the 3D preview, and the costume areas a location places.
#include "engine/core/Core.h"

namespace Core::UI::Providers {
class Wardrobe_UIProvider;
}
namespace Core::Wardrobe {
class Wardrobe_ForceChangeSkin;
}

namespace Content {

void FillWardrobeUIProvider(Core::UI::Providers::Wardrobe_UIProvider& provider);
// A 2.5 x 2.5 ground area under `parent` at `at` that dresses the hero in the hot dog costume of
// the selected person while it stands inside.
Engine::Ptr<Core::Wardrobe::Wardrobe_ForceChangeSkin> BuildCostumeArea(Engine::GameObject& parent, const Engine::Vector3& at);

}  // namespace Content
