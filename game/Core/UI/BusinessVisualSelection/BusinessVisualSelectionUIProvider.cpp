#include "game/Core/UI/BusinessVisualSelection/BusinessVisualSelectionUIProvider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/DOTween.h"
#include "game/Core/UI/BusinessVisualSelection/BusinessVisualSelectionUI.h"
#include "game/Core/UI/_Main/UIRoot.h"
#include "game/Infrastructure/Services/SLS/GlobalData.h"

namespace Core::UI::Providers {

using ::Core::UI::BusinessVisualSelection::BusinessVisualSelectionUI;

BusinessVisualSelectionUIProvider::~BusinessVisualSelectionUIProvider() {
  if (Instance == this) Instance = nullptr;
}

void BusinessVisualSelectionUIProvider::Init(const std::vector<::Core::VisualStyleData>& settings) {
  if (!Instance) {
    Engine::Log::Warning("BusinessVisualSelectionUIProvider is not awake; the business style window is not shown.");
    return;
  }
  Instance->InternalInit(settings);
}

void BusinessVisualSelectionUIProvider::Show() {
  if (::Infrastructure::Services::GlobalData::autoStyleSelect) {
    // The game's time scale does not hold the automatic choice up.
    Engine::Tweening::DOVirtual::DelayedCall(0.1f, [] { InvokeOnBusinessVisualSelectionComplete(StyleType::Style_1); }, true);
    return;
  }
  if (Instance) Instance->InternalShow();
}

void BusinessVisualSelectionUIProvider::Hide() {
  if (Instance) Instance->InternalHide();
}

void BusinessVisualSelectionUIProvider::InternalInit(const std::vector<::Core::VisualStyleData>& settings) {
  if (!spawnedBusinessVisualSelectionUI) {
    auto window = Engine::Instantiate(businessVisualSelectionUIPrefab);
    spawnedBusinessVisualSelectionUI =
        window ? window->GetComponent<BusinessVisualSelectionUI>() : Engine::Ptr<BusinessVisualSelectionUI>();
    if (!spawnedBusinessVisualSelectionUI) {
      Engine::Log::Error("BusinessVisualSelectionUIProvider has no window template; the business style window is not shown.");
      if (window) Engine::Object::Destroy(window.get());
      return;
    }
    spawnedBusinessVisualSelectionUI->ManualAwake();
    UIRoot::RegisterUI(generalOrder, static_cast<IUIElement*>(spawnedBusinessVisualSelectionUI.get()));
  }
  spawnedBusinessVisualSelectionUI->Init(settings);
}

void BusinessVisualSelectionUIProvider::InternalShow() {
  if (!spawnedBusinessVisualSelectionUI) return;
  QueueWindow(&businessVisualSelectionUIPrefab, 0.1f, spawnedBusinessVisualSelectionUI);
}

void BusinessVisualSelectionUIProvider::InternalHide() {
  // The window stays made: the next Init reuses it.
  clearFromChain_.Invoke(&businessVisualSelectionUIPrefab);
  if (spawnedBusinessVisualSelectionUI) spawnedBusinessVisualSelectionUI->Hide();
}

}  // namespace Core::UI::Providers
