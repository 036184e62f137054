#include "game/Core/Businesses/ShinyBuyAreaOnHasMoney.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/ParticleSystem.h"
#include "game/Core/Businesses/SpendArea.h"
#include "game/Core/Characters/Player/Hero.h"
#include "game/Infrastructure/Currency/CurrencyDataStore.h"
#include "game/Infrastructure/Services/GameFactory.h"
#include "game/Infrastructure/Services/PathRenderer.h"
#include "game/Infrastructure/Services/Service.h"

namespace Core::Businesses {

using ::Infrastructure::Currencies::CurrencyDataStore;
using ::Infrastructure::Services::Service;

void ShinyBuyAreaOnHasMoney::Start() {
  if (!area) area = GetComponentInParent<SpendArea>(true);
  currencyDataStore = Service::Get<CurrencyDataStore>();
  if (Service::Has<::Infrastructure::Services::GameFactory>())
    if (auto hero = Service::Get<::Infrastructure::Services::GameFactory>()->Player()) player = hero->transform();
  if (Service::Has<::Infrastructure::Services::PathRenderer>()) pathRenderer = Service::Get<::Infrastructure::Services::PathRenderer>();
  else if (isShowPath) Engine::Log::Warning("ShinyBuyAreaOnHasMoney: no guide line service; the area only shines", this);
  if (particleSystem) particleSystem->Stop(true, Engine::ParticleSystemStopBehavior::StopEmittingAndClear);
  if (currencyDataStore)
    currencyDataStore->OnCurrencyValueChanged.Add(this, &ShinyBuyAreaOnHasMoney::CurrencyDataStore_OnCurrencyValueChanged);
}

void ShinyBuyAreaOnHasMoney::OnDestroy() {
  if (currencyDataStore)
    currencyDataStore->OnCurrencyValueChanged.Remove(this, &ShinyBuyAreaOnHasMoney::CurrencyDataStore_OnCurrencyValueChanged);
  currencyDataStore = nullptr;
}

void ShinyBuyAreaOnHasMoney::CurrencyDataStore_OnCurrencyValueChanged(::Infrastructure::Currencies::CurrencyType type,
                                                                      uint64_t value, const std::string&) {
  if (!area || !area->IsEnabled() || type != area->Cost().type) return;
  if (value < area->RemainValue()) {
    if (particleSystem) particleSystem->Stop(true, Engine::ParticleSystemStopBehavior::StopEmitting);
    if (isShowPath && pathRenderer) pathRenderer->HidePath();
    return;
  }
  if (particleSystem) particleSystem->Play();
  if (isShowPath && pathRenderer) pathRenderer->ShowPath(player.get(), area->transform(), "");
}

}  // namespace Core::Businesses
