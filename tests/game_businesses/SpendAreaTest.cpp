/*
 * Pays for a spend area tick by tick and checks the balance, the saved record, the bills in flight
 * and the reports. MakeArea wires an area to a trigger zone and the spender; tests call the zone's
 * Interact and StopInteract directly, so nobody has to walk, and then let time run. Instance
 * events, static events and analytics share one journal, which makes their order part of a
 * comparison. The record is stored under SA_test, so a second MakeArea in one test acts as a later
 * run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/core/Pool.h"
#include "engine/core/Template.h"
#include "engine/data/PreferenceStore.h"
#include "game/Core/Businesses/AllSpendAreaData.h"
#include "game/Core/Businesses/SpendArea.h"
#include "game/Core/Income/ResourceItem.h"
#include "game/Core/UI/Warnings/NotEnoughMoneyWarningUIProvider.h"
#include "game/Infrastructure/Currency/CurrencyDataStore.h"
#include "game/Infrastructure/Currency/CurrencySpender.h"
#include "game/Infrastructure/Services/SLS/UserExperienceData.h"
#include "game/Core/UI/Warnings/NotEnoughMoneyWarning.h"
#include "sdk/Orvanta.h"
#include "sdk/OrvantaManager.h"
#include "test_support/WorldFixture.h"

namespace {

using Core::Businesses::SpendArea;
using Core::Businesses::SpendAreaData;
using Core::Characters::CharacterType;
using Engine::Ptr;
using Engine::Vector3;
using Infrastructure::Currencies::CurrencyType;
using End = SpendArea::SpendEndStates;

// Plays whichever character enters a zone: it offers a scene object and a type that tests choose
// through kind.
class Walker : public Engine::Behaviour, public Core::Characters::IInteractableObject {
 public:
  CharacterType kind = CharacterType::Player;
  CharacterType Type() const override { return kind; }
  Engine::GameObject* SceneObject() const override { return gameObject(); }
};

class SpendAreaTest : public TestSupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    // Events reach the native plugin only once the SDK is up.
    OrvantaSpace::OrvantaManager::initialized = true;
    currency.OnServiceCreated();
    currency.SetValue(CurrencyType::BlueMoney, 0);
    spender.currencyData = &currency;
    // One preset with default values; tests change its fields at index 0 before the player enters.
    spender.moveResourcePresets = {{}};
    data.uniqueID = "SA_test";
    data.openCost = 300;
    ux.remoteData.isNotEnoughMoneyWarningEnabled = true;
    // Instance points at a member of this fixture, so TearDown sets it back to null before the
    // member goes.
    Infrastructure::Services::UserExperienceData::Instance = &ux;
    warning.prefabUI = Engine::Template("test_not_enough_money", [](Engine::GameObject& root) {
      auto widget = root.AddComponent<NotEnoughMoneyWarning>();
      widget->content = Engine::GameObject::Create("Content")->transform();
      widget->content->SetParent(root.transform(), false);
    });
    warning.ManualAwake();
    // This and the two static subscriptions below capture the fixture, while their events are not
    // members of it. The ids are kept so that TearDown can remove the handlers; one left behind
    // would write into a destroyed journal.
    sent = Orvanta::OnEventSent().Add([this](const std::string& name, const std::string& context) {
      events.push_back("analytics " + name + " " + context);
    });
    staticComplete = SpendArea::OnComplete_static.Add([this](SpendArea*) { events.push_back("complete static"); });
    staticStart = SpendArea::OnValueSpendStart_static.Add([this] { events.push_back("start static"); });
    bill = Engine::Template("SpendBill", [](Engine::GameObject& go) { go.AddComponent<Core::Income::ResourceItem>(); });
  }
  void TearDown() override {
    Orvanta::OnEventSent().Remove(sent);
    OrvantaSpace::OrvantaManager::initialized = false;
    SpendArea::OnComplete_static.Remove(staticComplete);
    SpendArea::OnValueSpendStart_static.Remove(staticStart);
    Infrastructure::Services::UserExperienceData::Instance = nullptr;
    WorldTest::TearDown();
  }

  // An area at x = 5 whose trigger zone admits the player at once.
  Ptr<SpendArea> MakeArea(bool open = true) {
    auto go = Engine::GameObject::Create("SpendArea");
    go->transform()->SetPosition(Vector3(5.0f, 0.0f, 0.0f));
    auto zoneGo = Engine::GameObject::Create("Zone");
    zoneGo->transform()->SetParent(go->transform(), false);
    auto zone = zoneGo->AddComponent<Core::Interactions::InteractableArea>();
    zone->interactionType = Core::Interactions::InteractableArea::InteractionType::InteractWhenTriggered;
    zone->interactableCharacters = CharacterType::All;
    auto area = go->AddComponent<SpendArea>();
    area->areaData = Ptr<SpendAreaData>(&data);
    // The authored flag counts only when nothing is stored under SA_test; a stored record replaces
    // it.
    area->saveData.isEnabled = open;
    area->cost.type = CurrencyType::BlueMoney;
    area->currencyPrefab = bill;
    area->currencySpender = Ptr<Infrastructure::Currencies::CurrencySpender>(&spender);
    area->OnComplete.Add([this](SpendArea*) { events.push_back("complete"); });
    area->onComplete.Add([this] { events.push_back("scene complete"); });
    area->onCompleteImmediately.Add([this] { events.push_back("restored"); });
    area->OnValueSpendStart.Add([this] { events.push_back("start"); });
    // The end state is journalled as its number, so reordering the enumerators would change texts
    // such as "end 0".
    area->OnValueSpendEnd.Add([this](End e) { events.push_back("end " + std::to_string(static_cast<int>(e))); });
    // Init follows the subscriptions so that a restore reported during it reaches the journal.
    area->Init();
    Step();  // Start: the area listens to its zone
    return area;
  }
  Ptr<Walker> MakePlayer(CharacterType kind = CharacterType::Player) {
    auto go = Engine::GameObject::Create("Player");
    auto w = go->AddComponent<Walker>();
    w->kind = kind;
    return w;
  }
  static Core::Interactions::InteractableArea& Zone(SpendArea& a) {
    return *a.GetComponentInChildren<Core::Interactions::InteractableArea>(true);
  }
  std::string Saved() const { return store->GetString("SA_test"); }
  // The number spawned at the moment, not the total thrown, so it can fall as well as rise.
  int BillsOut() const { return world->System<Engine::PoolSystem>().SpawnedCount("SpendBill"); }

  Infrastructure::Currencies::CurrencyDataStore currency;
  Infrastructure::Currencies::CurrencySpender spender;
  Infrastructure::Services::UserExperienceData ux;
  Core::UI::Providers::NotEnoughMoneyWarningUIProvider warning;
  SpendAreaData data;
  Engine::Template bill;
  std::vector<std::string> events;
  Engine::SubscriptionId sent = 0, staticComplete = 0, staticStart = 0;
};

TEST_F(SpendAreaTest, AnEmptyBalanceStartsEndsWithNothingToSpendAndWarns) {
  auto area = MakeArea();
  auto player = MakePlayer();
  events.clear();
  // This one call runs the whole exchange, from start to end, with no time passing. Nothing is
  // paid, so no bill is thrown and no record written.
  Zone(*area).Interact(player.get());
  EXPECT_EQ(events, (std::vector<std::string>{"start", "start static", "end 0"}));
  EXPECT_TRUE(Core::UI::Providers::NotEnoughMoneyWarningUIProvider::IsShowed());
  EXPECT_EQ(BillsOut(), 0);
  EXPECT_FALSE(store->HasKey("SA_test"));
}

// The zone is set to admit all character types, so the refusal has to come from behind it, not
// from its filter.
TEST_F(SpendAreaTest, OnlyThePlayerPays) {
  currency.SetValue(CurrencyType::BlueMoney, 1000);
  auto area = MakeArea();
  for (CharacterType kind : {CharacterType::Assistant, CharacterType::Manager, CharacterType::Cart_Player}) {
    Zone(*area).Interact(MakePlayer(kind).get());
  }
  Advance(1.0);
  EXPECT_EQ(currency.GetValue(CurrencyType::BlueMoney), 1000u);
  EXPECT_FALSE(store->HasKey("SA_test"));
}

// Payment and completion are separate moments. The balance falls and the record is saved while
// ticks run, but with 300 of 300 paid the area stays open until a bill lands; only then is it
// saved as closed, hidden and reported.
TEST_F(SpendAreaTest, PayingTheWholePriceSavesEveryTickAndCompletesOnTheLastLanding) {
  currency.SetValue(CurrencyType::BlueMoney, 1000);
  auto area = MakeArea();
  auto player = MakePlayer();
  std::vector<uint64_t> savedTotals;
  // A higher limit shortens the run; the first tick still pays a single unit, as the saved value
  // of 1 shows.
  spender.moveResourcePresets[0].moveItemMaxPerTick = 40;
  Zone(*area).Interact(player.get());
  ASSERT_EQ(BillsOut(), 1) << "the first tick throws a bill at once";
  EXPECT_EQ(Saved(), R"({"isEnabled":true,"spentValue":1})");
  // Drops the start entries, so that the next entry to arrive is the completion.
  events.clear();
  ASSERT_TRUE(RunUntil([&] { return area->RemainValue() == 0; }, 30.0));
  EXPECT_EQ(currency.GetValue(CurrencyType::BlueMoney), 700u);
  EXPECT_EQ(Saved(), R"({"isEnabled":true,"spentValue":300})") << "saved, still open until the bill lands";
  EXPECT_TRUE(area->gameObject()->activeSelf());
  // A bill still in flight lands and completes the area; its stop leaves the spender's end unreported.
  ASSERT_TRUE(RunUntil([&] { return !events.empty(); }, 3.0));
  EXPECT_EQ(events, (std::vector<std::string>{"complete", "complete static", "scene complete",
                                               "analytics Purchase Completed SA_test"}));
  EXPECT_EQ(Saved(), R"({"isEnabled":false,"spentValue":300})");
  EXPECT_FALSE(area->gameObject()->activeSelf());
  EXPECT_FALSE(area->IsShowed());
  EXPECT_TRUE(area->IsComplete());
  Advance(3.0);
  EXPECT_EQ(std::count(events.begin(), events.end(), "complete"), 1) << "later landings complete nothing more";
}

// Interact gives the first tick and six frames give six more, so 7 units are paid. Bills leave on
// ticks 1, 3, 5 and 7: the tick after a throw comes 1/60 = 0.017 s later, inside the cooldown, and
// the next at 0.033 s, past it. The cooldown holds back bills, not payment.
TEST_F(SpendAreaTest, TicksCloserThanTheCooldownThrowOneBill) {
  currency.SetValue(CurrencyType::BlueMoney, 1000);
  spender.moveResourcePresets[0].moveOneItemMaxPause = 0.005f;  // a tick every frame (1/60 s)
  spender.moveResourcePresets[0].moveOneItemMinPause = 0.005f;
  spender.moveResourcePresets[0].moveItemMaxPerTick = 1;
  auto area = MakeArea();
  int thrown = 0;
  Zone(*area).Interact(MakePlayer().get());
  int previous = BillsOut();
  thrown = previous;
  for (int frame = 0; frame < 6; ++frame) {
    Step();
    const int now = BillsOut();
    // Only rises are added, since a falling count does not undo a throw.
    if (now > previous) thrown += now - previous;
    previous = now;
  }
  EXPECT_EQ(thrown, 4) << "one bill every other frame: 1/60 s is inside the 0.02 s cooldown";
  EXPECT_EQ(Saved(), R"({"isEnabled":true,"spentValue":7})");
}

TEST_F(SpendAreaTest, LeavingKeepsThePaidTotalAndReenteringPaysTheRemainderFromTheSlowStart) {
  currency.SetValue(CurrencyType::BlueMoney, 1000);
  auto area = MakeArea();
  auto player = MakePlayer();
  spender.moveResourcePresets[0].moveItemMaxPerTick = 2;
  Zone(*area).Interact(player.get());
  Advance(1.0);
  Zone(*area).StopInteract(player.get());
  // Measured from the balance, independently of the area's own total, which is compared with it
  // below.
  const uint64_t paid = 1000 - currency.GetValue(CurrencyType::BlueMoney);
  // More than the first tick's unit must have been paid, or the single unit after re-entry would
  // not show that the pace starts over.
  ASSERT_GT(paid, 1u);
  Advance(1.0);
  EXPECT_EQ(1000 - currency.GetValue(CurrencyType::BlueMoney), paid) << "no tick after leaving";
  EXPECT_EQ(area->RemainValue(), 300 - paid);
  EXPECT_EQ(Saved(), R"({"isEnabled":true,"spentValue":)" + std::to_string(paid) + "}");

  // A new run reads the record back; the first tick of the new entry pays one unit again.
  auto again = MakeArea();
  EXPECT_EQ(again->RemainValue(), 300 - paid);
  Zone(*again).Interact(player.get());
  EXPECT_EQ(1000 - currency.GetValue(CurrencyType::BlueMoney), paid + 1);
}

TEST_F(SpendAreaTest, InitReadsTheRecordAndRestoresAPaidArea) {
  struct Case {
    const char* name;
    const char* saved;  // nullptr: nothing saved
    bool authoredOpen;
    uint64_t cost, remain;
    bool shown, complete, restored;
  };
  // The cost, remain and flag columns are expected results, not inputs: the price in data stays
  // 300 throughout. With 120 paid, 180 remains. With 250 paid in a closed record 50 remains, yet
  // the area is complete, while a closed record with nothing paid is not. In the two records with
  // 300 or more paid, the reported cost is 100 and nothing remains.
  const Case cases[] = {
      {"nothing saved keeps the authored closed record", nullptr, false, 300, 300, false, false, false},
      {"nothing saved keeps the authored open record", nullptr, true, 300, 300, true, false, false},
      {"an open area part paid", R"({"isEnabled":true,"spentValue":120})", false, 300, 180, true, false, false},
      {"paid in full: the price drops to the least", R"({"isEnabled":false,"spentValue":300})", true, 100, 0, false,
       true, true},
      {"paid before the price rose stays complete", R"({"isEnabled":false,"spentValue":250})", false, 300, 50, false,
       true, true},
      {"open but paid at start-up counts as complete and stays shown", R"({"isEnabled":true,"spentValue":400})", false,
       100, 0, true, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Removes the record of the case before, so that a null entry really means nothing saved.
    store->DeleteKey("SA_test");
    if (c.saved) store->SetString("SA_test", c.saved);
    // Cleared before MakeArea, because the restore is reported while the area is being made.
    events.clear();
    auto area = MakeArea(c.authoredOpen);
    EXPECT_EQ(area->Cost().value, c.cost);
    EXPECT_EQ(area->RemainValue(), c.remain);
    EXPECT_EQ(area->IsShowed(), c.shown);
    EXPECT_EQ(area->gameObject()->activeSelf(), c.shown);
    EXPECT_EQ(area->IsComplete(), c.complete);
    EXPECT_EQ(std::count(events.begin(), events.end(), "restored"), c.restored ? 1 : 0);
    Engine::Object::DestroyImmediate(area->gameObject());
  }
}

TEST_F(SpendAreaTest, CompletingAnAreaThatIsNotOpenChangesItsTotalInMemoryOnly) {
  auto area = MakeArea(false);
  events.clear();
  // On a closed area this moves the total in memory to 300 of 300, with no report and no record.
  area->CompleteImmediately();
  EXPECT_EQ(area->RemainValue(), 0u);
  EXPECT_TRUE(events.empty());
  EXPECT_FALSE(store->HasKey("SA_test"));

  // No record was left behind, so this area starts open with nothing paid. Its completion is
  // reported and saved within the call, with no bill to wait for.
  auto open = MakeArea(true);
  events.clear();
  open->CompleteImmediately();
  EXPECT_EQ(events, (std::vector<std::string>{"complete", "complete static", "scene complete",
                                               "analytics Purchase Completed SA_test"}));
  EXPECT_EQ(Saved(), R"({"isEnabled":false,"spentValue":300})");
}

// Spawn and Show are separate steps: the first stores the open flag, the second makes the area
// visible and grows it from zero to full scale, which takes no more than 0.55 s here.
TEST_F(SpendAreaTest, SpawnSavesTheOpenFlagAndShowGrowsTheAreaOnce) {
  auto area = MakeArea(false);
  area->Spawn();
  EXPECT_EQ(Saved(), R"({"isEnabled":true,"spentValue":0})");
  EXPECT_FALSE(area->gameObject()->activeSelf()) << "spawning does not show";
  area->Show();
  EXPECT_TRUE(area->IsShowed());
  EXPECT_EQ(area->transform()->localScale(), Vector3(0.0f));
  Advance(0.25);
  EXPECT_GT(area->transform()->localScale().x, 0.5f);
  Advance(0.3);
  EXPECT_FLOAT_EQ(area->transform()->localScale().x, 1.0f);
  // Checked without advancing time, because a restarted growth would put the scale back to zero at
  // once.
  area->Show();
  EXPECT_FLOAT_EQ(area->transform()->localScale().x, 1.0f) << "an area already shown does not grow again";
  area->Hide();
  EXPECT_FALSE(area->IsShowed());
  EXPECT_FALSE(area->gameObject()->activeSelf());
}

TEST_F(SpendAreaTest, TheCatalogueAnswersNoneWithALogLineForAnUnknownId) {
  Core::Businesses::AllSpendAreaData all;
  all.allSpendAreaDataMap["SA_test"] = Ptr<SpendAreaData>(&data);
  // Runs after the map is filled and before the static lookups. A known id gives the address of
  // the registered data itself, not of a copy.
  all.OnServiceCreated();
  EXPECT_EQ(Core::Businesses::AllSpendAreaData::GetSpendAreaData("SA_test"), &data);
  // An unknown id is answered with null and an error line, so a caller has to expect null.
  EXPECT_EQ(Core::Businesses::AllSpendAreaData::GetSpendAreaData("SA_remote_typo"), nullptr);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Spend area \"SA_remote_typo\" is not in the catalogue."));
}

}  // namespace
