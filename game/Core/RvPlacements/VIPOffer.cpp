/*
 * Works out the VIP's money, runs the camera presentation and collects reservable places. The
 * functions keep no state of their own; Present reports its progress through the caller's flag,
 * which the caller tests before starting another.
 */
#include "game/Core/RvPlacements/VIPOffer.h"

#include "engine/core/World.h"
#include "game/Core/Camera/CameraController.h"
#include "game/Core/Characters/Actors/Actor.h"
#include "game/Core/Characters/Actors/CharacterAnimatorController.h"
#include "game/Core/Interactable/InteractablePlace.h"
#include "game/Core/Input/InputSystem.h"
#include "game/Core/Locations/ProgressManager.h"
#include "game/Infrastructure/Services/AdsProvider.h"

namespace Core::RvPlacements::VIPOffer {

float AreaCostMoney(const ::Core::Locations::ProgressManager* progressManager, float multiplier) {
  return progressManager ? progressManager->GetRvPlacementMoneyValue() * multiplier : 0.0f;
}

// With a static total of 500 and the remote switch off the result is 500. With the switch on, or a
// total of 0, an area value of 100 and a multiplier of 1.2 give 120. Float holds whole numbers
// exactly up to 16,777,216, so larger totals may be rounded.
float TotalMoney(uint64_t staticTotalIncomeValue, const ::Core::Locations::ProgressManager* progressManager, float multiplier) {
  const bool fromAreaCost = ::Infrastructure::Services::AdsProvider::Remote().isVIPIncomeValueDependFromAreaCost;
  if (!fromAreaCost && staticTotalIncomeValue != 0) return static_cast<float>(staticTotalIncomeValue);
  return AreaCostMoney(progressManager, multiplier);
}

Engine::Routine Present(::Infrastructure::Services::CameraController* camera, Engine::Vector3 position,
                        Engine::Ptr<::Core::Characters::Actors::Actor> actor, bool switchInput, bool& isPresentProceed) {
  using ::Infrastructure::Services::InputSystem;
  // Stays true until the last line. Two overlapping runs would let the first turn input back on
  // while the second is still showing.
  isPresentProceed = true;
  if (switchInput) InputSystem::InputEnable(false);
  if (camera) co_await camera->FocusOnTarget(position, kPresentOrthoSizeDelta);
  if (actor && actor->AnimatorController()) actor->AnimatorController()->PlayWaveAnimation();
  // The wave is not awaited; this fixed pause gives it time before the camera returns.
  co_await Engine::WaitForSeconds{kPresentWaveSeconds};
  if (camera) co_await camera->ResetCameraPosition();
  if (switchInput) InputSystem::InputEnable(true);
  isPresentProceed = false;
}

}  // namespace Core::RvPlacements::VIPOffer

namespace Core::RvPlacements::VIPOffer {

std::vector<Engine::Ptr<::IReservable>> SceneReservablePlaces(bool choosableOnly) {
  std::vector<Engine::Ptr<::IReservable>> found;
  for (const auto& place : Engine::FindObjectsOfType<::Core::Interactable::InteractablePlace>(true)) {
    auto* reservable = dynamic_cast<::IReservable*>(place.get());
    // The cast gives null for places that cannot be reserved. DisableVipReserve is asked only when
    // choosableOnly is true.
    if (reservable && !(choosableOnly && reservable->DisableVipReserve())) found.emplace_back(reservable);
  }
  return found;
}

}  // namespace Core::RvPlacements::VIPOffer
