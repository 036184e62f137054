/*
 * Drives a rideable cart through mounting, riding and dismounting by raising its trigger area's
 * events and advancing simulated time. SetUp builds a hero with a stack of four cells, then
 * BuildCart assembles the cart with its holder, mount spot, message, bar and home spot. The cart's
 * own events and the events shared by all carts append strings to one journal, so comparing the
 * journal checks both which events were raised and in what order. Tests that need a finished ride
 * go through Ride and leave through PressLeave or a location load. Others call the cart or its
 * mount spot directly to isolate one rule.
 */
#include "VehicleFixture.h"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Factory.h"
#include "engine/ui/Selectable.h"
#include "game/Core/Characters/IInteractorOwner.h"
#include "game/Core/InteractableItems/Item.h"
#include "game/Core/Interactions/InteractableArea.h"
#include "game/Core/Interactions/InteractableAreaFillHelper.h"
#include "game/Core/TrafficSystem/Cart/CartController.h"
#include "game/Core/TrafficSystem/Cart/CartMountSpot.h"
#include "game/Core/TrafficSystem/Cart/CartMoveController.h"
#include "game/Core/TrafficSystem/Cart/CartSitSpot.h"
#include "game/Core/UI/DropVehicle/DropVehicleUI.h"
#include "game/Core/UI/DropVehicle/DropVehicleUIProvider.h"
#include "game/Core/UI/CharacterUI/MaxItemsWarning.h"
#include "game/Core/UI/MessageBar/MessageBar.h"
#include "test_support/SceneBuilders.h"

namespace VehicleTests {
namespace {

using Core::Characters::CharacterType;
using Core::Characters::ICharacter;
using Core::InteractableItems::Items::Item;
using Core::TrafficSystem::CartController;
using Core::TrafficSystem::CartMountSpot;
using Core::UI::Providers::DropVehicleUIProvider;
using Infrastructure::Currencies::CurrencyType;

// The cart built below accepts kA and kB, which leaves kC as the kind it refuses.
constexpr ItemType kA = static_cast<ItemType>(101);
constexpr ItemType kB = static_cast<ItemType>(102);
constexpr ItemType kC = static_cast<ItemType>(103);
// Seconds the player has to stand in the area before it mounts. The tests use fractions of it, so
// their timings follow if it changes.
constexpr float kWait = 0.5f;
// Kept well away from where the cart is built and from the (-4, 0, 3) used below, so that "at
// home" in the journal can't be true by accident.
const Vector3 kHome(8.0f, 0.0f, 0.0f);

// A cart-carrier assistant as the cart sees one: its kind, its body and its trigger.
class Pusher : public Engine::Behaviour, public ICharacter, public Core::Characters::IInteractorOwner {
 public:
  // Has to be assigned after the component is added, since Interactor() hands it out and the
  // assistant test reads its active state.
  Engine::Ptr<Core::Interactions::Interactor> trigger;
  CharacterType Type() const override { return CharacterType::Assistant; }
  Engine::GameObject* SceneObject() const override { return gameObject(); }
  bool IsMoving() const override { return false; }
  // This and the null getters below mean that a mount by this character has to work without hands,
  // model, stats, tools or animator.
  Core::InteractableItems::ItemHolderBase* ItemsHolder() const override { return nullptr; }
  Core::Characters::CharacterModel* Visual() const override { return nullptr; }
  Engine::Object* StatHolder() const override { return nullptr; }
  Core::InteractableItems::Tools::CharacterToolController* ToolController() const override { return nullptr; }
  Core::Characters::Actors::CharacterAnimatorController* AnimatorController() const override { return nullptr; }
  Core::Characters::CharacterIKController* IkController() const override { return nullptr; }
  Core::Interactions::Interactor* Interactor() const override { return trigger.get(); }
};

class CartTest : public VehicleFixture {
 protected:
  // The order matters: the base class brings up the services that the hero's initialisation relies
  // on, and BuildCart hands the finished hero to the mount spot.
  void SetUp() override {
    VehicleFixture::SetUp();
    TestSupport::DefineItemKind(a, {kA, "T/A"});
    TestSupport::DefineItemKind(b, {kB, "T/B"});
    TestSupport::DefineItemKind(c, {kC, "T/C"});
    // The prefab is set before ManualAwake. Its dropButton is the one PressLeave later presses on
    // the spawned copy.
    buttons.dropVehicleUIPrefab = Engine::Template("T/DropButton", [](Engine::GameObject& root) {
      root.AddComponent<Engine::UI::Canvas>();
      auto ui = root.AddComponent<Core::UI::DropVehicleUI>();
      ui->dropButton = Engine::UI::CreateUIObject("Leave", root.transform())->AddComponent<Engine::UI::Button>();
    });
    buttons.ManualAwake();
    hero = MakeHero(4);
    BuildCart();
  }
  // The three static events outlive a single test while their handlers capture this fixture.
  // Without the clearing, a later test would call into a destroyed object.
  void TearDown() override {
    DropVehicleUIProvider::OnDropButtonClick.Clear();
    CartController::OnMounted_static.Clear();
    CartController::OnDismounted_static.Clear();
    VehicleFixture::TearDown();
  }

