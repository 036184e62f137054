#pragma once
// Dresses the served customer in a preset for its sex, from the step's styles or the customer's
// own preset helper, optionally halfway through a spin.
#include <cstdint>
#include <vector>

#include "engine/routines/Routine.h"
#include "game/Core/Interactable/InteractionBehavior/InteractionBehaviorBase.h"
#include "game/Core/Skins/SkinPreset.h"

namespace Core::Interactable::InteractionBehavior {

class SkinnedMeshChanger_InteractionBehavior : public InteractionBehaviorBase {
 public:
  enum class EStyleHolder : int32_t { Styles = 0, RandomSkinPresetHelper = 1 };

  EStyleHolder styleHolder = EStyleHolder::Styles;
  std::vector<Engine::Ptr<SkinPreset>> styles;
  bool withAnimation = false;
  float dressChangeAnimationTime = 0.0f;
  Engine::RoutineHandle changeRoutine;

  void DoNeedInteraction() override;

 private:
  Engine::Routine ChangeRoutine();
  void ChangeSkin();
};

}  // namespace Core::Interactable::InteractionBehavior
