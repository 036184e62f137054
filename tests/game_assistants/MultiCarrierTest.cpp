// The carriers that fill their hands first: the trip plan, its prune and its cell counting, and
// the cart carrier waiting for, mounting and driving its cart.
#include <gtest/gtest.h>

#include "AssistantsFixture.h"
#include "game/Core/Characters/Assistants/AssistantCartCarrierBehavior.h"
#include "game/Core/Characters/Assistants/AssistantMultiitemsCarrierBehavior.h"
#include "game/Core/Characters/Assistants/CartAssistant_SpawnerAditionalData.h"
#include "game/Core/Characters/Assistants/AssistantData.h"
#include "game/Core/Interactions/InteractableArea.h"
#include "game/Core/Interactions/Interactor.h"
#include "game/Core/TrafficSystem/Cart/CartController.h"
#include "game/Core/TrafficSystem/Cart/CartMountSpot.h"

namespace AssistantTests {
namespace {

using Core::Characters::Assistants::AssistantCartCarrierBehavior;
using Core::Characters::Assistants::AssistantMultiitemsCarrierBehavior;
using Plan = AssistantMultiitemsCarrierBehavior::Plan;

// Turns a plan into one line, such as "hand:161 Near:160", so that a test can compare the whole
// order at once. A stop whose source is null or not a component is written as "hand", because the
// dynamic_cast then gives null.
std::string Stops(const Plan& plan) {
  std::string out;
  for (const auto& stop : plan) {
    if (!out.empty()) out += " ";
    auto* source = dynamic_cast<Engine::Component*>(stop.spanwer.get());
    out += (source ? source->gameObject()->name() : std::string("hand")) + ":" + std::to_string(static_cast<int>(stop.needItem));
  }
  return out;
}

// Runs the multi-item carrier against sources with stock. The transfer zone is not simulated, so a
// test calls Feed in each round of RunUntil to move items into the hands.
class MultiCarrierTest : public AssistantsFixture {
 protected:
  // Replaces both members together: carrier is a raw pointer into the assistant's behaviour and
  // must not be used after that assistant is destroyed.
  void Make(int cells) {
    assistant = MakeAssistant<AssistantMultiitemsCarrierBehavior>(0.0f, cells);
    carrier = &BehaviorOf<AssistantMultiitemsCarrierBehavior>(*assistant);
  }
  ItemHolderBase& Hands() { return *assistant->ItemsHolder(); }
  // Stands in for the source's transfer zone: hands over the first item of the kind the carrier's
  // filter asks for while its stack works.
  void Feed(Source& from) {
    // The filter's front() is read only past this check, so a working stack needs at least one
    // kind in its filter.
    if (!Hands().IsWork() || Hands().IsFull()) return;
    Engine::Ptr<Item> item;
    if (!from.holder->TryGetFirstItem(Hands().InputItemsFilter().front(), item)) return;
    // The item leaves the source before it enters the hands, so the total stays the same: three
    // stocked items end as one in hand and two left.
    from.holder->RemoveItem(item.get());
    Put(Hands(), *item);
  }

