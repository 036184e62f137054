#pragma once
// Opens the style window of an equipment upgrade through the popup chain and relays the player's
// choice: a pick raises OnStuffUpgradeSelected, applying OnStuffUpgradeApplied, after which the
// window goes. With the start-up switch autoStyleSelect the window is skipped and Style_1 is
// applied after 0.1 s of unscaled time.
#include <vector>

#include "engine/core/Core.h"
#include "engine/core/DataAsset.h"
#include "engine/core/Template.h"
#include "game/Core/Businesses/StuffSettings.h"
#include "game/Core/Businesses/StyleType.h"
#include "game/Core/UI/UIProvider/UIChainEvents.h"
#include "game/Infrastructure/EntryPoint/ManualOwners.h"

namespace Core::UI {
class StuffVisualSelectionUI;
}

namespace Core::UI::Providers {

class StuffVisualSelectionUIProvider : public Engine::DataAsset,
                                       public ::Infrastructure::IManualAwakeOwner,
                                       public UIChainEvents {
 public:
  static inline StuffVisualSelectionUIProvider* Instance = nullptr;
  static inline Engine::Event<const std::vector<::Core::StuffSettings>&, int> OnStuffUpgradeStart;
  static inline Engine::Event<::StyleType> OnStuffUpgradeSelected;
  static inline Engine::Event<::StyleType> OnStuffUpgradeApplied;

  // The window's template, also its identity in the chain.
  Engine::Template stuffVisualSelectionUIPrefab;
  int generalOrder = 2;
  Engine::Ptr<::Core::UI::StuffVisualSelectionUI> spawnedStuffVisualSelectionUI;

  ~StuffVisualSelectionUIProvider() override;
  void ManualAwake() override { Instance = this; }

  int32_t GeneralOrder() const override { return generalOrder; }

  static void StuffUpgradeStart(const std::vector<::Core::StuffSettings>& settings, int level);
  static void StuffVisualSelected(::StyleType style);
  static void StuffVisualApplied(::StyleType style);
  void InvokeContinueChain() { continueChain_.Invoke(this); }
  void InvokeClearFromChain() { clearFromChain_.Invoke(&stuffVisualSelectionUIPrefab); }
  // Whether the window is on screen.
  static bool IsShowed();

 private:
  void Queue(const std::vector<::Core::StuffSettings>& settings, int level);
  void DespawnWindow();
};

}  // namespace Core::UI::Providers
