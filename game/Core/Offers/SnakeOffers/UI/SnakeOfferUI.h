#pragma once
// The snake offer's window: the stages as bars along a snake-shaped path of places, the current
// stage on the first place; after each stage taken the bars slide one place along the path.
#include <vector>

#include "engine/core/Transform.h"
#include "game/Core/Offers/SnakeOffers/UI/SnakeOfferUIAnimator.h"
#include "game/Core/Offers/SnakeOffers/UI/StagedOfferUI.h"

namespace Core::Offers::UI {

class SnakeOfferUI : public StagedOfferUI {
 public:
  std::vector<Engine::Ptr<Engine::Transform>> barsParents;
  Engine::Ptr<SnakeOfferUIAnimator> offerAnimator;

  void UpdateProducts(const std::string& price, int index, const std::vector<SnakeOfferData>& stages) override;

 protected:
  void SpawnBars() override;
  void RequestStage(const SnakeOfferData& stage, const std::function<void(::UICallback)>& callback) override;
  void CloseWindow() override;
};

}  // namespace Core::Offers::UI
