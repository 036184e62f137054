#include "game/Core/Offers/SnakeOffers/UI/SnakeOfferUI.h"

#include "game/Core/Offers/SnakeOffers/UI/SnakeOfferUIProvider.h"

namespace Core::Offers::UI {

void SnakeOfferUI::SpawnBars() {
  for (auto& place : barsParents)
    if (place) SpawnBar(place.get(), Engine::Vector3(0.0f));
}

void SnakeOfferUI::UpdateProducts(const std::string& price, int index, const std::vector<SnakeOfferData>& stages) {
  if (barsParents.empty() || !barsParents.back() || itemsBars.empty()) return;
  const int places = static_cast<int>(barsParents.size());
  Sprite sprite = itemsBars.front() ? itemsBars.front()->UnderlaySprite() : nullptr;
  SnakeOfferItemsBar* bar = SpawnBar(barsParents.back().get(), Engine::Vector3(0.0f));
  const SnakeOfferData* stage = StageAt(stages, index, places - 1);
  if (bar && stage) bar->Init(*stage, price, sprite);
  Engine::Ptr<SnakeOfferUI> self(this);
  auto finish = [self] {
    if (self) self->FinishSlide();
  };
  if (offerAnimator)
    offerAnimator->Animate(barsParents, itemsBars, finish);
  else
    finish();
}

void SnakeOfferUI::RequestStage(const SnakeOfferData& stage, const std::function<void(::UICallback)>& callback) {
  SnakeOfferUIProvider::OnProductRequest.Invoke(stage, callback);
}

void SnakeOfferUI::CloseWindow() { SnakeOfferUIProvider::Hide(); }

}  // namespace Core::Offers::UI
