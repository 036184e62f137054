#include "game/Core/UI/RvBoosts/RvMoneyBoostUIProvider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/Core/UI/RvBoosts/RvMoneyBoostUI.h"
#include "game/Core/UI/RvBoosts/RvOfferBonus.h"
#include "game/Core/UI/_Main/UIRoot.h"

namespace Core::UI::Providers {

RvMoneyBoostUIProvider::~RvMoneyBoostUIProvider() {
  if (Instance == this) Instance = nullptr;
}

void RvMoneyBoostUIProvider::Init(uint64_t moneyAmount, std::function<void(bool)> onRvCallback) {
  if (!Instance) {
    Engine::Log::Warning("RvMoneyBoostUIProvider is not awake; the money-boost offer is not shown.");
    return;
  }
  Instance->InternalInit(moneyAmount, std::move(onRvCallback));
}

void RvMoneyBoostUIProvider::Show() {
  if (Instance) Instance->InternalShow();
}

void RvMoneyBoostUIProvider::Hide() {
  if (Instance) Instance->InternalHide();
}

uint64_t RvMoneyBoostUIProvider::CalculateMoneyAmount(uint64_t moneyAmount, float multiplier) {
  return RvOfferBonus::CalculateMoneyAmount(moneyAmount, multiplier);
}

bool RvMoneyBoostUIProvider::Spawn() {
  if (spawnedRvMoneyBoostUI) return true;
  spawnedRvMoneyBoostUI = Engine::Instantiate<::Core::UI::RvMoneyBoostUI>(rvMoneyBoostUIPrefab);
  if (!spawnedRvMoneyBoostUI) {
    Engine::Log::Error("RvMoneyBoostUIProvider has no window template; the money-boost offer is not shown.");
    return false;
  }
  spawnedRvMoneyBoostUI->ManualAwake();
  UIRoot::RegisterUI(generalOrder, static_cast<Foundation::IConfigurableUIElement*>(spawnedRvMoneyBoostUI.get()));
  return true;
}

void RvMoneyBoostUIProvider::InternalInit(uint64_t moneyAmount, std::function<void(bool)> onRvCallback) {
  if (!Spawn()) return;
  bonusMoneyAmount = CalculateMoneyAmount(moneyAmount, RvOfferBonus::PlayerMultiplier(playerRVBoostStat));
  spawnedRvMoneyBoostUI->Init(moneyAmount, bonusMoneyAmount, std::move(onRvCallback));
}

void RvMoneyBoostUIProvider::InternalShow() {
  if (!Spawn()) return;
  QueueWindow(&rvMoneyBoostUIPrefab, kInternalOrder, spawnedRvMoneyBoostUI);
}

void RvMoneyBoostUIProvider::InternalHide() {
  if (!spawnedRvMoneyBoostUI) return;
  Engine::Ptr<::Core::UI::RvMoneyBoostUI> window = spawnedRvMoneyBoostUI;
  spawnedRvMoneyBoostUI = {};
  window->Hide();
  clearFromChain_.Invoke(&rvMoneyBoostUIPrefab);
  UIRoot::UnregisterUI(static_cast<IUIElement*>(window.get()));
  Engine::Object::Destroy(window->gameObject());
}

}  // namespace Core::UI::Providers
