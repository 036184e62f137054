#pragma once
// The steps tutorial window's provider, a popup-chain member. While the window has its turn,
// player input and interstitials are off; input returns as soon as it starts hiding,
// interstitials only when its fade-out has ended.
#include <cstdint>

#include "engine/core/Core.h"
#include "engine/core/DataAsset.h"
#include "engine/core/Event.h"
#include "engine/core/Template.h"
#include "game/Core/UI/StepsTutorialUI/StepsTutorialData.h"
#include "game/Core/UI/UIProvider/UIChainEvents.h"
#include "game/Infrastructure/EntryPoint/ManualOwners.h"

namespace Core::UI {
class StepsTutorialUI;
}

namespace Core::UI::Providers {

class StepsTutorialUIProvider : public Engine::DataAsset,
                                public ::Infrastructure::IManualAwakeOwner,
                                public UIChainEvents {
 public:
  static inline StepsTutorialUIProvider* Instance = nullptr;
  // Raised when the window starts hiding, before its fade-out and before the chain moves on.
  static inline Engine::Event<> StepsTutorial_Hide;

  int generalOrder = 10;
  // The window's template, also its identity in the chain.
  Engine::Template stepsTutorialUIProviderPrefab;
  Engine::Ptr<::Core::UI::StepsTutorialUI> spawnedStepsTutorialUI;

  ~StepsTutorialUIProvider() override;
  void ManualAwake() override { Instance = this; }
  int32_t GeneralOrder() const override { return generalOrder; }

  void InvokeContinueChain() { continueChain_.Invoke(this); }
  void InvokeClearFromChain() { clearFromChain_.Invoke(&stepsTutorialUIProviderPrefab); }

  // Makes the window when absent and gives it the data.
  static void Init(const StepsTutorialData& data);
  // Queues the window; it makes none, so callers run Init first.
  static void Show();
  // Nothing while no window exists.
  static void Hide();

 private:
  void InternalInit(const StepsTutorialData& data);
  void InternalShow();
  void InternalHide();
};

}  // namespace Core::UI::Providers
