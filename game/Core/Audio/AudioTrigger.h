#pragma once
// Sounds of an area: one on entering, one on leaving (each with its own cooldown), and random
// ambient sounds at random intervals while someone stands in it.
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "engine/routines/Routine.h"
#include "game/Core/Audio/AudioKey.h"
#include "game/Core/Interactions/InteractableArea.h"

namespace Audio {

class AudioTrigger : public Engine::Behaviour {
 public:
  using Character = Core::Characters::IInteractableObject;

  // The area on this object when unset.
  Engine::Ptr<Core::Interactions::InteractableArea> playerTrigger;
  std::vector<AudioKey> onEnterSounds;
  std::vector<AudioKey> onExitSounds;
  std::vector<AudioKey> onAreaSounds;
  float onEnterCooldown = 1.0f;
  float onExitCooldown = 1.0f;
  Engine::Vector2 onAreaRandomCooldown{4.0f, 7.0f};
  Engine::RoutineHandle onAreaSoundsRoutine;

  float LastEnterSoundTime() const { return lastEnterSoundTime; }
  float LastExitSoundTime() const { return lastExitSoundTime; }

 protected:
  void Start() override;
  void OnDestroy() override;

  virtual void PlayerTrigger_OnEnterArea(Character* character);
  virtual void PlayerTrigger_OnExitArea(Character* character);

  virtual void PlayEnterSound();
  virtual void PlayExitSound();
  void StartAreaSounds();
  void StopAreaSounds();

 private:
  Engine::Routine AreaSounds();
  float lastEnterSoundTime = 0.0f;
  float lastExitSoundTime = 0.0f;
};

}  // namespace Audio
