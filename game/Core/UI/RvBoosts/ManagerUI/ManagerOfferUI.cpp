#include "game/Core/UI/RvBoosts/ManagerUI/ManagerOfferUI.h"

#include "engine/core/Log.h"
#include "engine/devices/Haptics.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITweens.h"
#include "game/Core/Characters/Managers/ManagerData.h"
#include "game/Core/ConsumableItems/ConsumableItemsDataStore.h"
#include "game/Core/ConsumableItems/ManagerConsumableItem.h"
#include "game/Core/IAP/IAPProvider.h"
#include "game/Core/UI/RvBoosts/ManagerUI/ManagerFreeGetButton.h"
#include "game/Core/UI/RvBoosts/ManagerUI/ManagerGetButtonBase.h"
#include "game/Core/UI/RvBoosts/ManagerUI/ManagerIconUIBase.h"
#include "game/Core/UI/RvBoosts/RvOfferButtons.h"
#include "game/Core/UI/UIProvider/ManagerUIProvider.h"
#include "game/Core/UI/Warnings/NoInternetWarningUIProvider.h"
#include "game/Core/UI/_Main/UIRoot.h"
#include "game/Infrastructure/Services/InternetStatus.h"
#include "game/Infrastructure/Services/Service.h"

namespace Core::UI::Managers {

using namespace Engine::Tweening;
using ::Core::ConsumableItems::ConsumableItemsDataStore;
using ::Core::IAP::IAPProvider;
using ::Core::UI::Providers::ManagerUIProvider;
using Engine::Vector3;

namespace {
const Vector3 kCollapsed(1.0f, 0.0f, 1.0f);
}

ManagerOfferUI::~ManagerOfferUI() { StopListeningToPurchase(); }

Engine::UI::RectTransform* ManagerOfferUI::RectTransform() const { return dynamic_cast<Engine::UI::RectTransform*>(transform()); }

void ManagerOfferUI::ManualAwake() {
  iAPProvider = ::Infrastructure::Services::Service::Find<IAPProvider>();
  if (infoText) infoTextValue = infoText->text();
  if (!awake_) {
    awake_ = true;
    if (freeGetButton) {
      freeGetButton->Init();
      freeClick_ = freeGetButton->onClick.Add([this] { OnApplyButtonPressed(); }, this);
    }
    if (iapGetButton) {
      iapGetButton->Init();
      iapClick_ = iapGetButton->onClick.Add([this] { OnIAPApplyButtonPressed(); }, this);
    }
    if (closeButton) closeButton->onClick.AddListener(this, &ManagerOfferUI::OnCloseButtonPressed);
  }
  if (content) content->gameObject()->SetActive(false);
}

void ManagerOfferUI::OnDestroy() {
  if (!awake_) return;
  awake_ = false;
  if (freeGetButton) freeGetButton->onClick.Remove(freeClick_);
  if (iapGetButton) iapGetButton->onClick.Remove(iapClick_);
  if (closeButton) closeButton->onClick.RemoveListener(this, &ManagerOfferUI::OnCloseButtonPressed);
  priceWaiter_.Stop();
  StopListeningToPurchase();
}

void ManagerOfferUI::Init(SelectedCallback callback, ::ManagerData* data,
                          ::Core::ConsumableItems::ManagerConsumableItem* item, bool isFree) {
  onSelectedCallback = std::move(callback);
  managerData = Engine::Ptr<::ManagerData>(data);
  useManagerItem = item;
  isFreeManager = isFree;
  if (freeGetButton) freeGetButton->Reinit(data, item, isFree);
  UpdateProductPrice();
}

// Until the store has listed the product and the device is online the authored price stays.
void ManagerOfferUI::UpdateProductPrice() {
  if (!iAPProvider) iAPProvider = IAPProvider::Instance;
  priceWaiter_.WhenReady(iAPProvider, [this] {
    if (priceText && managerData)
      priceText->SetText(IAPProvider::GetFormattedPriceForProduct(managerData->productData));
  });
}

void ManagerOfferUI::Show() {
  isShown_ = true;
  StopCoroutine(showRoutine_);
  StopCoroutine(catchPointer_);
  // A fade-out still running would close the window again at its end.
  fade_.Kill();
  if (redLineBG) redLineBG->SetLocalScale(kCollapsed);
  if (infoText) infoText->SetText("");
  if (content) {
    content->gameObject()->SetActive(true);
    content->SetAlpha(0.0f);
    content->SetInteractable(false);
    content->SetBlocksRaycasts(false);
  }
  if (managerCartBG) managerCartBG->SetLocalScale(kCollapsed);
  if (spawnedManagerIcon) Engine::Object::Destroy(spawnedManagerIcon->gameObject());
  spawnedManagerIcon = {};
  if (managerData && managerData->managerIcon) {
    spawnedManagerIcon = Engine::Instantiate<ManagerIconUIBase>(managerData->managerIcon, managerImageParrent.get());
    if (spawnedManagerIcon) {
      auto* portrait = spawnedManagerIcon->transform();
      portrait->SetLocalPosition(Vector3(0.0f));
      portrait->SetLocalRotation(Engine::Quat::identity);
      portrait->SetLocalScale(Vector3(1.0f));
      spawnedManagerIcon->Init();
    }
  }
  UIRoot::AddConfiguration(this);
  catchPointer_ = StartCoroutine(CatchPointerAfterDelay());
  showRoutine_ = StartCoroutine(ShowRoutine());
}

Engine::Routine ManagerOfferUI::CatchPointerAfterDelay() {
  co_await Engine::WaitForSecondsRealtime{0.1f};
  if (content) content->SetBlocksRaycasts(true);
}

Engine::Routine ManagerOfferUI::ShowRoutine() {
  if (content) Engine::UI::DOFade(*content, 1.0f, 0.3f);
  if (managerCartBG) DOScale(*managerCartBG, 1.0f, 0.5f).SetEase(Ease::OutBack);
  co_await Engine::WaitForSeconds{0.3f};
  if (content) content->SetInteractable(true);
  if (spawnedManagerIcon) spawnedManagerIcon->Show();
  if (redLineBG) DOScaleY(*redLineBG, 1.0f, middleShowTime).SetEase(Ease::OutBack);
  if (infoText) Engine::UI::DOText(*infoText, infoTextValue, middleShowTime, true);
  co_await Engine::WaitForSeconds{middleShowTime};
  if (iapGetButton) co_await iapGetButton->Show();
  if (freeGetButton) freeGetButton->Show();
}

void ManagerOfferUI::Hide() {
  if (!isShown_) return;
  isShown_ = false;
  StopCoroutine(showRoutine_);
  StopCoroutine(catchPointer_);
  showRoutine_ = catchPointer_ = {};
  if (redLineBG) DOKill(*redLineBG, true);
  if (infoText) DOTween::Kill(infoText.get(), true);
  UIRoot::RemoveConfiguration(this);
  priceWaiter_.Stop();
  if (!content) return;
  content->SetInteractable(false);
  Engine::Ptr<ManagerOfferUI> self(this);
  fade_ = Engine::UI::DOFade(*content, 0.0f, 0.5f).OnComplete([self] {
    if (!self) return;
    self->fade_ = {};
    if (self->content) {
      self->content->SetBlocksRaycasts(false);
      self->content->gameObject()->SetActive(false);
    }
    if (self->iapGetButton) self->iapGetButton->Hide();
    if (self->freeGetButton) self->freeGetButton->Hide();
  });
}

void ManagerOfferUI::OnApplyButtonPressed() {
  ::Core::UI::RvOfferButtons::PlayClick();
  Engine::Haptics::Light();
  auto callback = onSelectedCallback;
  if (isFreeManager) {
    if (callback) callback(ManagerType::Temporary, nullptr, true);
    ManagerUIProvider::Hide();
    return;
  }
  if (auto* item = useManagerItem) {
    if (callback) callback(ManagerType::Temporary, item, false);
    ManagerUIProvider::Hide();
    item->Use();
    ConsumableItemsDataStore::Remove(item, 1, "");
    return;
  }
  auto* at = freeGetButton ? freeGetButton->getButton.get() : nullptr;
  ::Core::UI::RvOfferButtons::TryShowRewarded(kPlacement, at, [callback](bool watched) {
    if (!watched) return;
    if (callback) callback(ManagerType::Temporary, nullptr, false);
    ManagerUIProvider::Hide();
  });
}

void ManagerOfferUI::OnIAPApplyButtonPressed() {
  if (::Infrastructure::Services::InternetStatus::IsConnected()) {
    PurchaseRequest();
  } else {
    ::Core::UI::Providers::NoInternetWarningUIProvider::Show(iapGetButton ? iapGetButton->transform()->position()
                                                                         : Vector3(0.0f));
  }
  ::Core::UI::RvOfferButtons::PlayClick();
  Engine::Haptics::Light();
}

void ManagerOfferUI::PurchaseRequest() {
  if (!managerData) {
    Engine::Log::Error("Something went wrong.. ManagerData is null in ManagerOffer.", this);
    return;
  }
  if (!iAPProvider) iAPProvider = IAPProvider::Instance;
  if (!iAPProvider) return;
  // A second tap while the store works keeps one pair of listeners, so the hire is answered once.
  StopListeningToPurchase();
  purchaseStore_ = iAPProvider;
  purchased_ = iAPProvider->OnProductPurchased.Add(
      [this](const ::Core::IAP::IAPProductData& product) { IAPProvider_OnProductPurchased(product); }, this);
  purchaseFailed_ = iAPProvider->OnProductPurchaseFailed.Add(
      [this](const ::Core::IAP::IAPProductData& product) { IAPProvider_OnProductPurchaseFailed(product); }, this);
  iAPProvider->BuyProductById(managerData->productData.id);
}

void ManagerOfferUI::StopListeningToPurchase() {
  if (purchaseStore_ && IAPProvider::Instance == purchaseStore_) {
    purchaseStore_->OnProductPurchased.Remove(purchased_);
    purchaseStore_->OnProductPurchaseFailed.Remove(purchaseFailed_);
  }
  purchaseStore_ = nullptr;
  purchased_ = purchaseFailed_ = 0;
}

void ManagerOfferUI::IAPProvider_OnProductPurchased(const ::Core::IAP::IAPProductData& product) {
  if (!managerData || product.id != managerData->productData.id) return;
  StopListeningToPurchase();
  auto callback = onSelectedCallback;
  if (callback) callback(ManagerType::Permanently, nullptr, false);
  ManagerUIProvider::Hide();
}

void ManagerOfferUI::IAPProvider_OnProductPurchaseFailed(const ::Core::IAP::IAPProductData& product) {
  if (!managerData || product.id != managerData->productData.id) return;
  StopListeningToPurchase();
}

void ManagerOfferUI::OnCloseButtonPressed() {
  ManagerUIProvider::Hide();
  ::Core::UI::RvOfferButtons::PlayClick();
}

}  // namespace Core::UI::Managers
