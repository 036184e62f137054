#pragma once
// The authored description of one item kind. Generators and lists compare item data by identity.
#include <memory>

#include "engine/core/DataAsset.h"
#include "engine/core/Template.h"
#include "engine/render/Sprite.h"
#include "game/Core/InteractableItems/ItemLifeCycleType.h"
#include "game/Core/InteractableItems/ItemType.h"

class ItemData : public Engine::DataAsset {
 public:
  ItemType type = ItemType::None;
  ItemLifeCycleType lifeCycleType = ItemLifeCycleType::Default;
  std::shared_ptr<Engine::Rendering::Sprite> icon;
  // The template the pool creates items of this kind from; its root carries an `Item`.
  Engine::Template itemTemplate;

  ItemType Type() const { return type; }
  ItemLifeCycleType LifeCycleType() const { return lifeCycleType; }

  // Authoring: every item built from `itemTemplate` from now on names this asset as its data.
  // Without a template nothing happens.
  void SetDataToItem();
};
