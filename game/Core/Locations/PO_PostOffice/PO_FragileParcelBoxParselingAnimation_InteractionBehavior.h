#pragma once
// Filling a fragile box with foam and closing it: the upper foam drops in piece by piece, the lid
// swings shut, the box squashes once and shrinks away. The step completes as the box starts to
// shrink; its bar runs moveBoxDoorTime + 0.01 s per foam piece + waitTimeAfterAnimationEnd.
#include <vector>

#include "engine/core/Transform.h"
#include "engine/routines/Routine.h"
#include "game/Core/Audio/AudioData.h"
#include "game/Core/Audio/AudioPlayer.h"
#include "game/Core/Interactable/InteractionBehavior/InteractionBehaviorBase.h"
#include "game/Core/Locations/PO_PostOffice/PO_PackingMotions.h"
#include "game/Core/UI/ProgressBar/ProgressBar.h"

namespace Core::Locations::PO_PostOffice {

class PO_FragileParcelBoxParselingAnimation_InteractionBehavior
    : public Core::Interactable::InteractionBehavior::InteractionBehaviorBase {
 public:
  static constexpr float kPieceInterval = 0.01f;
  static constexpr float kShrinkTime = 0.3f;
  // The squash after closing.
  static constexpr int kPunchVibrato = 5;
  static constexpr float kPunchElasticity = 1.0f;

  Engine::Ptr<Engine::Transform> box;
  // The lid and the marker of its open pose.
  Engine::Ptr<Engine::Transform> boxDoor;
  Engine::Ptr<Engine::Transform> boxDoorOpenTarget;
  Engine::Ptr<Engine::Transform> upperFoamParrent;
  Engine::Ptr<Core::UI::ProgressBar> progressBar;
  float upperFoamShowTime = 0.3f;
  float moveBoxDoorTime = 0.5f;
  float waitTimeAfterAnimationEnd = 0.5f;
  std::vector<Engine::Ptr<::Audio::AudioData>> fragileBoxingSounds;
  std::vector<Engine::Ptr<::Audio::AudioData>> boxCloseSounds;

  std::vector<Engine::Ptr<Engine::Transform>> upperPackingFoam;
  PO_PackingMotions::LidPoses lidPoses;
  Engine::Ptr<::Audio::AudioPlayer> boxingSound;

  void Init() override;
  // Starts the run without the base start: no start event, no flags.
  void DoNeedInteraction() override;
  void DoCompleteInteraction() override;

 private:
  Engine::Routine Packing();
  void StopBoxingSound();
};

}  // namespace Core::Locations::PO_PostOffice
