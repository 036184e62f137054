#pragma once
// Makes the HUD's money and gem counters at the scene's manual start; a second create is ignored.
#include "engine/core/DataAsset.h"
#include "engine/core/Template.h"
#include "game/Core/UI/Currency/CurrencyUI.h"
#include "game/Infrastructure/EntryPoint/ManualOwners.h"

namespace Core::UI::Providers {

class CurrencyUIProvider : public Engine::DataAsset,
                           public ::Infrastructure::IManualAwakeOwner,
                           public ::Infrastructure::IManualStartOwner {
 public:
  static inline CurrencyUIProvider* Instance = nullptr;

  // Not used: the counters are on-screen elements.
  int generalOrder = 0;
  Engine::Template moneyBarPrefab;
  Engine::Template gemBarPrefab;
  Engine::Ptr<CurrencyUI> spawnedMoneyBar;
  Engine::Ptr<CurrencyUI> spawnedGemBar;

  ~CurrencyUIProvider() override;
  void ManualAwake() override { Instance = this; }
  void ManualStart() override;

  static void MoneyBar_Create();
  static void GemBar_Create();
  static void MoneyBar_Despawn();
  static void GemBar_Despawn();

 private:
  static void Create(const Engine::Template& prefab, Engine::Ptr<CurrencyUI>& spawned);
  static void Despawn(Engine::Ptr<CurrencyUI>& spawned);
};

}  // namespace Core::UI::Providers

namespace Core {

// Lets a scene ask for the counters in its own start order.
class CurrencyUICreator : public Engine::Behaviour, public ::Infrastructure::IManualStartOwner {
 public:
  void ManualStart() override;
};

}  // namespace Core
