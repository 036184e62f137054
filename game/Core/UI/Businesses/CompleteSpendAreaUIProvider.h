#pragma once
// The gem panel over a spend area: made by Init, shown by Show, removed at once by Hide. It is no
// popup and blocks nothing.
#include <cstdint>
#include <functional>

#include "engine/core/DataAsset.h"
#include "engine/core/Template.h"
#include "game/Infrastructure/EntryPoint/ManualOwners.h"

namespace Engine {
class Transform;
}
namespace Core::UI {
class CompleteSpendAreaUI;
}

namespace Core::UI::Providers {

class CompleteSpendAreaUIProvider : public Engine::DataAsset, public ::Infrastructure::IManualAwakeOwner {
 public:
  static inline CompleteSpendAreaUIProvider* Instance = nullptr;

  Engine::Template completeSpendAreaUIPrefab;
  int generalOrder = 0;
  Engine::Ptr<::Core::UI::CompleteSpendAreaUI> spawnedCompleteSpendAreaUI;

  ~CompleteSpendAreaUIProvider() override;
  void ManualAwake() override { Instance = this; }

  // Makes the panel when there is none, then hands it the anchor, the gem price and the callback.
  static void Init(Engine::Transform* uiPosition, uint64_t cost, std::function<void()> OnApplyButtonClick);
  static void Show();
  static void Hide();
  static bool IsShown() { return Instance && Instance->spawnedCompleteSpendAreaUI; }
};

}  // namespace Core::UI::Providers
