#include "game/Core/UI/Businesses/BusinessItemBar.h"

#include "engine/assets/Resources.h"

namespace Core::UI {

std::shared_ptr<const Engine::Rendering::Sprite> BusinessItemBar::IconSprite(const std::string& iconName) {
  if (iconName.empty()) return nullptr;
  if (auto sprite = Engine::Assets::Resources::Load<const Engine::Rendering::Sprite>(iconName)) return sprite;
  // Headless content ships no pictures: a sprite of that name stands for the icon.
  return Engine::Rendering::Sprite::Create(iconName, Engine::Rect(0.0f, 0.0f, 128.0f, 128.0f));
}

}  // namespace Core::UI
