#pragma once
// The clothing factory's dye mixer: it takes its powders at once, closes its lid, shakes while it
// mixes, settles, opens the lid again and only then puts the dye out. Its powder bar shows the
// three powders while an input waits.
#include <memory>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/routines/Routine.h"
#include "engine/tween/Tween.h"
#include "game/Core/Audio/AudioData.h"
#include "game/Core/Interactable/Recept_ProduceMachine.h"

namespace Core::Locations::CF_ClothingFactory {

class DyeMixerMachine : public Core::Interactable::Recept_ProduceMachine {
 public:
  static constexpr float kLidTime = 0.5f;
  static constexpr float kMixTime = 1.0f;
  static constexpr float kShakeStep = 0.1f;
  static constexpr float kSettleTime = 0.5f;

  Engine::Ptr<Engine::Transform> mixer;
  // The lid.
  Engine::Ptr<Engine::Transform> mixerTop;
  // Gives the open lid's rotation.
  Engine::Ptr<Engine::Transform> mixerTopOpenTarget;
  Engine::Ptr<Core::UI::ProgressBar> powderBar;
  std::shared_ptr<Engine::Rendering::Sprite> threePowderIcon;
  Engine::Ptr<Engine::ParticleSystem> workVFX;
  std::vector<Engine::Ptr<::Audio::AudioData>> machineSounds;

  bool IsMixing() const { return production_.IsRunning(); }

  void SpawnOutput() override;
  void CheckToShowBars() override;

  void Awake() override;

 private:
  Engine::Routine MixingRoutine();

  Engine::RoutineHandle production_;
  Engine::Tweening::Tween shake_;
  Engine::Quaternion openRotation_ = Engine::Quat::identity;
  Engine::Quaternion closedRotation_ = Engine::Quat::identity;
};

}  // namespace Core::Locations::CF_ClothingFactory
