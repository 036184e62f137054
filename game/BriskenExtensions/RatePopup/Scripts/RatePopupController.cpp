#include "game/BriskenExtensions/RatePopup/Scripts/RatePopupController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/data/PreferenceStore.h"
#include "game/BriskenExtensions/RatePopup/Scripts/Providers/RatePopupProviders.h"

namespace Kestrow::Features::RatePopup {

void RatePopupController::Initialize() { ratePopupProvider = std::make_shared<AndroidCustomRatePopupProvider>(); }

bool RatePopupController::IsRatePopupShown() { return Engine::PlayerPrefs::GetInt(RatePopupShownKey) == 1; }

void RatePopupController::ShowRatePopup() {
  if (!ratePopupProvider || IsRatePopupShown()) return;
  Engine::Log::Info("RatePopup: Showing Rate Popup window...");
  ratePopupProvider->ShowRatePopup();
  Engine::PlayerPrefs::SetInt(RatePopupShownKey, 1);
  Engine::PlayerPrefs::Save();
  OnRatePopupShown.Invoke();
}

void RatePopupAutoShower::Initialize() {
  if (RatePopupController::IsRatePopupShown()) return;
  auto go = Engine::GameObject::Create(kInstanceName);
  go->AddComponent<RatePopupAutoShower>();
  Engine::World::Current().DontDestroyOnLoad(go.get());
}

void RatePopupAutoShower::OnEnable() {
  RatePopupController::OnRatePopupShown.Add(this, &RatePopupAutoShower::OnRatePopupShown);
}

void RatePopupAutoShower::OnDisable() {
  RatePopupController::OnRatePopupShown.Remove(this, &RatePopupAutoShower::OnRatePopupShown);
}

void RatePopupAutoShower::OnRatePopupShown() { Engine::Object::Destroy(gameObject()); }

}  // namespace Kestrow::Features::RatePopup