  // The position is local to the parent: the mount spot, given (0, 0, -2), lies two units behind
  // the cart wherever the cart goes.
  Engine::Transform* Child(Engine::Transform* parent, const std::string& name, Vector3 at = Vector3(0.0f)) {
    auto go = Engine::GameObject::Create(name);
    go->transform()->SetParent(parent, false);
    go->transform()->SetLocalPosition(at);
    return go->transform();
  }

  void BuildCart() {
    auto root = Engine::GameObject::Create("Cart");
    // The root stays inactive until every reference below is set and is switched on at the end, so
    // no component becomes active half wired.
    root->SetActive(false);
    body = root->AddComponent<Engine::Rigidbody>();
    body->SetUseGravity(false);
    auto mover = root->AddComponent<Core::TrafficSystem::CartMoveController>();
    cart = root->AddComponent<CartController>();
    cart->cartMoveController = mover;
    // Four cells in all. The room and warning tests count against this number.
    holder = TestSupport::BuildItemHolder("CartHolder", 4, root->transform());
    holder->inputItemsFilter = {kA, kB};
    cart->cartItemHolder = holder;
    auto sit = Child(root->transform(), "Sit")->gameObject()->AddComponent<Core::TrafficSystem::CartSitSpot>();
    sit->mountPoint = Child(sit->transform(), "MountPoint", Vector3(0.0f, 0.0f, -1.0f));
    cart->cartSitSpot = sit;
    cart->dropUIPosition = Child(root->transform(), "DropUI", Vector3(0.0f, 2.0f, 0.0f));
    // The two units of offset are also the distance at which an assistant later holds the cart in
    // front of itself.
    spot = Child(root->transform(), "Mount", Vector3(0.0f, 0.0f, -2.0f))->gameObject()->AddComponent<CartMountSpot>();
    spot->waitTimeToMount = kWait;
    spot->player = hero;
    auto areaT = Child(spot->transform(), "Area");
    // The ring needs a material because Fill() reads the fill amount back from the fill helper's
    // working material.
    areaT->gameObject()->AddComponent<Engine::MeshRenderer>()->SetSharedMaterial(Engine::Rendering::Material::Create("Ring"));
    area = areaT->gameObject()->AddComponent<Core::Interactions::InteractableArea>();
    // The area answers to the player kind, which is why the assistant test calls Mount itself
    // instead of entering the area.
    area->interactableCharacters = CharacterType::Player;
    fill = areaT->gameObject()->AddComponent<Core::Interactions::InteractableAreaFillHelper>();
    spot->mountInteractableArea = area;
    auto messageT = Child(spot->transform(), "Message");
    message = messageT->gameObject()->AddComponent<::MessageBar>();
    message->content = Child(messageT, "Bubble")->gameObject()->AddComponent<Engine::UI::CanvasGroup>();
    auto barT = Child(spot->transform(), "Bar");
    bar = barT->gameObject()->AddComponent<Core::UI::ProgressBar>();
    bar->content = Child(barT, "Body")->gameObject()->AddComponent<Engine::UI::CanvasGroup>();
    spot->messageBar = message;
    spot->progressBar = bar;
    mounted = Child(root->transform(), "WhileRidden")->gameObject()->AddComponent<Engine::BoxCollider>();
    // This collider is expected to be off while mounting is in progress, on during the ride and
    // off again after the dismount.
    spot->characterMountedColliders = {mounted};
    cart->cartMountSpot = spot;
    auto home = Engine::GameObject::Create("Home");
    home->transform()->SetPosition(kHome);
    // A quarter turn about the vertical axis makes the home spot face +x, the direction the return
    // test compares the cart's forward with.
    home->transform()->SetRotation(Engine::Euler(0.0f, 90.0f, 0.0f));
    cart->cartDismountSpot = home->AddComponent<Core::TrafficSystem::CartDismountSpot>();
    root->SetActive(true);
    cart->OnMounted.Add([this](ICharacter* who) {
      // Recording the number of items in hand at the moment of the event shows whether it was
      // raised before or after the items moved to the cart.
      journal.push_back("mounted, " + std::to_string(hero->ItemsHolder()->Items().size()) + " in hands");
      EXPECT_EQ(who, static_cast<ICharacter*>(hero.get()));
    });
    CartController::OnMounted_static.Add([this](ICharacter*) { journal.push_back("mounted (all carts)"); });
    cart->OnDismounted.Add([this](ICharacter*) {
      // The position is judged when the event is raised, not when the test looks, so an event
      // raised on the way home would read "dismounted away".
      journal.push_back(Engine::Distance(cart->transform()->position(), kHome) < 1e-3f ? "dismounted at home" : "dismounted away");
    });
    CartController::OnDismounted_static.Add([this](ICharacter*) { journal.push_back("dismounted (all carts)"); });
  }

