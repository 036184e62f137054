#pragma once
// A new plain box pops up at the packing station; the step completes when it has grown.
#include <vector>

#include "engine/core/Transform.h"
#include "game/Core/Audio/AudioData.h"
#include "game/Core/Interactable/InteractionBehavior/InteractionBehaviorBase.h"

namespace Core::Locations::PO_PostOffice {

class PO_ParcelBoxResetAnimation_InteractionBehavior : public Core::Interactable::InteractionBehavior::InteractionBehaviorBase {
 public:
  static constexpr float kGrowTime = 0.5f;

  Engine::Ptr<Engine::Transform> box;
  std::vector<Engine::Ptr<::Audio::AudioData>> resetSounds;

  // Starts the run without the base start: no start event, no flags.
  void DoNeedInteraction() override;
};

}  // namespace Core::Locations::PO_PostOffice
