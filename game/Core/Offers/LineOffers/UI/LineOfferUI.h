#pragma once
// The line offer's window: a fixed number of stage bars stacked in a column, the current stage on
// top; after each stage taken a bar is added at the bottom and the column slides up by one.
#include "engine/tween/Tween.h"
#include "engine/ui/Layout.h"
#include "game/Core/Offers/LineOffers/UI/LineOfferUIAnimator.h"
#include "game/Core/Offers/SnakeOffers/UI/StagedOfferUI.h"

namespace Core::Offers::UI {

class LineOfferUI : public StagedOfferUI {
 public:
  LineOfferUI() { cycleOffset = 1; }

  Engine::Ptr<Engine::UI::LayoutGroup> itemsBarsLayout;
  int barsMaxCount = 3;
  Engine::Ptr<LineOfferUIAnimator> offerAnimator;
  float itemsBarsOffset = 0.0f;

  void UpdateProducts(const std::string& price, int index, const std::vector<SnakeOfferData>& stages) override;
  void Show() override;

 protected:
  void SpawnBars() override;
  void RequestStage(const SnakeOfferData& stage, const std::function<void(::UICallback)>& callback) override;
  void CloseWindow() override;
  void OnDestroy() override;

 private:
  SnakeOfferItemsBar* SpawnInColumn(int position);

  Engine::Tweening::Tween cardsRebuild_;
  Engine::Tweening::Tween slideStart_;
};

}  // namespace Core::Offers::UI