  Ptr<Assistant> assistant;
  AssistantMultiitemsCarrierBehavior* carrier = nullptr;
};

// The plan starts with one stop for each stocked item of the wanted kind, here three for a single
// task. Once the first item is in hand the need is met and the other two stops are dropped, which
// the counts of 1 and 2 confirm.
TEST_F(MultiCarrierTest, OneTaskJustifiesAStopPerStockedItemButThePruneTakesOnlyOne) {
  Make(4);
  auto place = MakePlace("Place", 10.0f);
  auto source = MakeSource("S", 3.0f);
  for (int i = 0; i < 3; ++i) Put(*source->holder, *MakeItem(kA));
  place->open = {place->Task(kA)};
  Start(*assistant, {place.get()}, {source.get()});

  // The number after the colon is the integer value of the item kind; kA prints as 160 and, in the
  // next test, kB as 161.
  EXPECT_EQ(Stops(carrier->lastSpawnerOrder), "S:160 S:160 S:160");
  EXPECT_TRUE(carrier->isMoveToSpawnerOrder);
  EXPECT_FALSE(carrier->isCanStartNewTask);
  ASSERT_TRUE(RunUntil(
      [&] {
        Feed(*source);
        return !carrier->isMoveToSpawnerOrder;
      },
      10.0));
  EXPECT_EQ(Hands().GetItemCount(kA), 1) << "one open task, one item";
  EXPECT_EQ(source->holder->GetItemCount(kA), 2);
  EXPECT_TRUE(ArrivesAt(*assistant, 10.0f)) << "then it delivers";
}

// Calls CreateSpawnerOrder directly and compares the whole order for two ways of counting free
// room. With four cells and one B in hand, three are free.
TEST_F(MultiCarrierTest, StopsAreSortedNearestFirstWithItemsInHandBeforeThemAndCellsCountedBySize) {
  struct Case {
    const char* name;
    bool countCells;
    int bigCells;
    const char* plan;
  };
  // With slots counted, the three pickups fill the three free places whatever their size. With
  // cells counted, Near's A takes 2 and Far's A takes 1, which already makes 3, so Near's B drops
  // out while a B is in hand anyway.
  for (const Case& c : {Case{"slots counted", false, 2, "hand:161 Near:160 Near:161 Far:160"},
                        Case{"cells counted", true, 2, "hand:161 Near:160 Far:160"}}) {
    SCOPED_TRACE(c.name);
    Make(4);
    Hands().isCheckFreeCellCount = c.countCells;
    auto place = MakePlace("Place", 10.0f, 4);
    // Far lies on the negative side, 9 away against Near's 2, and is also listed first below.
    // Neither the list order nor a comparison of signed positions would give the expected order;
    // only the distance does.
    auto far = MakeSource("Far", -9.0f);
    auto near = MakeSource("Near", 2.0f);
    Put(*far->holder, *MakeItem(kA));
    Put(*near->holder, *MakeItem(kA, c.bigCells));
    Put(*near->holder, *MakeItem(kB));
    Put(Hands(), *MakeItem(kB));
    // Start is not called here, so the test fills in the tasks, the assistant and the sources that
    // the plan is built from.
    carrier->needItemsPlaces = {place->Task(kA), place->Task(kB), place->Task(kA)};
    carrier->assistant = assistant;
    carrier->allWorkSpawners = {far.get(), near.get()};
    EXPECT_EQ(Stops(carrier->CreateSpawnerOrder()), c.plan) << "three free: a big item takes two when cells count";
    // The first case's assistant goes, and a step passes, before the next case makes its own.
    Engine::Object::Destroy(assistant->gameObject());
    Step();
  }
}

// The source exists but is empty, so no stop can be planned although a task is open. The carrier
// then has no target and walks back to 0.
TEST_F(MultiCarrierTest, ATripThatFindsNothingEndsAtTheHireSpotWithoutRetry) {
  Make(3);
  auto place = MakePlace("Place", 10.0f);
  auto source = MakeSource("S", 3.0f);
  // Moved away from the hire spot first; otherwise it would already stand at 0 and the arrival
  // would prove nothing.
  assistant->transform()->SetPosition(Vector3(5.0f, 0.0f, 0.0f));
  place->open = {place->Task(kA)};
  Start(*assistant, {place.get()}, {source.get()});
  EXPECT_FALSE(carrier->currentTarget);
  EXPECT_FALSE(carrier->isMoveToSpawnerOrder);
  EXPECT_TRUE(ArrivesAt(*assistant, 0.0f));
  Put(*source->holder, *MakeItem(kB));
  // The source's event is raised by hand. The open task asks for A only, so news of a B must not
  // start a trip.
  source->spawned.Invoke(source.get(), kB);
  EXPECT_FALSE(carrier->isMoveToSpawnerOrder) << "nobody wants B";
}

// Sets up a cart at -3, a hire spot that knows it, a source at 4 and a place at 10. PreInit has
// already run when a test begins, while Start is left to the test so that it can first change the
// cart's state or the tasks.
class CartCarrierTest : public AssistantsFixture {
 protected:
  void SetUp() override {
    AssistantsFixture::SetUp();
    auto cartGo = Engine::GameObject::Create("Cart");
    // Stays inactive until the holder and the mount spot are wired, so that activation finds them
    // in place.
    cartGo->SetActive(false);
    cartGo->transform()->SetPosition(Vector3(-3.0f, 0.0f, 0.0f));
    cart = cartGo->AddComponent<Core::TrafficSystem::CartController>();
    cart->cartItemHolder = Cells(*cartGo, 4);
    cart->cartItemHolder->inputItemsFilter = {kA, kB};
    auto mountGo = Engine::GameObject::Create("MountSpot");
    mountGo->transform()->SetParent(cartGo->transform(), false);
    cart->cartMountSpot = mountGo->AddComponent<Core::TrafficSystem::CartMountSpot>();
    cart->cartMountSpot->mountInteractableArea = mountGo->AddComponent<Core::Interactions::InteractableArea>();
    cartGo->SetActive(true);

    // A hire spot that carries the cart: its data is collected when the spot is set up.
    auto spotGo = Engine::GameObject::Create("CartSpot");
    spotGo->SetActive(false);
    spotGo->AddComponent<Core::Spawners::CartAssistant_SpawnerAditionalData>()->cartController = cart;
    spot = spotGo->AddComponent<AssistantSpawner>();
    spotGo->SetActive(true);

    assistant = MakeAssistant<AssistantCartCarrierBehavior>(0.0f);
    auto touch = Engine::GameObject::Create("Interactor");
    touch->transform()->SetParent(assistant->transform(), false);
    assistant->interactor = touch->AddComponent<Core::Interactions::Interactor>();
    carrier = &BehaviorOf<AssistantCartCarrierBehavior>(*assistant);
    // Taken before PreInit, because PreInit swaps the assistant's stack for the cart's and the
    // original could no longer be read from the assistant.
    own = assistant->ItemsHolder();
    assistant->PreInit(spot.get(), data);
    place = MakePlace("Place", 10.0f);
    source = MakeSource("S", 4.0f);
    Put(*source->holder, *MakeItem(kA));
  }

