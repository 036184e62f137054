#include "game/Core/UI/UIProvider/AssistantSelectionUIProvider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/DOTween.h"
#include "game/Core/UI/AssistantSelection/AssistantSelectionUI.h"
#include "game/Core/UI/_Main/UIRoot.h"
#include "game/Infrastructure/Services/SLS/GlobalData.h"

namespace Core::UI::Providers {

using ::Infrastructure::Services::GlobalData;

AssistantSelectionUIProvider::~AssistantSelectionUIProvider() {
  if (Instance == this) Instance = nullptr;
}

void AssistantSelectionUIProvider::Init(const std::vector<::AssistantData*>& assistantsData,
                                        std::function<void(AssistantType)> callback) {
  if (GlobalData::autoAssistantSelect) onAssistantSelectCallback = callback;
  if (!Instance) {
    Engine::Log::Warning("AssistantSelectionUIProvider is not awake; the assistant selection window is not made.");
    return;
  }
  Instance->InternalInit(assistantsData, std::move(callback));
}

void AssistantSelectionUIProvider::InternalInit(const std::vector<::AssistantData*>& assistantsData,
                                                std::function<void(AssistantType)> callback) {
  if (!spawnedAssistantSelectionUI) {
    auto window = Engine::Instantiate(assistantSelectionUIPrefab);
    spawnedAssistantSelectionUI = window ? window->GetComponent<::AssistantSelectionUI>() : Engine::Ptr<::AssistantSelectionUI>();
    if (!spawnedAssistantSelectionUI) {
      Engine::Log::Error("AssistantSelectionUIProvider has no window template; the assistant selection window is not made.");
      if (window) Engine::Object::Destroy(window.get());
      return;
    }
    spawnedAssistantSelectionUI->ManualAwake();
    UIRoot::RegisterUI(generalOrder, spawnedAssistantSelectionUI.get());
  }
  spawnedAssistantSelectionUI->Init(assistantsData, std::move(callback));
}

void AssistantSelectionUIProvider::Show() {
  if (GlobalData::autoAssistantSelect) {
    // The game's time scale does not hold the answer up.
    Engine::Tweening::DOVirtual::DelayedCall(0.1f, [] {
      if (auto callback = onAssistantSelectCallback) callback(AssistantType::Default);
    }, true);
    return;
  }
  if (Instance) Instance->InternalShow();
}

void AssistantSelectionUIProvider::InternalShow() {
  QueueWindow(&assistantSelectionUIPrefab, 0.1f, spawnedAssistantSelectionUI);
}

void AssistantSelectionUIProvider::Hide() {
  if (Instance) Instance->InternalHide();
}

void AssistantSelectionUIProvider::InternalHide() {
  if (!spawnedAssistantSelectionUI) return;
  spawnedAssistantSelectionUI->Hide();
  clearFromChain_.Invoke(&assistantSelectionUIPrefab);
  UIRoot::UnregisterUI(spawnedAssistantSelectionUI.get());
  Engine::Object::Destroy(spawnedAssistantSelectionUI->gameObject());
  spawnedAssistantSelectionUI = {};
}

bool AssistantSelectionUIProvider::IsShowed() {
  return Instance && Instance->spawnedAssistantSelectionUI && Instance->spawnedAssistantSelectionUI->IsShown();
}

}  // namespace Core::UI::Providers
