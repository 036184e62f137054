#include "game/Core/UI/Currency/CurrencyUI.h"

#include "engine/core/GameObject.h"
#include "game/Extensions/SimpleTypeExtentions.h"
#include "game/Infrastructure/Currency/CurrencyDataStore.h"
#include "game/Infrastructure/Services/Service.h"

namespace Core::UI {

using ::Infrastructure::Currencies::CurrencyDataStore;
using ::Infrastructure::Currencies::CurrencyType;

Engine::UI::RectTransform* CurrencyUI::RectTransform() const {
  return dynamic_cast<Engine::UI::RectTransform*>(transform());
}

::Core::UI::OnScreenUIPart* CurrencyUI::OnScreenUIPart() const {
  return GetComponentInChildren<::Core::UI::OnScreenUIPart>(true).get();
}

void CurrencyUI::TakeStore() {
  if (::Infrastructure::Services::Service::Has<CurrencyDataStore>())
    currencyDataStore = ::Infrastructure::Services::Service::Get<CurrencyDataStore>();
}

void CurrencyUI::ManualAwake() {
  TakeStore();
  if (currencyDataStore) Redraw(currencyDataStore->GetValue(currencyType));
  Subscribe();
}

void CurrencyUI::Subscribe() {
  if (currencyDataStore)
    currencyDataStore->OnCurrencyValueChanged.Add(this, &CurrencyUI::CurrencyDataStore_OnCurrencyValueChanged);
}

void CurrencyUI::Unsubscribe() {
  if (currencyDataStore)
    currencyDataStore->OnCurrencyValueChanged.Remove(this, &CurrencyUI::CurrencyDataStore_OnCurrencyValueChanged);
}

void CurrencyUI::CurrencyDataStore_OnCurrencyValueChanged(CurrencyType type, uint64_t value, const std::string& /*place*/) {
  if (type == currencyType) Redraw(value);
}

void CurrencyUI::Redraw(uint64_t value) { UpdateCurrencyValueText(value); }

void CurrencyUI::UpdateCurrencyValueText(uint64_t value) {
  if (valueText) valueText->SetText(SimpleTypeExtentions::FormatToBigNumber(value));
}

void CurrencyUI::Show() {
  if (content) content->SetActive(true);
}

void CurrencyUI::Hide() {
  if (content) content->SetActive(false);
}

void PiggyBank_CurrencyUI::ManualAwake() {
  TakeStore();
  Subscribe();
}

}  // namespace Core::UI
