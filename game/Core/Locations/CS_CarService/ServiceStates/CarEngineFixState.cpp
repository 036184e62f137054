#include "game/Core/Locations/CS_CarService/ServiceStates/CarEngineFixState.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/DOTween.h"
#include "game/Core/Audio/AudioService.h"
#include "game/Core/Characters/Actors/CharacterAnimatorController.h"
#include "game/Core/Characters/Player/Hero.h"
#include "game/Core/Interactions/InteractableArea.h"
#include "game/Core/TrafficSystem/Cars/Car.h"
#include "game/Core/TrafficSystem/Cars/CarAssembly.h"
#include "game/Extensions/Extensions.h"

namespace Core::CarService {

namespace {
::Core::Characters::Player::Hero* AsHero(::Core::Characters::ICharacter* character) {
  return dynamic_cast<::Core::Characters::Player::Hero*>(character);
}
}  // namespace

Engine::Transform* CarEngineFixState::EnginePoint() const {
  Car* car = currentCar.get();
  if (!car) return nullptr;
  auto* assembly = car->Assembly();
  if (assembly) {
    if (auto* engine = assembly->GetCarPart(::ItemType::Engine)) return engine->transform();
    return assembly->transform();
  }
  return car->transform();
}

void CarEngineFixState::Setup(Car* car) { currentCar = car; }

void CarEngineFixState::EnterState(Car* car) {
  CarWorkWithToolState::EnterState(car);
  Car* served = currentCar.get();
  if (!served) return;
  auto* assembly = served->Assembly();
  if (interactableArea) {
    Engine::Vector3 ground = (assembly ? assembly->transform() : served->transform())->position();
    ground.y = 0.0f;
    interactableArea->transform()->SetPosition(ground + interactableAreaOffset);
  }
  if (!assembly || !assembly->GetCarPart(::ItemType::Engine)) {
    // Authoring slip on the car's template: the repair still runs, its effects at the assembly.
    Engine::Log::Info("<color=red>Something went wrong with car: " + served->gameObject()->name() +
                          ". Car hasn't engine.</color>",
                      this);
  }
  const Engine::Vector3 at = EnginePoint()->position() + particlePositionOffset;
  for (auto* vfx : {idleVfx.get(), interactVfx.get()}) {
    if (vfx) vfx->transform()->SetPosition(at);
  }
  if (idleVfx) idleVfx->Play();
}

void CarEngineFixState::StartInteraction() {
  CarWorkWithToolState::StartInteraction();
  ::Core::Characters::ICharacter* worker = characterWithTool.get();
  if (auto* hero = AsHero(worker)) hero->EnableFullBodyLookAt(EnginePoint());
  if (worker && worker->AnimatorController()) worker->AnimatorController()->PlayWrenchWorkAnimation(true);
  if (!fixEngineSounds.empty()) {
    Engine::Transform* at = EnginePoint();
    engineFixLoop = ::Infrastructure::Services::AudioService::PlaySound(Extensions::GetRandom(fixEngineSounds).get(), at);
  }
  if (interactVfx) interactVfx->Play();
}

void CarEngineFixState::StopInteraction() {
  // Only a player that was started goes back: with sounds off none was.
  if (engineFixLoop) engineFixLoop->Despawn();
  engineFixLoop = {};
  if (interactVfx) interactVfx->Stop();
  // The base forgets the worker: this runs first.
  ::Core::Characters::ICharacter* worker = characterWithTool.get();
  if (auto* hero = AsHero(worker)) hero->DisableFullBodyLookAt();
  if (worker && worker->AnimatorController()) worker->AnimatorController()->PlayWrenchWorkAnimation(false);
  CarWorkWithToolState::StopInteraction();
}

void CarEngineFixState::ExitState(Car* car) {
  CarWorkWithToolState::ExitState(car);
  if (idleVfx) idleVfx->Stop();
  if (interactVfx) interactVfx->Stop();
  // Guarded: a state destroyed meanwhile raises nothing.
  completeCall_ = Engine::Tweening::DOVirtual::DelayedCall(delayToCompleteEvent, [this] {
                    onStateComplete.Invoke(this, currentCar.get());
                  }).AddGuard(*this);
}

}  // namespace Core::CarService
