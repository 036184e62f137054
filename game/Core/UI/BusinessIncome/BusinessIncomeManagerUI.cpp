#include "game/Core/UI/BusinessIncome/BusinessIncomeManagerUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/devices/Haptics.h"
#include "engine/ui/RectTransform.h"
#include "game/Core/Characters/Managers/ManagerData.h"
#include "game/Core/IAP/IAPProvider.h"
#include "game/Core/UI/BusinessIncome/BusinessIncomeUIProvider.h"
#include "game/Core/UI/RvBoosts/ManagerUI/ManagerIconUIBase.h"
#include "game/Extensions/ExtensionsUI.h"
#include "game/Infrastructure/Services/Service.h"

namespace Core::UI::BusinessIncome {

Engine::UI::RectTransform* BusinessIncomeManagerUI::RectTransform() const {
  return dynamic_cast<Engine::UI::RectTransform*>(transform());
}

void BusinessIncomeManagerUI::Initialize(::ManagerData* data, std::function<void(bool)> resultCallback) {
  using ::Infrastructure::Services::Service;
  iapProvider = Service::Find<::Core::IAP::IAPProvider>();
  purchaseResultCallback = std::move(resultCallback);
  managerData = data;
  TrySetPrice();
  if (purchaseButton && !purchase_) purchase_ = purchaseButton->onClick.AddListener([this] { PurchaseButton_OnClick(); }, this);
  if (closes_.empty())
    for (auto& button : closeButtons)
      if (button) closes_.push_back(button->onClick.AddListener([this] { CloseButton_OnClick(); }, this));
}

void BusinessIncomeManagerUI::TrySetPrice() {
  priceWaiter_.Stop();
  if (!managerData || !iapProvider) return;
  priceWaiter_.WhenReady(iapProvider, [this] {
    if (priceText && managerData)
      priceText->SetText(::Core::IAP::IAPProvider::GetFormattedPriceForProduct(managerData->productData));
  });
}

void BusinessIncomeManagerUI::Show() {
  if (content) ::Extensions::Show(*content, 0.4f);
  if (!managerData || !managerIconParent) return;
  auto icon = Engine::Instantiate(managerData->managerIcon, managerIconParent.get());
  if (!icon) return;
  icon->transform()->SetLocalPosition(Engine::Vector3(0.0f));
  icon->transform()->SetLocalRotation(Engine::Quat::identity);
  icon->transform()->SetLocalScale(Engine::Vector3(1.0f));
  if (auto portrait = icon->GetComponent<::Core::UI::Managers::ManagerIconUIBase>()) {
    portrait->Init();
    portrait->Show();
  }
}

void BusinessIncomeManagerUI::Hide(std::function<void()> callback) {
  if (!content) {
    if (callback) callback();
    return;
  }
  ::Extensions::Hide(*content, std::move(callback), 0.3f, 0.1f);
}

void BusinessIncomeManagerUI::PurchaseButton_OnClick() {
  if (!managerData) return;
  auto life = alive_;
  auto callback = purchaseResultCallback;
  Providers::BusinessIncomeUIProvider::AutoCollectPurchaseRequest.Invoke(managerData->productData, [life, callback](UICallback answer) {
    if (answer != UICallback::Success) return;
    if (*life) Providers::BusinessIncomeUIProvider::HideManagerUI();
    if (callback) callback(true);
  });
}

void BusinessIncomeManagerUI::CloseButton_OnClick() {
  Providers::BusinessIncomeUIProvider::HideManagerUI();
  Engine::Haptics::Medium();
}

void BusinessIncomeManagerUI::OnDestroy() {
  if (purchaseButton) purchaseButton->onClick.RemoveListener(purchase_);
  for (size_t i = 0; i < closeButtons.size() && i < closes_.size(); ++i)
    if (closeButtons[i]) closeButtons[i]->onClick.RemoveListener(closes_[i]);
  priceWaiter_.Stop();
}

}  // namespace Core::UI::BusinessIncome
