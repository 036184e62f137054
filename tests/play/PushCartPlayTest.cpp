// The post office's push cart as a player uses it: with parcels in hand the player stands in the
// cart's mount area until its wait has passed, the parcels move into the cart and the joystick
// drives it (the leave button hides while it moves). Money the cart runs over is credited with the
// rider's income multiplier. A tap on the leave button lets the player off and the cart goes home
// by itself, the parcels still in it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "VenueFixture.h"
#include "content/PostOffice.h"
#include "content/PushCart.h"
#include "engine/input/Input.h"
#include "game/Core/Characters/Stats/IGlobalIncomeMultiplierStatValue.h"
#include "game/Core/Income/IncomeHolder.h"
#include "game/Core/Income/ResourceItem.h"
#include "game/Core/InteractableItems/Item.h"
#include "game/Core/TrafficSystem/Cart/CartController.h"
#include "game/Core/TrafficSystem/Cart/CartMountSpot.h"
#include "game/Core/TrafficSystem/Cart/CartMoveController.h"
#include "game/Core/TrafficSystem/Cart/CartSitSpot.h"
#include "game/Core/UI/DropVehicle/DropVehicleUI.h"
#include "game/Core/UI/DropVehicle/DropVehicleUIProvider.h"
#include "game/Core/UI/InterstitialTimerUI.h"
#include "test_support/PlayerStick.h"

namespace PlayTest {
namespace {

using Core::TrafficSystem::CartController;
using Core::UI::Providers::DropVehicleUIProvider;
using Engine::Vector3;

class PushCartPlayTest : public VenueFixture {
 protected:
  void SetUp() override {
    VenueFixture::SetUp();
    Engine::Random::InitState(43);
  }

