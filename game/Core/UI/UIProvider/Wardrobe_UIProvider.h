#pragma once
// The wardrobe's screens as the rest of the game sees them: the on-screen button that opens the
// wardrobe, and the static requests through which the wardrobe passes on the player's choices.
#include <string>

#include "engine/core/Core.h"
#include "engine/core/DataAsset.h"
#include "game/Core/Characters/PersonType.h"
#include "game/Core/UI/UIProvider/WardrobeOpenButtonUI.h"
#include "game/Infrastructure/Services/IService.h"

namespace Core::UI::Providers {

class Wardrobe_UIProvider : public Engine::DataAsset, public ::Infrastructure::Services::IService {
 public:
  static inline Engine::Event<std::string> Wardrobe_SkinChangeRequest;
  static inline Engine::Event<std::string> Wardrobe_AccessoryChangeRequest;
  static inline Engine::Event<PersonType> Wardrobe_PersonChangeRequest;

  int generalOrder = 5;
  Engine::Template openButtonUIPrefab;
  Engine::Ptr<WardrobeOpenButtonUI> openButtonUI;

  void OnServiceCreated() override {}
  // Creates the button once, registers it with the UI root and shows it.
  void OpenButtonUI_Show(bool withAlert);
  // Hides the button and destroys it.
  void OpenButtonUI_Hide();
  bool IsOpenButtonShown() const;
};

}  // namespace Core::UI::Providers
