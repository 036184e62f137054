#pragma once
// The zoo's caramel cauldron: an apple from the input jumps into the cauldron, stirs along the
// cooking path, comes out caramelised and jumps to the output, where the product appears.
#include <vector>

#include "engine/tween/Ease.h"
#include "game/Core/Locations/Z1_Zoo/Z1_MachineCycle.h"

namespace Core::Locations::Z1_Zoo {

class Z1_AppleCaramel_ProduceMachine : public Recept_ProduceMachine {
 public:
  static constexpr int kPathResolution = 10;

  Engine::Ptr<Engine::Transform> apple;
  Engine::Ptr<Engine::Transform> appleCaramel;
  Engine::Ptr<Engine::Transform> cauldronPoint;
  std::vector<Engine::Ptr<Engine::Transform>> cookingPath;
  Engine::Ptr<::Audio::AudioData> processSFX;
  float jumpPower = 0.0f;
  float jumpDuration = 0.0f;
  float pathDuration = 0.0f;
  Engine::Ptr<ItemHolder> inputItemHolder;

  void Awake() override;
  // A sound still playing elsewhere stops with the machine.
  void OnDestroy() override;
  void TryToMoveItemsToMachine() override;
  // Taken without reordering the input: the apples behind keep their places.
  void RemoveItem(ItemHolderBase* holder, Item* item) override;

 private:
  void ProduceAnimation(std::function<void()> onEnd);
  Engine::Ptr<::Audio::AudioPlayer> sound_;
};

}  // namespace Core::Locations::Z1_Zoo
