#pragma once
// Puts the player status panel on the HUD at the scene's start pass; the panel is made once however
// many ask.
#include "engine/core/Component.h"
#include "game/Core/UI/UIProvider/PlayerStatusUIProvider.h"
#include "game/Infrastructure/EntryPoint/ManualOwners.h"

namespace Core {

class PlayerStatusUICreator : public Engine::Behaviour, public ::Infrastructure::IManualStartOwner {
 public:
  void ManualStart() override { UI::Providers::PlayerStatusUIProvider::Create(); }
};

}  // namespace Core
