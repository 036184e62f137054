#pragma once
// Store gem packs of the given sizes (ids "gems_<size>") and a gem offer window that offers them
// in that order: a fading content with the gems and price texts, one purchase button and close.
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Factory.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/Core/IAP/IAPProductData.h"
#include "game/Core/IAP/Items/IAPCurrencyItem.h"
#include "game/Core/UI/Shop/GemOfferUI.h"

namespace TestSupport {

struct GemPacks {
  GemPacks(std::initializer_list<uint64_t> sizes) {
    for (uint64_t gems : sizes) {
      auto item = std::make_unique<Core::IAP::IAPCurrencyItem>();
      item->currency = {Infrastructure::Currencies::CurrencyType::Gem, gems};
      auto product = std::make_unique<Core::IAP::IAPProductData>("gems_" + std::to_string(gems));
      product->items = {Engine::Ptr<Core::IAP::IAPItem>(item.get())};
      items.push_back(std::move(item));
      products.push_back(std::move(product));
    }
  }
  Engine::Template Window() const {
    std::vector<Core::UI::GemOfferUI::OfferData> offers;
    for (const auto& product : products) offers.push_back({Engine::Ptr<Core::IAP::IAPProductData>(product.get())});
    return Engine::UI::UITemplate("GemOfferUI", [offers](Engine::GameObject& root) {
      auto window = root.AddComponent<Core::UI::GemOfferUI>();
      window->offersData = offers;
      auto content = Engine::UI::CreateUIObject("Content", root.transform());
      window->content = content->AddComponent<Engine::UI::CanvasGroup>();
      window->currencyText = Engine::UI::CreateUIObject("Gems", content->transform())->AddComponent<Engine::UI::Text>();
      window->priceText = Engine::UI::CreateUIObject("Price", content->transform())->AddComponent<Engine::UI::Text>();
      window->purchaseButtons = {Engine::UI::CreateUIObject("Buy", content->transform())->AddComponent<Engine::UI::Button>()};
      window->closeButton = Engine::UI::CreateUIObject("Close", content->transform())->AddComponent<Engine::UI::Button>();
      window->config.disablePlayerInput = true;
    });
  }
  const Core::IAP::IAPProductData& Pack(uint64_t gems) const {
    for (const auto& product : products)
      if (product->id == "gems_" + std::to_string(gems)) return *product;
    return *products.front();
  }

  std::vector<std::unique_ptr<Core::IAP::IAPCurrencyItem>> items;
  std::vector<std::unique_ptr<Core::IAP::IAPProductData>> products;
};

}  // namespace TestSupport
