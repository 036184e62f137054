#pragma once
// The authored description of one item kind. Generators and lists compare item data by identity.
#include "engine/core/DataAsset.h"
#include "game/Core/InteractableItems/ItemType.h"

class ItemData : public Engine::DataAsset {
 public:
  ItemType type = ItemType::None;
};
