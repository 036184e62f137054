#pragma once
// The naming window of a business: random names to pick from and a text the player types.
// Applying hides it, turns player input back on and raises OnBusinessNameHide with the text.
#include <string>
#include <vector>

#include "engine/core/DataAsset.h"
#include "engine/core/Event.h"
#include "game/Infrastructure/EntryPoint/ManualOwners.h"

namespace Core::UI::Providers {

class BusinessNameUIProvider : public Engine::DataAsset, public ::Infrastructure::IManualAwakeOwner {
 public:
  static inline BusinessNameUIProvider* Instance = nullptr;
  static inline Engine::Event<const std::string&> OnBusinessNameHide;

  std::vector<std::string> randomNames;
  std::string businessId;
  bool isShown = false;

  ~BusinessNameUIProvider() override {
    if (Instance == this) Instance = nullptr;
  }
  void ManualAwake() override { Instance = this; }

  static void Init(const std::vector<std::string>& names, const std::string& id) {
    if (!Instance) return;
    Instance->randomNames = names;
    Instance->businessId = id;
  }
  static void Show() {
    if (Instance) Instance->isShown = true;
  }
  // The window's apply button.
  static void Apply(const std::string& text);
};

}  // namespace Core::UI::Providers
