/*
 * Drives IncomeHolder through whole payments: a pile gets a row of slots, income is added,
 * simulated time runs until the bills have landed, and slots, event counters and registry are
 * compared with the expected result. Pile builds, Settle waits and Lying reads, so a test uses
 * them in that order. The cases cover splitting, merging, the income limit, pickup, disabling and
 * pool reuse, and the last one checks how the table of limits is parsed.
 */
#include <numeric>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "game/Core/Income/IncomeHolder.h"
#include "game/Core/Income/IncomeHoldersLimits.h"
#include "game/Core/Interactions/Interactor.h"
#include "IncomeFixture.h"

namespace IncomeTests {
namespace {

using Core::Income::IncomeHolder;
using Core::Income::IncomeHoldersLimits;
using Core::Income::IncomeSlot;

// A pile of `count` slots one unit apart along x.
class IncomeHolderTest : public IncomeTest {
 protected:
  // Slots are children of the pile and are pushed in index order, so slots[i] lies at local x = i.
  // The step at the end runs after all the wiring, so the pile comes back with prefab, slots and
  // counters in place before the first payment.
  Ptr<IncomeHolder> Pile(int count) {
    auto go = Engine::GameObject::Create("Pile");
    auto pile = go->AddComponent<IncomeHolder>();
    pile->itemPrefab = bill;
    for (int i = 0; i < count; ++i) {
      auto slotGo = Engine::GameObject::Create("Slot" + std::to_string(i));
      slotGo->transform()->SetParent(go->transform(), false);
      slotGo->transform()->SetLocalPosition(Vector3(static_cast<float>(i), 0.0f, 0.0f));
      pile->slots.push_back(slotGo->AddComponent<IncomeSlot>());
    }
    pile->OnGetItemAtSlot.Add([this](IncomeHolder*) { ++landed; });
    pile->OnIncomeCollect.Add([this](IncomeHolder*) { ++collects; });
    Step();
    return pile;
  }
  // One entry per slot, in slot order; 0 marks a slot without a bill, as in {90, 10, 0, 0}.
  static std::vector<uint64_t> Lying(const IncomeHolder& pile) {
    std::vector<uint64_t> v;
    for (auto& s : pile.slots) v.push_back(s->Item() ? s->Item()->value : 0);
    return v;
  }
  bool Settle(IncomeHolder& pile) {
    // A reserved slot without an item means a bill is still on its way. A bill flying to a slot
    // that already holds one is not noticed here, so a test that expects merges has to allow more
    // time afterwards.
    return RunUntil([&] {
      for (auto& s : pile.slots)
        if (s->IsReserved() && !s->Item()) return false;
      return true;
    }, 10.0);
  }
  // Both counters run over every pile a test builds, so with several piles they hold the sum.
  int landed = 0, collects = 0;
};

TEST_F(IncomeHolderTest, APaymentSplitsIntoBillsThatFlyOneByOneIntoTheEmptySlots) {
  struct Case {
    uint64_t amount;
    int count;
    std::vector<uint64_t> base;  // before the remainder
    uint64_t remainder;
  };
  // For 10 with a count of -1 the holder picks four bills itself: 4 x 2 = 8, and the 2 left over
  // make one of the first three worth 4. The payments of 7 in one bill and 100 in four divide
  // evenly.
  const Case cases[] = {{10, -1, {2, 2, 2, 2}, 2}, {7, 1, {7}, 0}, {100, 4, {25, 25, 25, 25}, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.amount);
    auto pile = Pile(6);
    pile->AddIncome(c.amount, Vector3(0.0f, 0.0f, -5.0f), c.count);
    const size_t n = c.base.size();
    // The bills of the latest payment stand at the end of Bills(), so the last n entries are the
    // split to check.
    const auto split = std::vector<uint64_t>(pile->Bills().end() - static_cast<long>(n), pile->Bills().end());
    EXPECT_EQ(std::accumulate(split.begin(), split.end(), uint64_t{0}), c.amount);
    for (size_t i = 0; i < n; ++i) {
      // Which bill carries the remainder is left open. Together with the sum checked above, one
      // bill at most can differ from its base, and with a remainder of 0 any difference fails.
      const bool carries = split[i] != c.base[i];
      if (carries) {
        EXPECT_EQ(split[i], c.base[i] + c.remainder);
        EXPECT_TRUE(n == 1 || i + 1 < n) << "the last bill never takes the remainder";
      }
    }
    // Reserved at once; the first lands after one flight, the next 0.3 s later.
    for (size_t i = 0; i < n; ++i) EXPECT_TRUE(pile->slots[i]->IsReserved());
    // Bills in the air do not count as income yet, so the amount stays 0 until they land.
    EXPECT_EQ(pile->GetCurrentIncomeAmount(), 0u);
    ASSERT_TRUE(Settle(*pile));
    EXPECT_EQ(pile->GetCurrentIncomeAmount(), c.amount);
    EXPECT_EQ(Core::Income::LocationResourceHelper::HasResource(), true);
    Engine::Object::DestroyImmediate(pile->gameObject());
  }
}

TEST_F(IncomeHolderTest, BillsBeyondTheEmptySlotsMergeIntoOccupiedOnes) {
  auto pile = Pile(4);
  // Without shuffling the order is fixed: six bills of 10 fill slots 0 to 3, then the fifth and
  // sixth join slots 0 and 1, which gives 20, 20, 10, 10.
  pile->isNeedShuffle = false;
  pile->AddIncome(60, Vector3(0.0f), 6);
  ASSERT_TRUE(Settle(*pile));
  // Settle is done once the four slots hold a bill; this extra second lets the two merging bills
  // arrive.
  Advance(1.0);
  EXPECT_EQ(Lying(*pile), (std::vector<uint64_t>{20, 20, 10, 10}));
  EXPECT_EQ(landed, 6);
  EXPECT_EQ(world->System<Engine::PoolSystem>().SpawnedCount("Bill"), 4) << "merged bills went back to the pool";
}

TEST_F(IncomeHolderTest, APileAtItsLimitCutsLandingBillsAndSpreadsTheTotal) {
  auto pile = Pile(4);
  pile->incomeLimitValue = 100;
  pile->AddIncome(90, Vector3(0.0f), 1);
  ASSERT_TRUE(Settle(*pile));
  // With 90 lying and a limit of 100, only 10 of these 25 still fit, so the landing bill is cut to
  // 10.
  pile->AddIncome(25, Vector3(0.0f), 1);
  ASSERT_TRUE(Settle(*pile));
  EXPECT_EQ(Lying(*pile), (std::vector<uint64_t>{90, 10, 0, 0}));
  // The pile is full, so these 5 add no value, yet they bring a third bill and the 100 is shared
  // out again over three slots.
  pile->AddIncome(5, Vector3(0.0f), 1);
  ASSERT_TRUE(Settle(*pile));
  EXPECT_EQ(pile->GetCurrentIncomeAmount(), 100u);
  const auto lying = Lying(*pile);
  // Three bills of 33 or 34 that add up to 100 must be 33, 33 and 34; which slot holds the 34 is
  // left open.
  EXPECT_EQ(std::count(lying.begin(), lying.end(), 33u) + std::count(lying.begin(), lying.end(), 34u), 3)
      << "100 spread over three bills";
  const uint64_t before = pile->GetCurrentIncomeAmount();
  pile->AddIncomeImmediately(50, Vector3(0.0f));
  EXPECT_EQ(pile->GetCurrentIncomeAmount(), before) << "an immediate payment on a full pile adds nothing";
}

TEST_F(IncomeHolderTest, ABillCollectedInFlightIsCreditedAndFreesItsSlot) {
  auto pile = Pile(2);
  auto who = MakeCollector(Vector3(0.0f));
  pile->AddIncome(8, Vector3(0.0f, 0.0f, -3.0f), 2);
  Step(3);
  Core::Income::ResourceItem* flying = nullptr;
  // The flying bill is found through the registry, which lists it before it lands; null entries
  // are passed over.
  for (auto& r : registry.resources)
    if (r) flying = r.get();
  ASSERT_TRUE(flying);
  flying->Interact(who.get());
  ASSERT_TRUE(RunUntil([&] { return landed == 1; }, 5.0));
  Advance(1.0);
  EXPECT_EQ(who->collected.size(), 1u);
  // The payment is two bills of 4. One went to the collector and one to the pile, so together they
  // still make 8.
  EXPECT_EQ(pile->GetCurrentIncomeAmount() + who->collected[0].value, 8u);
  int free = 0;
  for (auto& s : pile->slots) free += s->IsEmpty() ? 1 : 0;
  EXPECT_EQ(free, 1);
}

TEST_F(IncomeHolderTest, CollectingFromAPileRaisesItsEventAndClearRaisesNothing) {
  auto pile = Pile(3);
  auto who = MakeCollector(Vector3(0.0f));
  pile->AddIncomeImmediately(9, Vector3(0.0f));
  // An immediate payment puts its bills into the slots without a flight, so the landing event is
  // not raised.
  EXPECT_EQ(landed, 0);
  EXPECT_EQ(pile->GetCurrentIncomeAmount(), 9u);
  pile->slots[0]->Item()->Interact(who.get());
  EXPECT_EQ(collects, 1);
  EXPECT_TRUE(pile->slots[0]->IsEmpty());
  pile->slots[0]->isReserved = true;  // a bill on its way to the emptied slot
  pile->Clear();
  EXPECT_EQ(collects, 1);
  EXPECT_EQ(pile->GetCurrentIncomeAmount(), 0u);
  EXPECT_TRUE(pile->slots[0]->IsReserved()) << "Clear leaves the reservation of a slot without a bill";
  EXPECT_TRUE(pile->slots[2]->IsEmpty());
}

TEST_F(IncomeHolderTest, ADisabledPileLaysItsUnlaunchedBillsStraightIntoTheirSlots) {
  auto pile = Pile(6);
  pile->incomeLimitValue = 50;
  // The two payments are 4 x 10 and 2 x 20, 80 in all against a limit of 50, with a slot for each
  // of the six bills.
  pile->AddIncome(40, Vector3(0.0f, 0.0f, -5.0f), 4);
  pile->AddIncome(40, Vector3(0.0f, 0.0f, -5.0f), 2);
  Step();  // one bill of each payment is launched
  // Disabling right after the launch catches two bills in the air and four still waiting, which is
  // when a reservation could be left without its bill.
  pile->SetEnabled(false);
  ASSERT_TRUE(Settle(*pile));
  Advance(2.0);
  EXPECT_EQ(pile->GetCurrentIncomeAmount(), 50u) << "nothing lost, the limit applied";
  for (auto& s : pile->slots) EXPECT_TRUE(!s->IsReserved() || s->Item()) << "no slot stays reserved without a bill";
  for (auto& r : registry.resources)
    if (r) {
      EXPECT_LT(r->transform()->position().y, 100.0f) << "no bill stays parked out of sight";
    }
}

// A pile pays the same pooled bill twice; a character standing beside the slot, its touch trigger
// reaching over the bill but not down to the floor under it, takes the bill both times.
TEST_F(IncomeHolderTest, ABillReusedFromThePoolIsTakenByACharacterBesideItsSlot) {
  const Engine::Template touchable("Touchable Bill", [](Engine::GameObject& go) {
    go.AddComponent<Core::Income::ResourceItem>()->type = CurrencyType::BlueMoney;
    auto box = go.AddComponent<Engine::BoxCollider>();
    box->SetSize(Vector3(0.6f, 0.4f, 0.4f));
    box->SetCenter(Vector3(0.0f, 0.2f, 0.0f));
    box->SetIsTrigger(true);
  });
  auto pile = Pile(1);
  // Takes the place of the bill that Pile assigned, which has no collider to touch. It has to
  // happen before the first payment.
  pile->itemPrefab = touchable;
  // A character's touch trigger as the game builds one: a capsule from its feet up.
  auto who = MakeCollector(Vector3(5.0f, 0.0f, 0.0f));
  who->gameObject()->AddComponent<Engine::CapsuleCollider>()->SetCenter(Vector3(0.0f, 1.0f, 0.0f));
  who->gameObject()->AddComponent<Core::Interactions::Interactor>()->Init(who.get());
  auto& pool = world->System<Engine::PoolSystem>();
  int firstBill = 0;
  for (size_t pay = 1; pay <= 2; ++pay) {
    SCOPED_TRACE(pay == 1 ? "a new bill" : "the same bill again");
    // Back out of reach first, so the bill can land untouched and its ID can be read before it is
    // taken.
    who->transform()->SetPosition(Vector3(5.0f, 0.0f, 0.0f));
    pile->AddIncome(10, Vector3(0.0f, 0.0f, -3.0f), 1);
    ASSERT_TRUE(Settle(*pile));
    ASSERT_TRUE(pile->slots[0]->Item());
    const int bill = pile->slots[0]->Item()->GetInstanceID();
    if (pay == 1) firstBill = bill;
    ASSERT_EQ(bill, firstBill) << "the pool hands out the bill taken before";
    // The bill's box reaches from x = -0.3 to 0.3 around the slot, so 0.2 puts the character's
    // axis inside it.
    who->transform()->SetPosition(Vector3(0.2f, 0.0f, 0.0f));
    EXPECT_TRUE(RunUntil([&] { return who->collected.size() == pay; }, 1.0)) << "the bill is taken";
    // The taken bill must be back in the pool before the next payment; otherwise a different
    // instance would be spawned and the ID check would fail.
    ASSERT_TRUE(RunUntil([&] { return pool.SpawnedCount("Touchable Bill") == 0; }, 3.0));
  }
  EXPECT_EQ(pile->GetCurrentIncomeAmount(), 0u);
}

TEST_F(IncomeHolderTest, TheLimitsTableSkipsBadRowsAndKeepsTheOthers) {
  // Each row stands on its own. The 500 is read despite the carriage return behind it, and the
  // later 900 for the same place is ignored. The row with -5 is dropped without claiming its key,
  // so the row that names the same place by the number 10 can still set 700.
  IncomeHoldersLimits::Initialize(
      "location,limit\n"
      "GS_Gas_Station,500\r\n"
      "H1_HotDog_Truck\n"
      "C1_Coffee_House,-5\n"
      "GS_Gas_Station,900\n"
      "Nowhere,10\n"
      "10,700\n"
      "");
  EXPECT_EQ(IncomeHoldersLimits::GetLimits(LocationKey::GS_Gas_Station), 500u);
  EXPECT_EQ(IncomeHoldersLimits::GetLimits(LocationKey::C1_Coffee_House), 700u) << "by number";
  EXPECT_EQ(IncomeHoldersLimits::GetLimits(LocationKey::H1_HotDog_Truck), IncomeHoldersLimits::kNoLimit);
  for (const char* line : {"IncomeHoldersLimits can't parse the limit of <H1_HotDog_Truck>; the row is skipped.",
                           "IncomeHoldersLimits can't parse the limit of <C1_Coffee_House>; the row is skipped.",
                           "IncomeHoldersLimits has <GS_Gas_Station> twice; the first row is kept.",
                           "IncomeHoldersLimits can't parse LocationKey <Nowhere>.",
                           "IncomeHoldersLimits can't parse LocationKey <>."})
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, line)) << line;
  // The limits are static, so they are cleared here to keep them out of other tests.
  IncomeHoldersLimits::Reset();
}

}  // namespace
}  // namespace IncomeTests
