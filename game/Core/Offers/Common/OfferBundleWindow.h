#pragma once
// A window that sells one bundle of items for one store price: the price and worth texts, the item
// cards and purchase and close buttons. The one-time offer's window and warning and the generic
// offer's window differ only in what their buttons ask of their providers.
#include <functional>
#include <string>
#include <vector>

#include "engine/tween/Tween.h"
#include "engine/ui/Layout.h"
#include "game/Core/ConsumableItems/ConsumableItem.h"
#include "game/Core/UI/Items/ItemBundleWindow.h"
#include "game/Core/UI/UICallback.h"

namespace Core::Offers {

class OfferBundleWindow : public ::Core::UI::ConsumableItems::ItemBundleWindow {
 public:
  using Items = std::vector<Engine::Ptr<::Core::ConsumableItems::ConsumableItem>>;

  Engine::Ptr<Engine::UI::LayoutGroup> itemsLayout;

  OfferBundleWindow() : ItemBundleWindow("{0}") {}

  void Show();
  void Hide(std::function<void()> callback = nullptr);
  void Interrupted() { Hide(); }

 protected:
  // Texts, cards and button listeners.
  void InitBundle(const std::string& price, int worth, const Items& items);
  // The card of one item, built under itemsLayout.
  virtual void BuildItemView(::Core::ConsumableItems::ConsumableItem* item);
  // Raises the provider's purchase request with `answer`; false when nobody listens.
  virtual bool RequestPurchase(std::function<void(UICallback)> answer) = 0;
  virtual void OnCloseTapped() = 0;
  // After a successful purchase, once hideDelay has passed.
  virtual void CloseAfterPurchase() = 0;
  void OnDestroy() override;

 private:
  void PurchaseButton_OnClick() override;
  void CloseButton_OnClick() override;
  void OnPurchaseResult(UICallback result);

  // From the tap until the store answers the purchase button stays off: a second tap would pay twice.
  bool awaitingAnswer_ = false;
  bool bought_ = false;
  Engine::Tweening::Tween layoutRebuild_;
  Engine::Tweening::Tween delayedHide_;
};

}  // namespace Core::Offers