  // The cell size is changed on the dropped item itself, not in the shared ItemData, so two items
  // of one kind can take different numbers of cells.
  Engine::Ptr<Item> Carry(ItemData& data, int cells = 1) {
    auto item = TestSupport::DropItem(*hero->ItemsHolder(), data);
    item->cellSize = cells;
    return item;
  }
  // Raises the area's event directly. The hero doesn't have to walk there and no physics step is
  // needed.
  void Enter() { area->OnEnterArea.Invoke(hero.get()); }
  void Exit() { area->OnExitArea.Invoke(hero.get()); }
  float Fill() const { return fill->WorkMaterial()->GetFloat("_FillAmount"); }
  // True when the message and the bar's body are both showing; one of them alone is not enough.
  bool MessageShown() const { return message->IsShown() && bar->content->gameObject()->activeSelf(); }
  // Mounts the player and waits until the joystick drives the cart.
  void Ride() {
    // Entering starts the wait. The change of move controller is the last sign of a finished
    // mount, coming after the mounted events, so the tests wait for it and not for the journal.
    Enter();
    ASSERT_TRUE(RunUntil([&] { return hero->CurrentMoveController() == cart->cartMoveController.get(); }, 3.0));
  }
  void PressLeave() {
    // The check comes first because the spawned UI is dereferenced on the next line.
    ASSERT_TRUE(DropVehicleUIProvider::IsShown());
    buttons.spawnedDropVehicleUI->dropButton->Press();
  }

