#pragma once
// A HUD currency counter: shows one currency's balance in the big-number format and follows the
// currency store's changes of that currency only.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Text.h"
#include "game/Core/UI/OnScreenUI/OnScreenUIPart.h"
#include "game/Core/UI/UIProvider/IOnScreenUIElement.h"
#include "game/Infrastructure/Currency/Currency.h"
#include "game/Infrastructure/EntryPoint/ManualOwners.h"

namespace Infrastructure::Currencies {
class CurrencyDataStore;
}

namespace Core::UI {

class CurrencyUI : public Engine::Behaviour,
                   public ::Infrastructure::IManualAwakeOwner,
                   public Providers::IOnScreenUIElement {
 public:
  using PanelType = Providers::OnScreenUIProvider::OnScreenUIPanelType;

  PanelType panelType = PanelType::Top_Right;
  int32_t siblingIndex = 0;
  Engine::Ptr<Engine::GameObject> content;
  Engine::Ptr<Engine::UI::Text> valueText;
  ::Infrastructure::Currencies::CurrencyType currencyType = ::Infrastructure::Currencies::CurrencyType::BlueMoney;
  ::Infrastructure::Currencies::CurrencyDataStore* currencyDataStore = nullptr;

  Engine::UI::RectTransform* RectTransform() const override;
  PanelType OnScreenUIPanelType() const override { return panelType; }
  int32_t SiblingIndex() const override { return siblingIndex; }
  ::Core::UI::OnScreenUIPart* OnScreenUIPart() const override;

  void ManualAwake() override;
  virtual void Subscribe();
  virtual void Unsubscribe();
  virtual void Redraw(uint64_t value);
  virtual void UpdateCurrencyValueText(uint64_t value);
  void Show();
  void Hide();

 protected:
  void OnDestroy() override { Unsubscribe(); }
  void CurrencyDataStore_OnCurrencyValueChanged(::Infrastructure::Currencies::CurrencyType type, uint64_t value,
                                                const std::string& place);
  // The store, when the locator holds one.
  void TakeStore();
};

// The piggy bank window's counter: its window writes the values, so it neither draws at awake nor
// follows the store.
class PiggyBank_CurrencyUI : public CurrencyUI {
 public:
  void ManualAwake() override;
  void Subscribe() override {}
  void Unsubscribe() override {}
};

}  // namespace Core::UI
