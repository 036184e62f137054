#pragma once
// The jewelry workbench: the mechanical hand and the magnifier swing in, the lamp spins its whole
// turns while the piece is made, and everything swings back before the piece comes out.
#include "engine/render/ParticleSystem.h"
#include "game/Core/Interactable/Recept_ProduceMachine.h"
#include "game/Core/Locations/JS_Jewelry/ToolRotationPreset.h"

namespace Core::Locations::JS_Jewelry {

class JS_Jewelry_ProduceMachine : public Core::Interactable::Recept_ProduceMachine {
 public:
  Engine::Ptr<Engine::Transform> mechHand;
  Engine::Ptr<Engine::Transform> lamp;
  Engine::Ptr<Engine::Transform> glass;
  Engine::Ptr<Engine::ParticleSystem> processVFX;
  ToolRotationPreset mechRotation;
  ToolRotationPreset lampStartRotation;
  ToolRotationPreset glassRotation;
  ToolCircleRotationPreset mechCircleRotation;

  void TryToMoveItemsToMachine() override;
};

}  // namespace Core::Locations::JS_Jewelry
