#pragma once
// The no-ads offer's window: the bonus gems and the store price, a purchase button and close.
// Shown, it applies its configuration; the purchase needs the device online.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/Core/UI/Foundation/IConfigurableUIElement.h"

namespace Core::UI {

class NoAdsOfferUI : public Engine::Behaviour, public Foundation::IConfigurableUIElement {
 public:
  Engine::Ptr<Engine::GameObject> content;
  Engine::Ptr<Engine::UI::Button> closeButton;
  Engine::Ptr<Engine::UI::Button> purchaseButton;
  Engine::Ptr<Engine::UI::Text> priceText;
  Engine::Ptr<Engine::UI::Text> gemsText;
  std::string gemsTextFormat = "+{0}";
  Foundation::UIConfig config;
  std::function<void()> onPuchaseButtonClickCallback;

  ~NoAdsOfferUI() override;
  const Foundation::UIConfig& Config() const override { return config; }
  Engine::UI::RectTransform* RectTransform() const override;

  void Init(std::function<void()> onPurchaseRequestCallback);
  void Show();
  void Hide();
  void Interrupted() { Hide(); }
  void SetPriceText(const std::string& text);
  void SetGemsText(const std::string& text);
  void SetGemsValue(uint64_t gemsValue);
  bool IsShown() const { return content && content->activeSelf(); }

  void PurchaseButton_OnClick();
  void CloseButton_OnClick();

 private:
  bool wired_ = false;
};

}  // namespace Core::UI
