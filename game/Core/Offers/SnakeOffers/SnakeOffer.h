#pragma once
// The snake offer: a staged offer whose window lays the stages along a snake-shaped path.
#include "game/Core/Offers/SnakeOffers/StagedOfferOf.h"
#include "game/Core/Offers/SnakeOffers/UI/SnakeOfferUIProvider.h"

namespace Core::Offers {

class SnakeOffer : public StagedOfferOf<UI::SnakeOfferUIProvider> {
 protected:
  const std::optional<std::string>& RemoteSection() const override;
  const char* RemoteSectionName() const override { return "SnakeOfferData"; }
  const char* RewardPlace() const override { return "snake_offer"; }
};

}  // namespace Core::Offers
