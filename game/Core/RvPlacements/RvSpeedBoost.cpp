/*
 * Offers a monowheel ride on contact and pays it when the window reports success. Both ways an
 * answer can come end in the static Answer.
 */
#include "game/Core/RvPlacements/RvSpeedBoost.h"

#include "game/Core/Monowheel/MonowheelService.h"
#include "game/Core/UI/RvBoosts/SpeedBoostOfferUIProvider.h"

void RvSpeedBoost::Init(float value) {
  RvPlacement::Init(value);
  speedMultiplier = value;
}

void RvSpeedBoost::Interact() {
  Engine::Ptr<RvSpeedBoost> self(this);
  // The life and seconds are fixed when the window opens: an answer to life 4 that arrives in life
  // 5 pays the ride but does not despawn the object.
  const int number = LifeNumber();
  const int seconds = timer;
  ::Core::UI::Providers::SpeedBoostOfferUIProvider::Init(speedMultiplier, static_cast<float>(timer),
                                                         [self, number, seconds](bool success) { Answer(self, number, seconds, success); });
  ::Core::UI::Providers::SpeedBoostOfferUIProvider::Show();
}

void RvSpeedBoost::InteractCallback(bool success) { Answer(Engine::Ptr<RvSpeedBoost>(this), LifeNumber(), timer, success); }

void RvSpeedBoost::Answer(Engine::Ptr<RvSpeedBoost> self, int lifeNumber, int seconds, bool success) {
  if (!success) return;
  ::Core::Monowheel::MonowheelService::AddTime(seconds);
  if (self && self->IsCurrentLife(lifeNumber)) {
    self->PlayPickupVfx();
    self->Despawn();
  }
  // Raised for each paid reward, even after the object is gone, so listeners may receive null.
  OnRewardReceived.Invoke(self.get());
}
