#pragma once
// Opens the assistant choice window of a hire spot through the popup chain and hands the choice
// back through the spot's callback. With the start-up switch autoAssistantSelect no window shows:
// the plain choice is answered 0.1 s of real time after Show.
#include <functional>
#include <vector>

#include "engine/core/Core.h"
#include "engine/core/DataAsset.h"
#include "engine/core/Template.h"
#include "game/Core/Characters/Assistants/AssistantType.h"
#include "game/Core/UI/UIProvider/UIChainEvents.h"
#include "game/Infrastructure/EntryPoint/ManualOwners.h"

class AssistantData;
class AssistantSelectionUI;

namespace Core::UI::Providers {

class AssistantSelectionUIProvider : public Engine::DataAsset,
                                     public ::Infrastructure::IManualAwakeOwner,
                                     public UIChainEvents {
 public:
  using AssistantType = ::Core::Spawners::AssistantType;

  static inline AssistantSelectionUIProvider* Instance = nullptr;
  // Kept only while the automatic choice is on.
  static inline std::function<void(AssistantType)> onAssistantSelectCallback;

  // The window's template, also its identity in the chain.
  Engine::Template assistantSelectionUIPrefab;
  int generalOrder = 2;
  Engine::Ptr<::AssistantSelectionUI> spawnedAssistantSelectionUI;

  ~AssistantSelectionUIProvider() override;
  void ManualAwake() override { Instance = this; }
  int32_t GeneralOrder() const override { return generalOrder; }

  static void Init(const std::vector<::AssistantData*>& assistantsData, std::function<void(AssistantType)> callback);
  static void Show();
  static void Hide();
  // Whether the window is on screen.
  static bool IsShowed();

  void InvokeContinueChain() { continueChain_.Invoke(this); }
  void InvokeClearFromChain(ChainUI chainUI) { clearFromChain_.Invoke(chainUI); }

 private:
  void InternalInit(const std::vector<::AssistantData*>& assistantsData, std::function<void(AssistantType)> callback);
  void InternalShow();
  void InternalHide();
};

}  // namespace Core::UI::Providers
