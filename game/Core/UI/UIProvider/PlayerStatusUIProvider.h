#pragma once
// Makes the HUD's player status panel at the scene's manual start: the energy variant while the
// energy feature is on, the plain one otherwise. A second create is ignored.
#include <cstdint>

#include "engine/core/DataAsset.h"
#include "engine/core/Template.h"
#include "game/Infrastructure/EntryPoint/ManualOwners.h"

namespace Core::UI {
class PlayerStatusUI;
}

namespace Core::UI::Providers {

class PlayerStatusUIProvider : public Engine::DataAsset,
                               public ::Infrastructure::IManualAwakeOwner,
                               public ::Infrastructure::IManualStartOwner {
 public:
  static inline PlayerStatusUIProvider* Instance = nullptr;

  int generalOrder = 0;
  Engine::Template playerStatusUIPrefab;
  Engine::Template demandPlayerStatusUIPrefab;
  Engine::Ptr<::Core::UI::PlayerStatusUI> spawnedPlayerStatusUI;

  ~PlayerStatusUIProvider() override;
  void ManualAwake() override { Instance = this; }
  void ManualStart() override { Create(); }

  static void Create();
  static void Despawn();
};

}  // namespace Core::UI::Providers
