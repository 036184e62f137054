#pragma once
// An accessory the player can own and wear over the skin (a hat, glasses), shown in the wardrobe.
#include <memory>
#include <string>

#include "engine/render/Sprite.h"
#include "game/Core/Skins/SkinPartData.h"

class AccessoriesData : public SkinPartData {
 public:
  std::string uniqueID;
  std::shared_ptr<Engine::Rendering::Sprite> icon;
};
