#pragma once
// The records the repeating offer families have in common. A family's remote record derives from
// OfferRemoteRecord (or TimedOfferRemoteRecord for a family with a life) and its save record from
// OfferRunSaveData; a family with fields of its own lists them all again in its ENGINE_JSON_FIELDS,
// in the order its JSON is written.
#include <cstdint>
#include <memory>

#include "engine/data/Json.h"
#include "game/Core/IAP/Offers/Activators/IAPOfferActivator.h"
#include "game/Core/IAP/Offers/IAPGrade.h"
#include "game/Core/IAP/Offers/IAPOfferState.h"
#include "game/Infrastructure/Saves/RemoteData.h"

namespace Core::Offers {

template <class Derived>
class OfferRemoteRecord : public ::Core::Infrastructure::Saves::RemoteData<Derived> {
 public:
  bool isEnabled = true;
  int repeatIntervalInMinutesAfterExpired = 2160;
  int repeatIntervalInMinutesAfterPurchased = 2160;
  int maxAutoShowCount = 3;
  int autoShowCooldownInSeconds = 300;
  bool hasDemand = false;
  // Read apart from the other fields: its concrete kind is named by its "$type".
  std::shared_ptr<::Core::IAP::IAPOfferActivator::Data> activatorData;
  ENGINE_JSON_FIELDS(Derived, isEnabled, repeatIntervalInMinutesAfterExpired, repeatIntervalInMinutesAfterPurchased,
                     maxAutoShowCount, autoShowCooldownInSeconds, hasDemand)
};

// The families whose runs last lifeTimeInMinutes.
template <class Derived>
class TimedOfferRemoteRecord : public OfferRemoteRecord<Derived> {
 public:
  int lifeTimeInMinutes = 1440;
  ENGINE_JSON_FIELDS(Derived, isEnabled, lifeTimeInMinutes, repeatIntervalInMinutesAfterExpired,
                     repeatIntervalInMinutesAfterPurchased, maxAutoShowCount, autoShowCooldownInSeconds, hasDemand)
};

// The state of the current run. What expiredDayTimeTicks marks is the family's: the planned end
// of a run with a life, the last start of one without.
struct OfferRunSaveData {
  ::Core::IAP::IAPOfferState offerState = ::Core::IAP::IAPOfferState::None;
  ::Core::IAP::IAPGrade grade = ::Core::IAP::IAPGrade::Grade_1;
  int64_t expiredDayTimeTicks = 0;
  int64_t purchasedDayTimeTicks = 0;
  ENGINE_JSON_FIELDS(OfferRunSaveData, offerState, grade, expiredDayTimeTicks, purchasedDayTimeTicks)
};

}  // namespace Core::Offers
