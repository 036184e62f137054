#pragma once
// The run's HUD, its currency counters, the popup chain and the joystick area, as authored assets.
#include <vector>

#include "engine/core/DataAsset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace Core::UI::Providers {
class InputUIProvider;
}

namespace Content {

void FillInputUIProvider(Core::UI::Providers::InputUIProvider& provider);

// The building blocks of the game's windows: hidden full-screen content over the safe area (answers the
// panel that texts and buttons go in), a text in the shipped font, and a tappable button.
Engine::Ptr<Engine::GameObject> WindowContent(Engine::GameObject& root, Engine::Ptr<Engine::GameObject>& content);
Engine::Ptr<Engine::UI::Text> DataText(const char* name, Engine::Transform* parent);
Engine::Ptr<Engine::UI::Button> WindowButton(const char* name, Engine::Transform* parent);
// A block of a fixed size in its panel's layout.
Engine::Ptr<Engine::GameObject> SizedBox(const char* name, Engine::Transform* parent, float width, float height);
// A label in the shipped font that localizes itself from the text table under `key`.
Engine::Ptr<Engine::UI::Text> LocalizedLabel(const char* name, Engine::Transform* parent, const char* key,
                                             const char* englishText);

// The provider assets the Boot scene's queue wakes after the UI root, in order (the chain last):
// they live for the run, as the root does.
std::vector<Engine::Ptr<Engine::DataAsset>> BootUIProviders();

}  // namespace Content
