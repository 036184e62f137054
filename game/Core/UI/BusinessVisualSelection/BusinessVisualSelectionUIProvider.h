#pragma once
// Opens the window in which the player chooses the look of a business built part by part, through
// the popup chain, and relays the choice: a preview raises OnBusinessVisualSelectionUpdate, the
// applied style OnBusinessVisualSelectionComplete. The window is made once and reused by the next
// Init. With the start-up switch autoStyleSelect nothing is queued and Style_1 is chosen after
// 0.1 s of real time.
#include <functional>
#include <vector>

#include "engine/core/Core.h"
#include "engine/core/DataAsset.h"
#include "engine/core/Event.h"
#include "engine/core/Template.h"
#include "game/Core/Businesses/StyleType.h"
#include "game/Core/Businesses/VisualStyleData.h"
#include "game/Core/UI/UIProvider/UIChainEvents.h"
#include "game/Infrastructure/EntryPoint/ManualOwners.h"

namespace Core::UI::BusinessVisualSelection {
class BusinessVisualSelectionUI;
}

namespace Core::UI::Providers {

class BusinessVisualSelectionUIProvider : public Engine::DataAsset,
                                          public ::Infrastructure::IManualAwakeOwner,
                                          public UIChainEvents {
 public:
  static inline BusinessVisualSelectionUIProvider* Instance = nullptr;
  static inline Engine::Event<::StyleType> OnBusinessVisualSelectionUpdate;
  static inline Engine::Event<::StyleType> OnBusinessVisualSelectionComplete;

  int generalOrder = 2;
  // The window's template, also its identity in the chain.
  Engine::Template businessVisualSelectionUIPrefab;
  Engine::Ptr<::Core::UI::BusinessVisualSelection::BusinessVisualSelectionUI> spawnedBusinessVisualSelectionUI;

  ~BusinessVisualSelectionUIProvider() override;
  void ManualAwake() override { Instance = this; }

  int32_t GeneralOrder() const override { return generalOrder; }
  void InvokeContinueChain() { continueChain_.Invoke(this); }
  void InvokeClearFromChain() { clearFromChain_.Invoke(&businessVisualSelectionUIPrefab); }

  static void Init(const std::vector<::Core::VisualStyleData>& settings);
  static void Show();
  static void Hide();
  static void InvokeOnBusinessVisualSelectionUpdate(::StyleType style) { OnBusinessVisualSelectionUpdate.Invoke(style); }
  static void InvokeOnBusinessVisualSelectionComplete(::StyleType style) { OnBusinessVisualSelectionComplete.Invoke(style); }

 private:
  void InternalInit(const std::vector<::Core::VisualStyleData>& settings);
  void InternalShow();
  void InternalHide();
};

}  // namespace Core::UI::Providers
