#pragma once
// Puts the settings button on the HUD at the scene's start pass; the button is made once however
// many ask.
#include "engine/core/Component.h"
#include "game/Core/UI/UIProvider/SettingsUIProvider.h"
#include "game/Infrastructure/EntryPoint/ManualOwners.h"

namespace Core {

class SettingsButtonCreator : public Engine::Behaviour, public ::Infrastructure::IManualStartOwner {
 public:
  void ManualStart() override { UI::Providers::SettingsUIProvider::ButtonUI_Create(); }
};

}  // namespace Core
