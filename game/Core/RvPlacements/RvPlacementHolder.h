#pragma once
// A spot where a rewarded-video pick-up may appear. Rooms keep their spots inactive until they are
// built. A spot stays taken for a while after its pick-up has gone, so the next one does not pop
// up on the same place at once.
#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

class RvPlacement;

class RvPlacementHolder : public Engine::Behaviour {
 public:
  float delayToEmpty = 5.0f;
  Engine::Ptr<RvPlacement> currentPlacement;

  bool IsEmpty() const { return isEmpty; }
  // Occupies the spot with the placement until it despawns.
  void Init(RvPlacement* placement);

 protected:
  void OnDestroy() override;

 private:
  void Placement_OnDespawn(RvPlacement* placement);

  bool isEmpty = true;
  Engine::Tweening::Tween releaseCall;
};