  static Vector3 Flat(Vector3 v) {
    v.y = 0.0f;
    return v;
  }
  // What the hero holds, when all of it is of a kind the cart takes.
  int CarriedForTheCart() const {
    const auto& accepted = cart->cartItemHolder->InputItemsFilter();
    int count = 0;
    for (const auto& item : hero->ItemsHolder()->Items()) {
      if (!item) continue;
      if (std::find(accepted.begin(), accepted.end(), item->Type()) == accepted.end()) return 0;
      ++count;
    }
    return count;
  }
  // A pile of the post office with money on it.
  Engine::Ptr<Core::Income::IncomeHolder> PileWithMoney() const {
    for (const auto& pile : Engine::FindObjectsOfType<Core::Income::IncomeHolder>())
      if (pile->GetCurrentIncomeAmount() > 0) return pile;
    return {};
  }
  Engine::Ptr<CartController> cart;
  // It plays the post office only: the city's next building waits.
  App::Autopilot::Settings quiet{.statusEvery = 0.0, .staysInBusinesses = true};
};

TEST_F(PushCartPlayTest, ParcelsRideInTheCartMoneyOnTheWayIsCreditedAndTheCartGoesHomeWithThem) {
  WriteVenueBought(LocationKey::PO_Post_Office, "CT_building_PO", Content::PostOfficeOpeningCost());
  BootToCityAsPlayer();
  ASSERT_FALSE(HasFatalFailure());

  // The autopilot walks in and plays until the hero carries parcels while money lies on a pile.
  {
    App::Autopilot pilot(*world, quiet);
    pilot.print = [this](const std::string& line) { said.push_back(line); };
    ASSERT_TRUE(Play(pilot, [&] { return InVenue(); }, 120.0)) << Said();
    cart = Named<CartController>(Content::kPushCart);
    ASSERT_TRUE(cart);
    // It has just taken parcels off a shelf, between the shelves' two rows of zones.
    auto betweenTheShelves = [&] {
      const Vector3 at = hero->transform()->position();
      return at.z > 13.3f && at.z < 14.8f && at.x < 5.0f;
    };
    ASSERT_TRUE(Play(pilot, [&] { return CarriedForTheCart() > 0 && PileWithMoney() && betweenTheShelves(); }, 900.0))
        << Said() << pilot.StatusLine();
    EXPECT_FALSE(cart->IsBussy()) << "the autopilot never took the cart";
  }
  Engine::InputInjector(*world).ReleaseJoystick();
  Step(2);
  const Vector3 home = cart->cartDismountSpot->transform()->position();
  EXPECT_LT(Engine::Distance(Flat(cart->transform()->position()), Flat(home)), 0.05f) << "the cart is parked at home";

  // Into the mount area with the parcels; the cart is taken once its wait has passed.
  auto* area = cart->CartMountSpot()->MountInteractableArea();
  ASSERT_TRUE(area);
  std::vector<std::string> journal;
  cart->OnMounted.Add([&](Core::Characters::ICharacter*) { journal.push_back("mounted"); });
  cart->OnDismounted.Add([&](Core::Characters::ICharacter*) { journal.push_back("dismounted"); });
  // Between the shelves' two rows, east past them, down the free side of the hall and into the
  // area from the east: no zone on the way takes the parcels.
  float entered = -1.0f;
  area->OnEnterArea.Add([&](Core::Characters::IInteractableObject* who) {
    if (who == static_cast<Core::Characters::IInteractableObject*>(hero.get()) && entered < 0.0f)
      entered = Engine::Time::time();
  });
  const Vector3 mountAt = Flat(area->transform()->position());
  for (const Vector3& to : {Vector3(6.5f, 0.0f, 13.9f), Vector3(6.5f, 0.0f, 8.0f), Vector3(13.8f, 0.0f, 8.0f),
                            Vector3(13.8f, 0.0f, mountAt.z), mountAt})
    ASSERT_TRUE(WalkTo(*hero, to, 20.0, 0.3f)) << to.x << ", " << to.z;
  const int carried = CarriedForTheCart();
  ASSERT_GT(carried, 0) << "the parcels are still in hand";
  ASSERT_TRUE(RunUntil([&] { return !journal.empty(); }, Content::kPushCartWaitToMount + 1.0));
  ASSERT_GE(entered, 0.0f);
  EXPECT_GE(Engine::Time::time() - entered, Content::kPushCartWaitToMount - 0.05f) << "not before the wait";
  ASSERT_TRUE(RunUntil([&] { return hero->CurrentMoveController() == cart->cartMoveController.get(); }, 2.0))
      << "the joystick drives the cart";
  Advance(1.0);
  EXPECT_EQ(cart->cartItemHolder->ItemCount(), carried) << "the parcels moved into the cart";
  EXPECT_TRUE(hero->ItemsHolder()->Items().empty());
  EXPECT_TRUE(DropVehicleUIProvider::IsShown()) << "standing, the leave button shows";

  // Driven onto the pile, the cart picks up its money at the rider's multiplier; the leave button
  // hides while the cart moves.
  auto pile = PileWithMoney();
  ASSERT_TRUE(pile) << "the money still lies there";
  Core::Characters::IGlobalIncomeMultiplierStatValue* stat = nullptr;
  ASSERT_TRUE(hero->TryGetStats(stat));
  const double multiplier = stat->GlobalIncomeMultiplier();
  struct Pickup {
    uint64_t value;
    uint64_t amount;
  };
  std::vector<Pickup> picked;
  cart->OnResourceCollected.Add([&](auto*, Core::Income::ResourceItem* bill, auto, uint64_t amount, const std::string&) {
    picked.push_back({bill ? bill->value : 0, amount});
  });
  uint64_t credited = 0;
  // An interstitial's countdown on the way pays its own reward, which is not the cart's.
  money->OnCurrencyValueAdded.Add([&](auto, uint64_t amount, const std::string& place) {
    if (place != ::InterstitialTimerUI::kIncomePlace) credited += amount;
  });
  bool hiddenWhileMoving = true;
  bool movedFast = false;
  {
    Engine::InputInjector stick(*world);
    ASSERT_TRUE(RunUntil(
        [&] {
          // A full-screen advert that comes up on the way takes the stick: closed as a player would.
          if (const auto close = Engine::Devices::AdMediation::CloseButton()) stick.Tap(close->center());
          if (cart->IsMoving()) {
            movedFast = true;
            // The button follows the cart at the end of each frame: one frame late at the most.
            if (cart->cartMoveController->GetRelativeSpeed() > 0.2f && DropVehicleUIProvider::IsShown())
              hiddenWhileMoving = false;
          }
          if (!picked.empty()) return true;
          stick.SetJoystick(TestSupport::StickToward(Engine::Normalized(Flat(pile->transform()->position() - cart->transform()->position()))));
          return false;
        },
        30.0))
        << "the cart reaches the pile";
    Advance(1.0);
    stick.ReleaseJoystick();
  }
  EXPECT_TRUE(movedFast);
  EXPECT_TRUE(hiddenWhileMoving) << "no leave button while the cart moves";
  uint64_t total = 0;
  for (const auto& p : picked) {
    EXPECT_EQ(p.amount, static_cast<uint64_t>(std::floor(static_cast<double>(p.value) * multiplier)));
    total += p.amount;
  }
  EXPECT_EQ(credited, total) << "what the cart picked up is credited";

  // Once the cart stands, the leave button shows; a tap lets the player off and the cart goes home.
  // The player taps it once it has risen into place: before that it takes no press.
  ASSERT_TRUE(RunUntil([&] {
    auto* leave = DropVehicleUIProvider::Instance->spawnedDropVehicleUI.get();
    return leave && leave->isShowed;
  }, 5.0));
  Tap(DropVehicleUIProvider::Instance->spawnedDropVehicleUI->dropButton.get());
  ASSERT_TRUE(RunUntil([&] { return journal.size() >= 2; }, 5.0)) << "the cart goes home";
  EXPECT_EQ(journal, (std::vector<std::string>{"mounted", "dismounted"}));
  EXPECT_FALSE(DropVehicleUIProvider::IsShown());
  EXPECT_LT(Engine::Distance(Flat(cart->transform()->position()), Flat(home)), 0.05f);
  EXPECT_EQ(cart->cartItemHolder->ItemCount(), carried) << "the parcels stay in the cart";
  EXPECT_FALSE(hero->IsOnVehicle());
  EXPECT_EQ(hero->CurrentMoveController(), hero->DefaultMoveController()) << "the player walks again";
  const Vector3 off = Flat(hero->transform()->position());
  EXPECT_TRUE(WalkTo(*hero, off + Vector3(0.0f, 0.0f, -2.0f), 10.0)) << "from " << off.x << ", " << off.z;
}

}  // namespace
}  // namespace PlayTest
