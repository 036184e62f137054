// The remote and save records of the repeating offer families, which share their common fields:
// each family's record is written with exactly its own keys, in order, and reads every one back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/data/Json.h"
#include "game/Core/Offers/GenericOffers/GenericOffer.h"
#include "game/Core/Offers/OneTimeOffers/OneTimeOffer.h"
#include "game/Core/Offers/PickOneOffers/PickOneOffer.h"

namespace IAPTesting {
namespace {

using Core::IAP::IAPGrade;
using Core::IAP::IAPOfferState;

std::vector<std::string> Keys(const std::string& json) {
  std::vector<std::string> keys;
  const auto parsed = Engine::Json::Value::parse(json);
  for (const auto& item : parsed.items()) keys.push_back(item.key());
  return keys;
}

const std::vector<std::string> kTimedRemoteKeys = {"isEnabled",
                                                   "lifeTimeInMinutes",
                                                   "repeatIntervalInMinutesAfterExpired",
                                                   "repeatIntervalInMinutesAfterPurchased",
                                                   "maxAutoShowCount",
                                                   "autoShowCooldownInSeconds",
                                                   "hasDemand"};

TEST(OfferRecordsTest, RemoteRecordsWriteTheirFamilysKeysInOrder) {
  EXPECT_EQ(Keys(Core::Offers::GenericOfferRemoteData().GetJson()), kTimedRemoteKeys);
  EXPECT_EQ(Keys(Core::Offers::PickOneOfferRemoteData().GetJson()), kTimedRemoteKeys);
  EXPECT_EQ(Keys(Core::Offers::OneTimeOfferRemoteData().GetJson()),
            (std::vector<std::string>{"isEnabled", "repeatIntervalInMinutesAfterExpired",
                                      "repeatIntervalInMinutesAfterPurchased", "maxAutoShowCount",
                                      "autoShowCooldownInSeconds", "hasDemand"}));
}

template <class Record>
void ExpectRemoteReadsEveryKey(bool timed) {
  const std::string json = R"({"isEnabled":false,"lifeTimeInMinutes":45,"repeatIntervalInMinutesAfterExpired":11,)"
                           R"("repeatIntervalInMinutesAfterPurchased":12,"maxAutoShowCount":7,)"
                           R"("autoShowCooldownInSeconds":13,"hasDemand":true})";
  auto record = Engine::GeneralJson::Deserialize<Record>(json);
  ASSERT_TRUE(record);
  EXPECT_FALSE(record->isEnabled);
  EXPECT_EQ(record->repeatIntervalInMinutesAfterExpired, 11);
  EXPECT_EQ(record->repeatIntervalInMinutesAfterPurchased, 12);
  EXPECT_EQ(record->maxAutoShowCount, 7);
  EXPECT_EQ(record->autoShowCooldownInSeconds, 13);
  EXPECT_TRUE(record->hasDemand);
  if constexpr (requires { record->lifeTimeInMinutes; }) {
    EXPECT_TRUE(timed);
    EXPECT_EQ(record->lifeTimeInMinutes, 45);
  } else {
    EXPECT_FALSE(timed);
  }
}

TEST(OfferRecordsTest, RemoteRecordsReadEveryKey) {
  ExpectRemoteReadsEveryKey<Core::Offers::GenericOfferRemoteData>(true);
  ExpectRemoteReadsEveryKey<Core::Offers::PickOneOfferRemoteData>(true);
  ExpectRemoteReadsEveryKey<Core::Offers::OneTimeOfferRemoteData>(false);
}

// A record with every field off its default, written and read back.
template <class Saved>
Saved RoundTrip(const Saved& saved) {
  return Engine::RecordJson::FromJson<Saved>(Engine::RecordJson::ToJson(saved));
}

template <class Saved>
Saved Filled() {
  Saved saved;
  saved.offerState = IAPOfferState::Expired;
  saved.grade = IAPGrade::Grade_4;
  saved.expiredDayTimeTicks = 638000000000000001;
  saved.purchasedDayTimeTicks = 638000000000000002;
  return saved;
}

template <class Saved>
void ExpectRunFieldsKept(const Saved& read) {
  EXPECT_EQ(read.offerState, IAPOfferState::Expired);
  EXPECT_EQ(read.grade, IAPGrade::Grade_4);
  EXPECT_EQ(read.expiredDayTimeTicks, 638000000000000001);
  EXPECT_EQ(read.purchasedDayTimeTicks, 638000000000000002);
}

TEST(OfferRecordsTest, SaveRecordsWriteTheirFamilysKeysAndReadThemBack) {
  const std::vector<std::string> run = {"offerState", "grade", "expiredDayTimeTicks", "purchasedDayTimeTicks"};

  auto pickOne = Filled<Core::Offers::PickOneOfferSaveData>();
  EXPECT_EQ(Keys(Engine::RecordJson::ToJson(pickOne)), run);
  ExpectRunFieldsKept(RoundTrip(pickOne));

  auto oneTime = Filled<Core::Offers::OneTimeOfferSaveData>();
  oneTime.profitIndex = 5;
  auto withProfit = run;
  withProfit.push_back("profitIndex");
  EXPECT_EQ(Keys(Engine::RecordJson::ToJson(oneTime)), withProfit);
  ExpectRunFieldsKept(RoundTrip(oneTime));
  EXPECT_EQ(RoundTrip(oneTime).profitIndex, 5);

  auto generic = Filled<Core::Offers::GenericOfferSaveData>();
  generic.profitIndex = 5;
  generic.spriteIndex = 2;
  auto withSprite = withProfit;
  withSprite.push_back("spriteIndex");
  EXPECT_EQ(Keys(Engine::RecordJson::ToJson(generic)), withSprite);
  ExpectRunFieldsKept(RoundTrip(generic));
  EXPECT_EQ(RoundTrip(generic).profitIndex, 5);
  EXPECT_EQ(RoundTrip(generic).spriteIndex, 2);
}

}  // namespace
}  // namespace IAPTesting
