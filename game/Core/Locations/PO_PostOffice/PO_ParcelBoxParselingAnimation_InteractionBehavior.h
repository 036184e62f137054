#pragma once
// Closing and taping a plain box: the flaps fold down, the tape dispenser runs over the box and
// leaves a strip, and the finished box shrinks away. The step completes as the box starts to
// shrink, after openDoorTime + moveBoxTime + waitTimeAfterAnimationEnd.
#include <vector>

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/render/ParticleSystem.h"
#include "engine/routines/Routine.h"
#include "game/Core/Audio/AudioData.h"
#include "game/Core/InteractableItems/ItemHolderBase.h"
#include "game/Core/Interactable/InteractionBehavior/InteractionBehaviorBase.h"
#include "game/Core/UI/ProgressBar/ProgressBar.h"

namespace Core::Locations::PO_PostOffice {

class PO_ParcelBoxParselingAnimation_InteractionBehavior : public Core::Interactable::InteractionBehavior::InteractionBehaviorBase {
 public:
  static constexpr float kShrinkTime = 0.3f;

  // Holds the station's tape item, which rides on the dispenser while taping.
  Engine::Ptr<Core::InteractableItems::ItemHolderBase> consumableTapeItemHolder;
  Engine::Ptr<Engine::Transform> consumableTapeItemHolderAnimationPosition;
  Engine::Ptr<Engine::Transform> box;
  // The tape dispenser and where it moves while taping.
  Engine::Ptr<Engine::Transform> provessTapeHolder;
  Engine::Ptr<Engine::Transform> provessTapeHolderTarget;
  Engine::Ptr<Engine::Transform> boxLeftDoor;
  Engine::Ptr<Engine::Transform> boxLeftDoorTarget;
  Engine::Ptr<Engine::Transform> boxRightDoor;
  Engine::Ptr<Engine::Transform> boxRightDoorTarget;
  // The tape strip on the box.
  Engine::Ptr<Engine::Transform> scoth;
  Engine::Ptr<Core::UI::ProgressBar> progressBar;
  float openDoorTime = 0.5f;
  float moveBoxTime = 1.0f;
  float scothScaleTime = 0.5f;
  float waitTimeAfterAnimationEnd = 0.5f;
  Engine::Ptr<Engine::ParticleSystem> transformateBoxesVFX;
  std::vector<Engine::Ptr<::Audio::AudioData>> closeBoxSounds;
  std::vector<Engine::Ptr<::Audio::AudioData>> tapeSounds;

  Engine::Quaternion leftDoorCloseRotation = Engine::Quat::identity;
  Engine::Quaternion leftDoorOpenRotation = Engine::Quat::identity;
  Engine::Quaternion rightDoorCloseRotation = Engine::Quat::identity;
  Engine::Quaternion rightDoorOpenRotation = Engine::Quat::identity;
  Engine::Vector3 tapeHolderDefaultPosition{0.0f};
  Engine::Vector3 tapeHolderTapingPosition{0.0f};

  void Init() override;
  // Starts the run without the base start: no start event, no flags.
  void DoNeedInteraction() override;
  void DoCompleteInteraction() override;

 private:
  Engine::Routine Packing();
  void OpenFlaps();
};

}  // namespace Core::Locations::PO_PostOffice
