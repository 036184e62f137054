/*
 * Delays the machine's output behind a mixing routine. Awake works out the lid's open and closed
 * rotations, SpawnOutput starts the routine and the sounds, and the base SpawnOutput runs only as
 * the routine's last step. Absent lid or mixer parts are replaced by plain waits, so a batch takes
 * about 0.5 + 1 + 0.5 + 0.5 = 2.5 seconds either way.
 */
#include "game/Core/Locations/CF_ClothingFactory/DyeMixerMachine.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/tween/TransformTweens.h"
#include "game/Core/Audio/AudioExtensions.h"
#include "game/Core/UI/ProgressBar/ProgressBar.h"

namespace Core::Locations::CF_ClothingFactory {

using namespace Engine::Tweening;

void DyeMixerMachine::Awake() {
  Recept_ProduceMachine::Awake();
  if (!mixerTop) return;
  if (mixerTopOpenTarget) {
    // Brought under the lid's own parent with its world pose kept, so that its local rotation can
    // be applied to the lid directly.
    mixerTopOpenTarget->SetParent(mixerTop->parent(), true);
    openRotation_ = mixerTopOpenTarget->localRotation();
  }
  // The lid's initial rotation counts as closed, so it must be read before the lid is opened
  // below.
  closedRotation_ = mixerTop->localRotation();
  if (!mixerTopOpenTarget) openRotation_ = closedRotation_;
  mixerTop->SetLocalRotation(openRotation_);
}

void DyeMixerMachine::SpawnOutput() {
  // Stops a routine still running, so that two never turn the same lid.
  StopCoroutine(production_);
  production_ = StartCoroutine(MixingRoutine());
  if (!machineSounds.empty()) ::Audio::AudioExtensions::Play(machineSounds, transform());
}

Engine::Routine DyeMixerMachine::MixingRoutine() {
  // The tweens die with the machine, and so does this routine.
  // Each wait is named before it is awaited: the awaiter keeps the handle it was given.
  if (mixerTop) {
    Tween close = DOLocalRotateQuaternion(*mixerTop, closedRotation_, kLidTime).SetEase(Ease::InBack).SetLink(*gameObject());
    co_await close;
  } else {
    co_await Engine::WaitForSeconds{kLidTime};
  }
  if (workVFX) workVFX->Play();
  // Adding 0.5 rounds to the nearest whole step: 1.0 / 0.1 gives 10 shakes even if the division
  // lands slightly below 10.
  for (int step = 0; step < static_cast<int>(kMixTime / kShakeStep + 0.5f); ++step) {
    if (mixer) {
      // Completes the last punch rather than dropping it, so the mixer is back at its own scale
      // and the shakes don't add up.
      shake_.Kill(true);
      // The fixed y of 1 keeps the vector from being zero, so it can always be normalized.
      const Engine::Vector3 direction =
          Engine::Normalized(Engine::Vector3(Engine::Random::Range(-1.0f, 1.0f), 1.0f, Engine::Random::Range(-1.0f, 1.0f)));
      shake_ = DOPunchScale(*mixer, direction * 0.1f, kShakeStep, 1, 1.0f).SetLink(*gameObject());
    }
    co_await Engine::WaitForSeconds{kShakeStep};
  }
  if (workVFX) workVFX->Stop(true, Engine::ParticleSystemStopBehavior::StopEmitting);
  if (mixer) {
    shake_.Kill(true);
    Tween settle = DOPunchScale(*mixer, Engine::Vec3::up / 3.0f, kSettleTime, 1, 1.0f).SetLink(*gameObject());
    co_await settle;
  } else {
    co_await Engine::WaitForSeconds{kSettleTime};
  }
  if (mixerTop) {
    Tween open = DOLocalRotateQuaternion(*mixerTop, openRotation_, kLidTime).SetEase(Ease::InBack).SetLink(*gameObject());
    co_await open;
  } else {
    co_await Engine::WaitForSeconds{kLidTime};
  }
  Recept_ProduceMachine::SpawnOutput();
}

void DyeMixerMachine::CheckToShowBars() {
  Recept_ProduceMachine::CheckToShowBars();
  // Set after the base call, so this icon replaces one the base may have put there.
  if (powderBar) powderBar->SetIcon(threePowderIcon);
}

}  // namespace Core::Locations::CF_ClothingFactory