  AssistantData data;
  Ptr<Core::TrafficSystem::CartController> cart;
  Ptr<Assistant> assistant;
  AssistantCartCarrierBehavior* carrier = nullptr;
  ItemHolderBase* own = nullptr;
  Ptr<Place> place;
  Ptr<Source> source;
};

TEST_F(CartCarrierTest, TheCartsHolderBecomesItsStackAndItMountsTheCartBeforeItsFirstTrip) {
  EXPECT_EQ(assistant->ItemsHolder(), cart->cartItemHolder.get());
  // The assistant's original holder is kept by the behaviour and not lost in the swap.
  EXPECT_EQ(carrier->defaultItemHolder.get(), own);
  EXPECT_EQ(carrier->defaultItemFilter, (std::vector<ItemType>{kA, kB}));
  Core::Characters::ICharacter* mounted = nullptr;
  cart->OnMounted.Add([&](Core::Characters::ICharacter* who) { mounted = who; });
  place->open = {place->Task(kA)};
  Start(*assistant, {place.get()}, {source.get()});

  EXPECT_FALSE(carrier->isCanStartNewTask);
  // The target at this point is the cart, not the source: isMoveToSpawnerOrder is checked only
  // after the mount.
  EXPECT_TRUE(carrier->isHasTarget);
  ASSERT_TRUE(RunUntil([&] { return carrier->isHasCart; }, 10.0));
  EXPECT_EQ(mounted, static_cast<Core::Characters::ICharacter*>(assistant.get()));
  EXPECT_TRUE(cart->IsBussy());
  EXPECT_EQ(cart->Type(), Core::Characters::CharacterType::Cart_Assistant);
  EXPECT_FALSE(assistant->Interactor()->gameObject()->activeSelf()) << "the cart speaks for its driver";
  EXPECT_TRUE(carrier->isMoveToSpawnerOrder) << "the trip starts once mounted";
}

// A cart in use gives the carrier neither a target nor a trip, so it goes to the hire spot and
// stays open for new tasks. The dismount is what wakes it up again.
TEST_F(CartCarrierTest, ACartSomebodyElseDrivesKeepsItAtTheHireSpotUntilTheCartIsDismounted) {
  // The player drives it.
  cart->Mount(nullptr);
  // A mount with a null driver still makes the cart busy, which is the state this test depends on.
  ASSERT_TRUE(cart->IsBussy());
  assistant->transform()->SetPosition(Vector3(6.0f, 0.0f, 0.0f));
  place->open = {place->Task(kA)};
  Start(*assistant, {place.get()}, {source.get()});

  EXPECT_FALSE(carrier->currentTarget);
  EXPECT_TRUE(carrier->isCanStartNewTask);
  EXPECT_TRUE(ArrivesAt(*assistant, 0.0f)) << "it waits at the hire spot";
  EXPECT_FALSE(carrier->isHasCart);
  cart->DismountImmediately();
  EXPECT_FALSE(cart->IsBussy());
  // Checked without a step in between, so the carrier must react within the dismount call itself.
  EXPECT_TRUE(carrier->isHasTarget) << "the dismount sends it to the cart";
  ASSERT_TRUE(RunUntil([&] { return carrier->isHasCart; }, 10.0));
}

}  // namespace
}  // namespace AssistantTests
