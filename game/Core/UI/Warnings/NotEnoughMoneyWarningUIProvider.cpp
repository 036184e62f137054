#include "game/Core/UI/Warnings/NotEnoughMoneyWarningUIProvider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/Infrastructure/Currency/CurrencyDataStore.h"
#include "game/Infrastructure/Services/SLS/UserExperienceData.h"
#include "game/Infrastructure/Services/Service.h"

namespace Core::UI::Providers {

using ::Infrastructure::Currencies::CurrencyDataStore;
using ::Infrastructure::Currencies::CurrencyType;

NotEnoughMoneyWarningUIProvider::~NotEnoughMoneyWarningUIProvider() {
  if (Instance == this) Instance = nullptr;
}

void NotEnoughMoneyWarningUIProvider::Show(Engine::Transform* target) {
  if (!Instance || !::Infrastructure::Services::UserExperienceData::isNotEnoughMoneyWarningEnabled()) return;
  auto& self = *Instance;
  if (!self.spawnedWarning) self.spawnedWarning = Engine::GameObject::Create("NotEnoughMoneyWarningUI");
  self.followTarget = Engine::Ptr<Engine::Transform>(target);
  if (target) self.spawnedWarning->transform()->SetPosition(target->position());
  self.spawnedWarning->SetActive(true);
  if (!self.isSubscribed) {
    if (::Infrastructure::Services::Service::Has<CurrencyDataStore>()) {
      auto* store = ::Infrastructure::Services::Service::Get<CurrencyDataStore>();
      store->OnCurrencyValueAdded.Add(
          [](CurrencyType type, uint64_t, const std::string&) {
            if (Instance && type == CurrencyType::BlueMoney) Instance->Hide();
          },
          &self);
      self.isSubscribed = true;
    }
  }
}

bool NotEnoughMoneyWarningUIProvider::IsShowed() {
  return Instance && Instance->spawnedWarning && Instance->spawnedWarning->activeSelf();
}

void NotEnoughMoneyWarningUIProvider::Hide() {
  if (spawnedWarning) spawnedWarning->SetActive(false);
}

}  // namespace Core::UI::Providers
