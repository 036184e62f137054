#pragma once
// The line offer: the snake offer's rules, with its own remote section, reward place and window,
// which stacks the stages in a column.
#include "game/Core/Offers/LineOffers/LineOfferData.h"
#include "game/Core/Offers/LineOffers/UI/LineOfferUIProvider.h"
#include "game/Core/Offers/SnakeOffers/StagedOfferOf.h"

namespace Core::Offers {

class LineOffer : public StagedOfferOf<UI::LineOfferUIProvider> {
 protected:
  const std::optional<std::string>& RemoteSection() const override;
  const char* RemoteSectionName() const override { return "LineOfferData"; }
  const char* RewardPlace() const override { return "line_offer"; }
};

}  // namespace Core::Offers
