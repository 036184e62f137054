#pragma once
// The piggy bank's window, queued in the popup chain in its filling or full state, and its HUD
// button. While the window has its turn the banner stops refreshing, interstitials are off and
// the hero stands still; all three come back at the end of its hide, when the window goes.
#include <string>

#include "engine/core/DataAsset.h"
#include "engine/core/Event.h"
#include "engine/core/Template.h"
#include "game/Core/UI/UIProvider/UIChainEvents.h"
#include "game/Infrastructure/EntryPoint/ManualOwners.h"

namespace Core::UI::PiggyBank {
class PiggyBankOpenButton;
class PiggyBankUI;
}  // namespace Core::UI::PiggyBank

namespace Core::UI::Providers {

class PiggyBankUIProvider : public Engine::DataAsset, public ::Infrastructure::IManualAwakeOwner, public UIChainEvents {
 public:
  static constexpr float kInternalOrder = 0.0f;
  static inline PiggyBankUIProvider* Instance = nullptr;
  static inline Engine::Event<> PiggyBankUI_Show;
  static inline Engine::Event<> PiggyBankUI_Hide;
  static inline Engine::Event<> PiggyBankUI_ShowCompleted;

  int generalOrder = 10;
  // The window's template, also its identity in the chain (both states).
  Engine::Template piggyBankUIPrefab;
  Engine::Template piggyBankOpenButtonPrefab;
  Engine::Ptr<::Core::UI::PiggyBank::PiggyBankUI> spawnedPiggyBankUI;
  Engine::Ptr<::Core::UI::PiggyBank::PiggyBankOpenButton> spawnedPiggyBankOpenButton;

  ~PiggyBankUIProvider() override;
  void ManualAwake() override { Instance = this; }
  int32_t GeneralOrder() const override { return generalOrder; }

  static void MainUI_Show();
  // Replaces a queued or shown filling window by the full one.
  static void MainUI_ShowCompleted();
  static void MainUI_Hide();
  static void MainUI_UpdatePrice(const std::string& price);
  static void OpenButton_Show(bool isCompleted);
  static void OpenButton_Hide();
  static void HideAll();

 private:
  bool Spawn();
  void Queue(bool completed);
  void DisableADS();
  void EnableADS();
};

}  // namespace Core::UI::Providers
