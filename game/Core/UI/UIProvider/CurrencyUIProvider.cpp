#include "game/Core/UI/UIProvider/CurrencyUIProvider.h"

#include "engine/core/GameObject.h"
#include "game/Core/UI/_Main/UIRoot.h"

namespace Core::UI::Providers {

CurrencyUIProvider::~CurrencyUIProvider() {
  if (Instance == this) Instance = nullptr;
}

void CurrencyUIProvider::ManualStart() {
  MoneyBar_Create();
  GemBar_Create();
}

void CurrencyUIProvider::Create(const Engine::Template& prefab, Engine::Ptr<CurrencyUI>& spawned) {
  if (spawned || !prefab) return;
  spawned = Engine::Instantiate<CurrencyUI>(prefab);
  if (!spawned) return;
  spawned->ManualAwake();
  UIRoot::RegisterUI(static_cast<IOnScreenUIElement*>(spawned.get()));
}

void CurrencyUIProvider::Despawn(Engine::Ptr<CurrencyUI>& spawned) {
  if (!spawned) return;
  UIRoot::UnregisterUI(static_cast<IOnScreenUIElement*>(spawned.get()));
  Engine::Object::Destroy(spawned->gameObject());
  spawned.reset();
}

void CurrencyUIProvider::MoneyBar_Create() {
  if (Instance) Create(Instance->moneyBarPrefab, Instance->spawnedMoneyBar);
}
void CurrencyUIProvider::GemBar_Create() {
  if (Instance) Create(Instance->gemBarPrefab, Instance->spawnedGemBar);
}
void CurrencyUIProvider::MoneyBar_Despawn() {
  if (Instance) Despawn(Instance->spawnedMoneyBar);
}
void CurrencyUIProvider::GemBar_Despawn() {
  if (Instance) Despawn(Instance->spawnedGemBar);
}

}  // namespace Core::UI::Providers

namespace Core {

void CurrencyUICreator::ManualStart() {
  UI::Providers::CurrencyUIProvider::MoneyBar_Create();
  UI::Providers::CurrencyUIProvider::GemBar_Create();
}

}  // namespace Core
