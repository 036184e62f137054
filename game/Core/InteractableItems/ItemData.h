#pragma once
// The authored description of one item kind. Generators and lists compare item data by identity.
#include <memory>

#include "engine/core/DataAsset.h"
#include "engine/core/Template.h"
#include "engine/render/Sprite.h"
#include "game/Core/InteractableItems/ItemType.h"

class ItemData : public Engine::DataAsset {
 public:
  ItemType type = ItemType::None;
  std::shared_ptr<Engine::Rendering::Sprite> icon;
  // The template an item of this kind is spawned from; its root carries an `Item`.
  Engine::Template item;
};
