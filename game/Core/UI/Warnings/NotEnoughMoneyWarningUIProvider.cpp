#include "game/Core/UI/Warnings/NotEnoughMoneyWarningUIProvider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/Core/UI/Warnings/NotEnoughMoneyWarning.h"
#include "game/Core/UI/_Main/UIRoot.h"
#include "game/Infrastructure/Currency/CurrencyDataStore.h"
#include "game/Infrastructure/Services/SLS/UserExperienceData.h"
#include "game/Infrastructure/Services/Service.h"

namespace Core::UI::Providers {

using ::Infrastructure::Currencies::CurrencyDataStore;
using ::Infrastructure::Currencies::CurrencyType;

NotEnoughMoneyWarningUIProvider::~NotEnoughMoneyWarningUIProvider() {
  if (Instance == this) Instance = nullptr;
  if (isSubscribed && ::Infrastructure::Services::Service::Has<CurrencyDataStore>())
    ::Infrastructure::Services::Service::Get<CurrencyDataStore>()->OnCurrencyValueAdded.RemoveAll(this);
}

void NotEnoughMoneyWarningUIProvider::ManualStart() {
  if (isSubscribed || !::Infrastructure::Services::Service::Has<CurrencyDataStore>()) return;
  ::Infrastructure::Services::Service::Get<CurrencyDataStore>()->OnCurrencyValueAdded.Add(
      [](CurrencyType type, uint64_t, const std::string&) {
        if (Instance && Instance->spawnedUI && type == CurrencyType::BlueMoney) Hide();
      },
      this);
  isSubscribed = true;
}

void NotEnoughMoneyWarningUIProvider::Show(Engine::Transform* followTarget) {
  if (!Instance || !::Infrastructure::Services::UserExperienceData::isNotEnoughMoneyWarningEnabled()) return;
  auto& self = *Instance;
  if (!self.spawnedUI) {
    auto object = Engine::Instantiate(self.prefabUI);
    self.spawnedUI = object ? object->GetComponent<::NotEnoughMoneyWarning>() : Engine::Ptr<::NotEnoughMoneyWarning>();
    if (!self.spawnedUI) {
      Engine::Log::Error("The not-enough-money warning has no template; it is not shown.");
      if (object) Engine::Object::Destroy(object.get());
      return;
    }
    UIRoot::RegisterUI(self.generalOrder, static_cast<Foundation::IConfigurableUIElement*>(self.spawnedUI.get()));
  }
  self.spawnedUI->Show(followTarget);
  OnWarningShow.Invoke();
}

void NotEnoughMoneyWarningUIProvider::Hide() {
  if (!Instance || !Instance->spawnedUI) return;
  Engine::Ptr<::NotEnoughMoneyWarning> warning = Instance->spawnedUI;
  Engine::Ptr<NotEnoughMoneyWarningUIProvider> owner(Instance);
  warning->Hide([owner, warning] {
    if (warning) {
      UIRoot::UnregisterUI(static_cast<IUIElement*>(warning.get()));
      Engine::Object::Destroy(warning->gameObject());
    }
    if (owner && owner->spawnedUI.get() == warning.get()) owner->spawnedUI = {};
    OnWarningHide.Invoke();
  });
}

bool NotEnoughMoneyWarningUIProvider::IsShowed() { return Instance && Instance->spawnedUI && Instance->spawnedUI->isDisplayed; }

}  // namespace Core::UI::Providers