  // The case table of the first test keeps pointers to these, so they live as long as the fixture.
  ItemData a, b, c;
  DropVehicleUIProvider buttons;
  Engine::Ptr<Hero> hero;
  Engine::Ptr<Engine::Rigidbody> body;
  Engine::Ptr<CartController> cart;
  Engine::Ptr<CartMountSpot> spot;
  Engine::Ptr<Core::InteractableItems::ItemHolder> holder;
  Engine::Ptr<Core::Interactions::InteractableArea> area;
  Engine::Ptr<Core::Interactions::InteractableAreaFillHelper> fill;
  Engine::Ptr<::MessageBar> message;
  Engine::Ptr<Core::UI::ProgressBar> bar;
  Engine::Ptr<Engine::BoxCollider> mounted;
  // Shared by the handlers of this cart and those for all carts, which is what makes their
  // relative order visible.
  std::vector<std::string> journal;
};

// Asks the cart directly, without area or waiting. With two of four cells taken, an item of two
// cells plus one of one cell needs three and is refused. With one taken, three single items fill
// the cart exactly and are allowed. An accepted kind doesn't help without room, nor does room help
// a refused kind.
TEST_F(CartTest, WhoMayMountDependsOnRoomAndAcceptedKinds) {
  struct Case {
    const char* name;
    std::vector<ItemType> accepted;
    int cartFull;  // cells already taken in the cart
    std::vector<std::pair<ItemData*, int>> carried;
    bool may;
  } cases[] = {
      {"empty hands", {kA, kB}, 0, {}, true},
      {"accepted kinds that fit", {kA, kB}, 1, {{&a, 1}, {&b, 1}, {&a, 1}}, true},
      {"one kind not accepted", {kA, kB}, 0, {{&a, 1}, {&c, 1}}, false},
      {"more cells than are free", {kA, kB}, 2, {{&a, 2}, {&b, 1}}, false},
      {"any kind, only room counts", {ItemType::Any}, 2, {{&c, 1}, {&a, 1}}, true},
      {"any kind without room", {ItemType::Any}, 3, {{&c, 2}}, false},
      {"only None is never mountable", {ItemType::None}, 0, {}, false},
      {"None beside a kind checks the kinds", {ItemType::None, kC}, 0, {{&c, 1}}, true},
  };
  for (const auto& cs : cases) {
    SCOPED_TRACE(cs.name);
    // Both holders carry over from row to row, so each row starts by emptying them.
    hero->ItemsHolder()->RemoveAll();
    holder->RemoveAll();
    // The filter is opened while the filler items go in and narrowed to the row's own kinds
    // afterwards, so the filling doesn't depend on what the row accepts.
    holder->inputItemsFilter = {ItemType::Any};
    for (int i = 0; i < cs.cartFull; ++i) TestSupport::DropItem(*holder, a);
    holder->inputItemsFilter = cs.accepted;
    for (auto [data, cells] : cs.carried) Carry(*data, cells);
    EXPECT_EQ(cart->CanMountToCart(hero->ItemsHolder()), cs.may);
  }
}

TEST_F(CartTest, StandingTheWaitOutMountsThePlayerAndMovesItsItemsIntoTheCart) {
  auto first = Carry(a);
  auto second = Carry(b);
  Enter();
  // A quarter of a second into the half-second wait: the ring must be visibly filling while no
  // event has been raised yet.
  Advance(kWait * 0.5);
  EXPECT_GT(Fill(), 0.3f);
  EXPECT_TRUE(journal.empty());
  ASSERT_TRUE(RunUntil([&] { return !journal.empty(); }, kWait));
  EXPECT_EQ(journal, (std::vector<std::string>{"mounted, 2 in hands", "mounted (all carts)"})) << "before anything moves";
  // The cart counts as taken as soon as the event is raised, before the player sits and before the
  // items move.
  EXPECT_TRUE(cart->IsBussy());
  EXPECT_EQ(cart->Type(), CharacterType::Cart_Player);
  EXPECT_FALSE(mounted->enabled());
  // The mount goes on after the event. The checks below hold once the joystick has been handed to
  // the cart.
  ASSERT_TRUE(RunUntil([&] { return hero->CurrentMoveController() == cart->cartMoveController.get(); }, 2.0));
  EXPECT_TRUE(hero->IsOnVehicle());
  EXPECT_EQ(hero->transform()->parent(), cart->cartSitSpot->mountPoint.get());
  EXPECT_TRUE(hero->IsWork());
  EXPECT_TRUE(cart->cartMoveController->IsEnabled()) << "player control drives the cart";
  EXPECT_FALSE(hero->Interactor()->gameObject()->activeSelf());
  EXPECT_TRUE(hero->ItemsHolder()->IsEmpty());
  // Compares the same item objects in the same order: they are moved across, not recreated.
  EXPECT_EQ(holder->RealItems(), (std::vector<Engine::Ptr<Item>>{first, second}));
  EXPECT_TRUE(mounted->enabled());
  // Leaves time for the scale animation of the transfer to finish before the size is compared.
  Advance(0.7);
  EXPECT_FLOAT_EQ(first->transform()->localScale().x, 1.0f) << "the items shrink and grow back";
}

// Leaving after 0.3 s of the 0.5 s wait must undo the progress. Emptying may take 0.25 s, and the
// extra 0.05 s is slack for frame rounding.
TEST_F(CartTest, LeavingTheAreaEarlyCancelsAndEmptiesTheRingInHalfTheWait) {
  Enter();
  Advance(kWait * 0.6);
  Exit();
  // Read before time advances again, so this is the level from which the ring starts to empty.
  const float reached = Fill();
  EXPECT_GT(reached, 0.0f);
  Advance(kWait * 0.5 + 0.05);
  EXPECT_FLOAT_EQ(Fill(), 0.0f);
  // A further full wait shows that no mount was left pending after the exit.
  Advance(kWait);
  EXPECT_TRUE(journal.empty());
  EXPECT_FALSE(cart->IsBussy());
}

// The hero carries kind c, which the cart's filter refuses. The message must be up directly after
// entering, with no time advanced.
TEST_F(CartTest, APlayerWhoMayNotMountSeesTheMessageAndTheRedBarWhileInTheArea) {
  EXPECT_FALSE(message->IsShown());
  EXPECT_FALSE(bar->content->gameObject()->activeSelf());
  Carry(c);
  Enter();
  EXPECT_TRUE(MessageShown());
  // Twice the normal wait, to show that standing longer doesn't get a refused player mounted.
  Advance(kWait * 2);
  EXPECT_TRUE(journal.empty());
  Exit();
  // Hiding is given half a second, unlike showing, which is checked at once.
  Advance(0.5);
  EXPECT_FALSE(message->IsShown());
  EXPECT_FALSE(bar->content->gameObject()->activeSelf());
}

TEST_F(CartTest, TheLeaveButtonHidesWhileTheCartMovesAndShowsWhenItSlowsDown) {
  Ride();
  Step(2);
  EXPECT_TRUE(DropVehicleUIProvider::IsShown());
  // The limit is 0.05 * 3 = 0.15, so a speed of 0.2 counts as moving and 0.1 below counts as slow
  // enough.
  body->SetVelocity(Vector3(0.0f, 0.0f, 0.2f));  // above 5 % of 3
  Step(1);
  EXPECT_FALSE(DropVehicleUIProvider::IsShown());
  body->SetVelocity(Vector3(0.0f, 0.0f, 0.1f));
  Step(1);
  EXPECT_TRUE(DropVehicleUIProvider::IsShown());
}

TEST_F(CartTest, TheLeaveButtonSendsTheCartHomeWithItsItemsAndRaisesTheDismountThere) {
  auto item = Carry(a);
  Ride();
  // Moves the cart off first, so that arriving home is a real trip and not the place it already
  // stood in.
  cart->transform()->SetPosition(Vector3(-4.0f, 0.0f, 3.0f));
  Step(2);
  // Drops the entries of the mount, so the next entry can only come from the dismount.
  journal.clear();
  PressLeave();
  // The button disappears with the press itself, before the cart has got home.
  EXPECT_FALSE(DropVehicleUIProvider::IsShown());
  ASSERT_TRUE(RunUntil([&] { return !journal.empty(); }, 3.0));
  EXPECT_EQ(journal, (std::vector<std::string>{"dismounted at home", "dismounted (all carts)"}));
  EXPECT_FALSE(cart->IsBussy());
  EXPECT_FALSE(hero->IsOnVehicle());
  EXPECT_EQ(hero->CurrentMoveController(), hero->DefaultMoveController());
  EXPECT_TRUE(hero->IsWork());
  EXPECT_TRUE(hero->Interactor()->gameObject()->activeSelf());
  EXPECT_EQ(holder->RealItems(), (std::vector<Engine::Ptr<Item>>{item})) << "the items stay in the cart";
  // The holder must accept the same kinds after the ride as BuildCart gave it.
  EXPECT_EQ(holder->InputItemsFilter(), (std::vector<ItemType>{kA, kB}));
  EXPECT_FALSE(mounted->enabled());
  EXPECT_FLOAT_EQ(cart->transform()->localScale().y, 1.0f);
  // The turn may finish after the dismount is raised, hence the extra second and the half-degree
  // tolerance.
  Advance(1.0);
  EXPECT_NEAR(Engine::Angle(cart->transform()->forward(), Vector3(1.0f, 0.0f, 0.0f)), 0.0f, 0.5f) << "turned as the home spot";
}

// Timeline after the cart is free: entering at 0.9 s is ignored, and standing there until 1.5 s,
// past the end of the pause, doesn't make up for it. After leaving and coming back at 1.7 s the
// normal wait mounts again.
TEST_F(CartTest, AnotherMountIsIgnoredUntilASecondAfterTheCartIsHome) {
  Ride();
  Step(2);
  PressLeave();
  ASSERT_TRUE(RunUntil([&] { return !cart->IsBussy(); }, 3.0));
  journal.clear();
  Advance(0.9);
  Enter();
  Advance(kWait + 0.1);
  EXPECT_TRUE(journal.empty());
  // A fresh entry is required, so the player has to leave the area before the second attempt.
  Exit();
  Advance(0.2);
  Enter();
  ASSERT_TRUE(RunUntil([&] { return !journal.empty(); }, kWait + 0.1));
  EXPECT_EQ(journal.front(), "mounted, 0 in hands");
}

TEST_F(CartTest, LoadingThePostOfficeKeepsTheRideAndAnyOtherLocationEndsItWhereTheCartStands) {
  Ride();
  cart->transform()->SetPosition(Vector3(-4.0f, 0.0f, 3.0f));
  Step(2);
  journal.clear();
  // The ride must survive this key: no event is raised and the hero stays on the cart.
  loader.OnLocationLoadStart.Invoke(LocationKey::PO_Post_Office);
  EXPECT_TRUE(hero->IsOnVehicle());
  EXPECT_TRUE(journal.empty());
  // Key 1 serves as a location other than the post office. All the checks that follow run without
  // a step, so the dismount has to complete inside the event itself.
  loader.OnLocationLoadStart.Invoke(static_cast<LocationKey>(1));
  EXPECT_FALSE(hero->IsOnVehicle());
  EXPECT_EQ(hero->CurrentMoveController(), hero->DefaultMoveController());
  EXPECT_EQ(journal, (std::vector<std::string>{"dismounted away", "dismounted (all carts)"}));
  EXPECT_FALSE(cart->IsBussy());
  EXPECT_FALSE(DropVehicleUIProvider::IsShown());
  // Two seconds would be time enough to see a trip home begin. The cart must still stand where the
  // ride ended.
  Advance(2.0);
  EXPECT_NEAR(Engine::Distance(cart->transform()->position(), Vector3(-4.0f, 0.0f, 3.0f)), 0.0f, 1e-3f);
}

// Credits are value times multiplier, with the edges pinned down: 40 * 1.5 = 60, while without a
// rider the stat of 3 is ignored and 40 stays 40. The value 16,777,217 is 2^24 + 1, which a float
// can't hold, so arithmetic in float would lose a coin. Half the 64-bit maximum times 4 overflows
// and is capped at the maximum.
TEST_F(CartTest, MoneyPickedUpIsCreditedWithTheRidersMultiplier) {
  struct Case {
    const char* name;
    bool ridden;
    float multiplier;
    uint64_t value, credited;
  } cases[] = {
      {"nobody rides: 1", false, 3.0f, 40, 40},
      {"the rider's 1.5", true, 1.5f, 40, 60},
      {"above 2^24 every coin counts", true, 1.0f, 16'777'217, 16'777'217},
      {"a negative product credits nothing", true, -2.0f, 100, 0},
      {"not a number credits nothing", true, std::nanf(""), 100, 0},
      {"beyond 64 bits credits the most", true, 4.0f, std::numeric_limits<uint64_t>::max() / 2,
       std::numeric_limits<uint64_t>::max()},
  };
  // The pointer is filled by the fixture's asset callback, so it is checked before the rows write
  // through it.
  ASSERT_TRUE(stats);
  std::vector<uint64_t> reported;
  cart->OnResourceCollected.Add([&](Core::Characters::ICanResourceCollect* who, Core::Income::ResourceItem*, CurrencyType,
                                    uint64_t amount, std::string place) {
    EXPECT_EQ(who, static_cast<Core::Characters::ICanResourceCollect*>(cart.get()));
    EXPECT_EQ(place, "currency_income_loot");
    reported.push_back(amount);
  });
  for (const auto& cs : cases) {
    SCOPED_TRACE(cs.name);
    // The rider is set directly, without a mount, so a row tests the multiplication and nothing
    // else.
    cart->currentMountedCharacter = cs.ridden ? static_cast<ICharacter*>(hero.get()) : nullptr;
    stats->globalIncomeMultiplierStat->defaultStatValue = cs.multiplier;
    // Emptied for each row, so the stored amount is that row's credit and not a running sum.
    currencies.currencyDictionary.Clear();
    cart->HandleCollect(nullptr, CurrencyType::BlueMoney, cs.value, "currency_income_loot");
    EXPECT_EQ(currencies.GetValue(CurrencyType::BlueMoney), cs.credited);
    ASSERT_FALSE(reported.empty());
    EXPECT_EQ(reported.back(), cs.credited);
  }
}

// Three of the four cells taken is not full, and the fourth item tips it. The warning must show at
// once, whereas hiding is given half a second.
TEST_F(CartTest, AFullCartShowsTheWarningAndARemovalHidesIt) {
  auto warning = Engine::GameObject::Create("Warning")->AddComponent<::MaxItemsWarning>();
  cart->maxItemsWarning = warning;
  for (int i = 0; i < 3; ++i) TestSupport::DropItem(*holder, a);
  EXPECT_FALSE(warning->IsShown());
  auto last = TestSupport::DropItem(*holder, b);
  EXPECT_TRUE(warning->IsShown());
  holder->RemoveItem(last.get());
  Advance(0.5);
  EXPECT_FALSE(warning->IsShown());
}

TEST_F(CartTest, AnAssistantPullsTheCartInFrontOfItselfAndOnDismountTheCartGoesHome) {
  auto go = Engine::GameObject::Create("Assistant");
  go->transform()->SetPosition(Vector3(0.0f, 0.0f, -6.0f));
  // Half a turn makes the assistant face -z. From z = -6 the cart's place two units in front is
  // therefore z = -8.
  go->transform()->SetRotation(Engine::Euler(0.0f, 180.0f, 0.0f));
  auto pusher = go->AddComponent<Pusher>();
  pusher->trigger = Child(go->transform(), "Trigger")->gameObject()->AddComponent<Core::Interactions::Interactor>();
  // The handler from BuildCart insists that the rider is the hero, so this cart's own handlers are
  // replaced. Those for all carts stay and still write to the journal.
  cart->OnMounted.Clear();
  cart->OnDismounted.Clear();
  cart->OnMounted.Add([&](ICharacter* who) {
    EXPECT_EQ(who, static_cast<ICharacter*>(pusher.get()));
    journal.push_back("mounted");
  });
  cart->OnDismounted.Add([&](ICharacter*) {
    journal.push_back(Engine::Distance(cart->transform()->position(), kHome) < 1e-3f ? "dismounted at home" : "dismounted away");
  });
  // Both events are raised before the call returns. The returned handle covers the rest of the
  // mount, which runs over the following frames.
  auto mount = spot->Mount(pusher.get());
  EXPECT_EQ(journal, (std::vector<std::string>{"mounted", "mounted (all carts)"}));
  EXPECT_TRUE(cart->IsBussy());
  EXPECT_EQ(cart->Type(), CharacterType::Cart_Assistant);
  EXPECT_FALSE(pusher->trigger->gameObject()->activeSelf()) << "the cart's trigger speaks for it";
  // A kinematic body isn't moved by forces, so physics doesn't pull the cart away while it hangs
  // on the assistant.
  EXPECT_TRUE(body->isKinematic());
  EXPECT_FALSE(cart->cartMoveController->IsWork());
  ASSERT_TRUE(RunUntil([&] { return !mount.IsRunning(); }, 1.0));
  // In front of the assistant at the 2 units that separated the cart from its mount spot.
  EXPECT_NEAR(Engine::Distance(cart->transform()->position(), Vector3(0.0f, 0.0f, -8.0f)), 0.0f, 1e-3f);
  EXPECT_EQ(cart->transform()->parent(), go->transform());
  EXPECT_TRUE(mounted->enabled());
  EXPECT_FALSE(DropVehicleUIProvider::IsShown()) << "no leave button for an assistant";

  journal.clear();
  // Letting go, travelling home and becoming free are separate stages: the parent is gone after
  // one step, but the cart stays busy until the dismount is raised at home.
  spot->Dismount(pusher.get());
  Step(1);
  EXPECT_EQ(cart->transform()->parent(), nullptr) << "let go once the hands are off";
  EXPECT_TRUE(cart->IsBussy()) << "busy until home";
  ASSERT_TRUE(RunUntil([&] { return !journal.empty(); }, 3.0));
  EXPECT_EQ(journal, (std::vector<std::string>{"dismounted at home", "dismounted (all carts)"}));
  EXPECT_FALSE(cart->IsBussy());
  EXPECT_FALSE(body->isKinematic());
  EXPECT_EQ(cart->Type(), CharacterType::Cart_Assistant) << "a dismount keeps the kind";
}

}  // namespace
}  // namespace VehicleTests
