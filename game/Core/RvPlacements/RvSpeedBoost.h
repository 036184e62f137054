#pragma once
// A pick-up that grants a monowheel ride once the player has earned it in the speed-boost offer
// window. An answer that comes after the pick-up's life has ended still grants the ride and
// leaves the object (which may be out again by then) alone.
#include "engine/core/Event.h"
#include "game/Core/RvPlacements/RvPlacement.h"

class RvSpeedBoost : public RvPlacement {
 public:
  static inline Engine::Event<RvSpeedBoost*> OnRewardReceived;

  float speedMultiplier = 1.5f;
  // Seconds of monowheel ride granted.
  int timer = 120;

  void Init(float value) override;
  void Interact() override;
  // The window's answer for the pick-up's present life.
  void InteractCallback(bool success);

 private:
  static void Answer(Engine::Ptr<RvSpeedBoost> self, int lifeNumber, int seconds, bool success);
};
