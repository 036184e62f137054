#pragma once
// A recipe machine whose process runs on several machine models side by side: each free model takes
// one cycle and has its own bar in the first input's complex progress bar.
#include <functional>

#include "game/Core/Interactions/AnimatedMachineHolder.h"
#include "game/Core/Interactable/Recept_ProduceMachine.h"
#include "game/Core/UI/ProgressBar/ComplexAnimatedMachineProgressBar.h"

namespace Core::Interactable {

class Complex_ProduceMachine : public Recept_ProduceMachine {
 public:
  Engine::Ptr<Core::Interactions::AnimatedMachineHolder> animatedMachineHolder;

  // The first input's bar; expected to be a complex machine bar.
  Core::UI::ProgressBar* ProgressBar() const;
  // Fills an empty holder with the first one among the children.
  void Validate();

  void TryToMoveItemsToMachine() override;
  void SpawnOutput() override;
  void CheckToShowBars() override;

  void ProcessBar(AnimatedMachineBase* model, const std::function<void(Core::UI::AnimatedMachineProgressBar&)>& callback);

 protected:
  void ItemsHolder_OnLastItemRemoved(ItemHolderBase* holder, Item* item) override;

 private:
  void Model_OnComplete(const Engine::Ptr<AnimatedMachineBase>& model);
  std::shared_ptr<const Engine::Rendering::Sprite> FirstInputIcon() const;
  std::shared_ptr<const Engine::Rendering::Sprite> FirstOutputIcon() const;
};

}  // namespace Core::Interactable
