#pragma once
// Plays or stops its effects, in order, and completes at once.
#include <cstdint>
#include <vector>

#include "game/Core/Effects/EffectBase.h"
#include "game/Core/Interactable/InteractionBehavior/InteractionBehaviorBase.h"

namespace Core::Interactable::InteractionBehavior {

class ManageEffect_InteractionBehavior : public InteractionBehaviorBase {
 public:
  enum class Mode : int32_t { Play = 0, Stop = 1 };

  Mode mode = Mode::Play;
  std::vector<Engine::Ptr<::Core::Effects::EffectBase>> effects;

  void DoNeedInteraction() override;
};

}  // namespace Core::Interactable::InteractionBehavior
