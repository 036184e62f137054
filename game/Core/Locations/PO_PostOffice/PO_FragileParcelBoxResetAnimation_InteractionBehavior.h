#pragma once
// A new fragile box pops up closed, opens its lid and shows its bottom foam piece by piece, one a
// frame; the step completes waitTimeAfterAnimationEnd after the last piece.
#include <vector>

#include "engine/core/Transform.h"
#include "engine/routines/Routine.h"
#include "game/Core/Audio/AudioData.h"
#include "game/Core/Interactable/InteractionBehavior/InteractionBehaviorBase.h"
#include "game/Core/Locations/PO_PostOffice/PO_PackingMotions.h"

namespace Core::Locations::PO_PostOffice {

class PO_FragileParcelBoxResetAnimation_InteractionBehavior
    : public Core::Interactable::InteractionBehavior::InteractionBehaviorBase {
 public:
  static constexpr float kGrowTime = 0.5f;

  Engine::Ptr<Engine::Transform> box;
  Engine::Ptr<Engine::Transform> boxDoor;
  Engine::Ptr<Engine::Transform> boxDoorOpenTarget;
  Engine::Ptr<Engine::Transform> downFoamParrent;
  float moveBoxDoorTime = 0.5f;
  float downFoamShowTime = 0.3f;
  float waitTimeAfterAnimationEnd = 0.5f;
  std::vector<Engine::Ptr<::Audio::AudioData>> resetSounds;
  std::vector<Engine::Ptr<::Audio::AudioData>> openSounds;

  std::vector<Engine::Ptr<Engine::Transform>> downPackingFoam;
  PO_PackingMotions::LidPoses lidPoses;

  void Init() override;
  // Starts the run without the base start: no start event, no flags.
  void DoNeedInteraction() override;

 private:
  Engine::Routine Resetting();
};

}  // namespace Core::Locations::PO_PostOffice
