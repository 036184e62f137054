#pragma once
// The value ladders of the one-time and generic offers: each grade lists steps of growing value,
// and a profit index moves the offer along them (up after a refusal, down after a purchase).
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/Core/ConsumableItems/ConsumableItem.h"
#include "game/Core/ConsumableItems/ConsumableItemsDataStore.h"
#include "game/Core/IAP/Grades/IAPGradesService.h"
#include "game/Core/IAP/Offers/IAPGrade.h"
#include "game/Core/Offers/Common/SingleGradeEntries.h"
#include "game/Infrastructure/Services/Service.h"

namespace Core::Offers {

// The step shown: at the player's current grade from currentGradeProfitIndex up to at most
// nextGradeProfitIndex; at a higher drawn grade from nextGradeProfitIndex up to the last step.
// Always a step of the ladder, also for a ladder authored shorter than nextGradeProfitIndex + 1;
// -1 only for an empty ladder.
inline int LadderPosition(size_t ladderSize, bool gradeAboveCurrent, int currentGradeProfitIndex,
                          int nextGradeProfitIndex, int profitIndex) {
  if (ladderSize == 0) return -1;
  const int last = static_cast<int>(ladderSize) - 1;
  int position = 0;
  if (gradeAboveCurrent)
    position = std::max(nextGradeProfitIndex + profitIndex, nextGradeProfitIndex);
  else
    position = std::clamp(currentGradeProfitIndex + profitIndex, 0, std::max(0, nextGradeProfitIndex));
  return std::clamp(position, 0, last);
}

// The first step whose profit lies within `tolerance` of `profit`; none when no step does.
template <class Step>
const Step* FindLadderStep(const std::vector<Step>& ladder, float profit, float tolerance) {
  for (const Step& step : ladder)
    if (std::fabs(step.profit - profit) < tolerance) return &step;
  return nullptr;
}

// The profit of the ladder step shown for an offer of `grade`: `offer` has dataByGrades,
// currentGradeProfitIndex, nextGradeProfitIndex and saveData.profitIndex. A `grade` above the
// player's current one reads the higher grade's part of the ladder. 0 without steps.
template <class Offer>
float LadderProfit(const Offer& offer, ::Core::IAP::IAPGrade grade) {
  using ::Infrastructure::Services::Service;
  const auto* entry = offer.dataByGrades.Get(grade);
  if (!entry) return 0.0f;
  const bool above = Service::Has<::Core::IAP::IAPGradesService>() &&
                     Service::Get<::Core::IAP::IAPGradesService>()->GetCurrentGrade() < grade;
  const int position = LadderPosition(entry->itemsData.size(), above, offer.currentGradeProfitIndex,
                                      offer.nextGradeProfitIndex, offer.saveData.profitIndex);
  return position < 0 ? 0.0f : entry->itemsData[static_cast<size_t>(position)].profit;
}

// The authored ladders of an offer with a ladder and what its window was last given.
template <class GradeData, class OfferData>
class LadderOfferData {
 public:
  std::vector<GradeData> gradesData;
  std::vector<GradeData> gradesDataWithDemand;
  int currentGradeProfitIndex = 0;
  int nextGradeProfitIndex = 6;
  // Built at start from gradesData, or gradesDataWithDemand under demand.
  SingleGradeEntries<GradeData> dataByGrades;
  OfferData offerData;

 protected:
  void BuildGrades(bool hasDemand, const std::string& owner) {
    dataByGrades.Build(hasDemand ? gradesDataWithDemand : gradesData, owner);
  }
};

// An offer's own grant of its bundle, item by item in list order, under `place`.
inline void GrantOfferItems(const std::vector<Engine::Ptr<::Core::ConsumableItems::ConsumableItem>>& items,
                            const std::string& place) {
  using ::Core::ConsumableItems::ConsumableItemsDataStore;
  for (const auto& item : items) {
    if (!item) continue;
    ConsumableItemsDataStore::Add(item.get(), 1, place);
    item->Use();
    ConsumableItemsDataStore::Remove(item.get(), 1, place);
  }
}

}  // namespace Core::Offers
