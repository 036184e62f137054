#pragma once
// A star flying out of a finished build or upgrade: at its point it hands itself to the HUD star
// counter, which moves it to the HUD and despawns it once it lands.
#include "engine/core/Component.h"
#include "engine/core/Template.h"

namespace Core::Stars {

class Star : public Engine::Behaviour {
 public:
  Engine::Template glowVfxPrefab;

  // Announces the star to the HUD and lights its glow.
  void MoveToUI();
  void Despawn();

 protected:
  void OnDisable() override;
};

}  // namespace Core::Stars
