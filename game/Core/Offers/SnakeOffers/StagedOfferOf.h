#pragma once
// A staged offer whose screens are driven through `Provider`'s static operations and request event.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "game/Core/Offers/SnakeOffers/StagedOffer.h"

namespace Core::Offers {

template <class Provider>
class StagedOfferOf : public StagedOffer {
 protected:
  void CreateOfferScreen(const std::string& price, int index, const std::vector<SnakeOfferData>& stages,
                         ::Core::Helpers::Timer* timer) override {
    Provider::CreateOffer(price, index, stages, timer);
  }
  void CreateButtonScreen(::Core::Helpers::Timer* timer) override { Provider::CreateButton(timer); }
  void ShowOfferScreen() override { Provider::ShowOffer(); }
  void HideAllScreens() override { Provider::HideAll(); }
  void UpdateScreens(const std::string& price, int index, const std::vector<SnakeOfferData>& stages) override {
    Provider::UpdateProducts(price, index, stages);
  }
  std::function<void()> SubscribeToStageRequests(StageRequest handler) override {
    const auto id = Provider::OnProductRequest.Add(std::move(handler), this);
    return [id] { Provider::OnProductRequest.Remove(id); };
  }
};

}  // namespace Core::Offers
