#pragma once
// A tank that shows its content as a fluid level: items of the counted kind delivered into its
// holder vanish into the tank, and the fluid's height follows how many of them the holder keeps.
#include <vector>

#include "engine/core/Component.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "game/Core/Audio/AudioData.h"
#include "game/Core/InteractableItems/ItemData.h"
#include "game/Core/InteractableItems/ItemHolder.h"

namespace Core::Interactable {

class FluidStorage : public Engine::Behaviour {
 public:
  using Item = Core::InteractableItems::Items::Item;
  using ItemHolderBase = Core::InteractableItems::ItemHolderBase;

  Engine::Ptr<Core::InteractableItems::ItemHolder> itemsHolder;
  // Scaled on its local y axis.
  Engine::Ptr<Engine::Transform> fluid;
  // Placed by the scene for its own use; the tank does not read it.
  Engine::Ptr<Engine::Transform> fluidLevelMarker;
  // The counted kind.
  const ItemData* itemData = nullptr;
  float fillTime = 0.5f;
  Engine::Tweening::Ease fillCurve = Engine::Tweening::Ease::Linear;
  // Height scale per held item.
  float fluidLevelPerItem = 0.0f;
  std::vector<Engine::Ptr<::Audio::AudioData>> addBarrelSounds;

  Engine::Tweening::Tween scaleTween;

  // Items of the counted kind in the holder, landed or still arriving.
  int ItemsCount() const;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  float TargetLevel() const { return fluidLevelPerItem * static_cast<float>(ItemsCount()); }
  void UpdateLevel();
  void ItemsHolder_OnItemAvailable(ItemHolderBase* holder, Item* item);
  void ItemsHolder_OnItemRemoved(ItemHolderBase* holder, Item* item);

  // What Awake reached, so OnDestroy removes exactly that even if the field changed since.
  Engine::Ptr<Core::InteractableItems::ItemHolder> subscribed_;
};

}  // namespace Core::Interactable
