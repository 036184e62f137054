#pragma once
// Starts upgradable stuff that no room owns: every Init first, then every ManualStart.
#include <vector>

#include "engine/core/Core.h"
#include "game/Core/Businesses/UpgradableStuff.h"

namespace Core {

class StuffManualInitializer : public Engine::Behaviour {
 public:
  std::vector<Engine::Ptr<UpgradableStuff>> upgradableStuff;

  void ManualStart() {
    for (auto& s : upgradableStuff)
      if (s) s->Init();
    for (auto& s : upgradableStuff)
      if (s) s->ManualStart();
  }
};

}  // namespace Core
