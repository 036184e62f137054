#pragma once
// The naming window of a business, queued in the popup chain. While it has its turn, player input
// and interstitials are off; Hide takes it out of the chain, turns both back on and destroys it.
// The window's apply button hides it and raises OnBusinessNameInput, then OnBusinessNameHide with
// the name.
#include <cstdint>
#include <functional>
#include <utility>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/core/DataAsset.h"
#include "engine/core/Event.h"
#include "engine/core/Template.h"
#include "game/Core/UI/UIProvider/UIChainEvents.h"
#include "game/Infrastructure/EntryPoint/ManualOwners.h"

namespace Core::UI {
class BusinessNameUI;
}

namespace Core::UI::Providers {

class BusinessNameUIProvider : public Engine::DataAsset,
                               public ::Infrastructure::IManualAwakeOwner,
                               public UIChainEvents {
 public:
  static inline BusinessNameUIProvider* Instance = nullptr;
  static inline Engine::Event<> OnBusinessNameShow;
  static inline Engine::Event<const std::string&> OnBusinessNameHide;
  static inline Engine::Event<> OnBusinessNameInput;

  int generalOrder = 3;
  // The window's template, also its identity in the chain.
  Engine::Template businessNameUIPrefab;
  Engine::Ptr<::Core::UI::BusinessNameUI> spawnedBusinessNameUI;

  ~BusinessNameUIProvider() override;
  void ManualAwake() override { Instance = this; }

  int32_t GeneralOrder() const override { return generalOrder; }
  // Queues the window with the priority of its internal order; the entry's identity is the template.
  void InvokeAddToChain(float internalOrder, std::function<void()> mainAction, std::function<void()> interruptAction,
                        std::function<void()> cancelAction) {
    addToChain_.Invoke(AddToChainData(this, &businessNameUIPrefab, ChainPriority(generalOrder, internalOrder), std::move(mainAction),
                                      std::move(interruptAction), std::move(cancelAction)));
  }
  void InvokeContinueChain() { continueChain_.Invoke(this); }
  void InvokeClearFromChain() { clearFromChain_.Invoke(&businessNameUIPrefab); }

  static void Init(const std::vector<std::string>& randomNames, const std::string& businessID);
  static void Show();
  static void Hide();
  static void BusinessNameHide(const std::string& name) { OnBusinessNameHide.Invoke(name); }
  static void BusinessNameInput() { OnBusinessNameInput.Invoke(); }

 private:
  void InternalInit(const std::vector<std::string>& randomNames, const std::string& businessID);
  void InternalShow();
  void InternalHide();
};

}  // namespace Core::UI::Providers
