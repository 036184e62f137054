#pragma once
// The business-unlocked banner, queued in the popup chain once per business handed to Init and
// then Show. The businesses unlocked together share the one banner, which shows the last of them;
// when it hides, every queued entry of it leaves the chain.
#include <cstdint>
#include <functional>
#include <utility>

#include "engine/core/Core.h"
#include "engine/core/DataAsset.h"
#include "engine/core/Event.h"
#include "engine/core/Template.h"
#include "game/Core/Businesses/BusinessData.h"
#include "game/Core/UI/UIProvider/UIChainEvents.h"
#include "game/Infrastructure/EntryPoint/ManualOwners.h"

namespace Core::UI {
class BusinessUnlockUI;
}

namespace Core::UI::Providers {

class BusinessUnlockUIProvider : public Engine::DataAsset,
                                 public ::Infrastructure::IManualAwakeOwner,
                                 public UIChainEvents {
 public:
  static inline BusinessUnlockUIProvider* Instance = nullptr;

  int generalOrder = 2;
  // The banner's template, also its identity in the chain.
  Engine::Template businessUnlockUIPrefab;
  Engine::Ptr<::Core::UI::BusinessUnlockUI> spawnedBusinessUnlockUI;

  ~BusinessUnlockUIProvider() override;
  void ManualAwake() override { Instance = this; }

  int32_t GeneralOrder() const override { return generalOrder; }
  // Queues the window with the priority of its internal order; the entry's identity is the template.
  void InvokeAddToChain(float internalOrder, std::function<void()> mainAction, std::function<void()> interruptAction,
                        std::function<void()> cancelAction) {
    addToChain_.Invoke(AddToChainData(this, &businessUnlockUIPrefab, ChainPriority(generalOrder, internalOrder), std::move(mainAction),
                                      std::move(interruptAction), std::move(cancelAction)));
  }
  void InvokeContinueChain() { continueChain_.Invoke(this); }
  void InvokeClearFromChain() { clearFromChain_.Invoke(&businessUnlockUIPrefab); }

  static void Init(::Core::Businesses::BusinessData* businessData);
  static void Show();
  static void Hide();

 private:
  void InternalInit(::Core::Businesses::BusinessData* businessData);
  void InternalShow();
  void InternalHide();
  void Despawn();
};

}  // namespace Core::UI::Providers
