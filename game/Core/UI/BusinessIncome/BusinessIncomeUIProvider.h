#pragma once
// The business-income window's provider: the HUD open button, the window and the automatic
// collection offer. The window never calls the service: it sends the static requests below, which
// the service answers; the service hands the window its rows and totals.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Core.h"
#include "engine/core/Event.h"
#include "engine/core/Template.h"
#include "game/Core/Businesses/BusinessData.h"
#include "game/Core/IAP/IAPProductData.h"
#include "game/Core/Income/BusinessIncomeProgressData.h"
#include "game/Core/Income/BusinessIncomeTable.h"
#include "game/Core/UI/UICallback.h"
#include "game/Core/UI/UIProvider/UIChainEvents.h"
#include "game/Core/UI/UIProvider/UIProviderBase.h"
#include "game/Infrastructure/EntryPoint/ManualOwners.h"

class ManagerData;

namespace Core::UI::BusinessIncome {
class BusinessIncomeButton;
class BusinessIncomeUI;
class BusinessIncomeManagerUI;
}  // namespace Core::UI::BusinessIncome
namespace Engine::UI {
class Button;
}

namespace Core::UI::Providers {

class BusinessIncomeUIProvider : public UIProviderBase, public ::Infrastructure::IManualAwakeOwner, public UIChainEvents {
 public:
  using UpgradeAnswer = std::function<void(const ::Core::Income::BusinessIncomeUpgradeData&, int)>;
  static constexpr float kInternalOrder = 0.2f;

  static inline BusinessIncomeUIProvider* Instance = nullptr;
  static inline Engine::Event<> ShowRequest;
  static inline Engine::Event<LocationKey, std::function<void()>> IncomeCollectRequest;
  static inline Engine::Event<LocationKey, UpgradeAnswer> BusinessUpgradeRequest;
  static inline Engine::Event<const ::Core::IAP::IAPProductData&, std::function<void(UICallback)>> AutoCollectPurchaseRequest;
  static inline Engine::Event<::Core::Income::BusinessIncomeProgressData*, bool> AutoCollectChangeRequest;

  int generalOrder = 10;
  Engine::Template businessIncomeUIPrefab;
  Engine::Template businessIncomeButtonPrefab;
  Engine::Template businessIncomeManagerUIPrefab;
  Engine::Ptr<::Core::UI::BusinessIncome::BusinessIncomeUI> spawnedUI;
  Engine::Ptr<::Core::UI::BusinessIncome::BusinessIncomeButton> spawnedButton;
  Engine::Ptr<::Core::UI::BusinessIncome::BusinessIncomeManagerUI> spawnedManagerUI;

  ~BusinessIncomeUIProvider() override;
  void ManualAwake() override { Instance = this; }
  int32_t GeneralOrder() const override { return generalOrder; }

  static void InitializeButton();
  static void Initialize(const std::vector<::Core::Businesses::BusinessData*>& businesses, uint64_t totalIncomePerHour);
  static void UpdateTotalIncome(uint64_t total);
  static void Show();
  static void Hide();
  static void DespawnButtonUI();
  static void InitializeManagerUI(::ManagerData* managerData, std::function<void(bool)> resultCallback);
  static void ShowManagerUI();
  static void HideManagerUI();

  // For tutorial pointers: the spawned open button, the window's close button and the window.
  static ::Core::UI::BusinessIncome::BusinessIncomeButton* OpenButton();
  static Engine::UI::Button* CloseButton();
  static ::Core::UI::BusinessIncome::BusinessIncomeUI* Window();
  // The HUD button's press, as the button raises it.
  static void OnButtonPressed() { ShowRequest.Invoke(); }
  // A new run: the spawned objects are forgotten (they went with the old world).
  static void Reset();

 private:
  bool shown_ = false;
};

}  // namespace Core::UI::Providers
