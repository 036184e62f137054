// The short-lived overlays as a player meets them in the real game: the intro's black cover, city
// title and drag hint, the money label over the hero after a burst of pickups, the wardrobe window through the popup chain, and the leave button of
// the post office's push cart.
#include <algorithm>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "VenueFixture.h"
#include "app/autopilot/Autopilot.h"
#include "content/ContentAssets.h"
#include "content/PostOffice.h"
#include "content/PushCart.h"
#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "game/Core/Income/IncomeHolder.h"
#include "game/Core/Income/IncomeSlot.h"
#include "game/Core/Income/ResourceItem.h"
#include "game/Core/TrafficSystem/Cart/CartController.h"
#include "game/Core/TrafficSystem/Cart/CartMountSpot.h"
#include "game/Core/TrafficSystem/Cart/CartMoveController.h"
#include "game/Core/UI/DropVehicle/DropVehicleUI.h"
#include "game/Core/UI/DropVehicle/DropVehicleUIProvider.h"
#include "game/Core/UI/InterstitialTimerUI.h"
#include "game/Core/UI/MoneyCounter/MoneyCounterUI.h"
#include "game/Core/UI/UIProvider/MoneyCounterUIProvider.h"
#include "game/Core/UI/UIProvider/UIChainProvider.h"
#include "game/Core/UI/UIProvider/Wardrobe_UIProvider.h"
#include "game/Core/UI/Wardrobe/Wardrobe_OpenButton.h"
#include "game/Core/UI/Wardrobe/Wardrobe_RenderScene.h"
#include "game/Core/UI/Tutorial/BlackScreenUI.h"
#include "game/Core/UI/Tutorial/CityUI.h"
#include "game/Core/UI/UIProvider/TutorialUIProvider.h"
#include "game/Core/UI/Wardrobe/Wardrobe_UI.h"
#include "game/Extensions/SimpleTypeExtentions.h"
#include "test_support/PlayerStick.h"

namespace PlayTest {
namespace {

using Core::Income::IncomeHolder;
using Core::UI::Providers::DropVehicleUIProvider;
using Core::UI::Providers::MoneyCounterUIProvider;
using Core::UI::Providers::Wardrobe_UIProvider;
using Engine::Vector3;

class UIOverlaysPlayTest : public VenueFixture {
 protected:
  static Vector3 Flat(Vector3 v) {
    v.y = 0.0f;
    return v;
  }
  // The x and y of a screen point.
  static float ScreenDistance(const Vector3& a, const Vector3& b) {
    return Engine::Magnitude(Engine::Vector2(a.x - b.x, a.y - b.y));
  }
  static int Bills(const IncomeHolder& pile) {
    int count = 0;
    for (const auto& slot : pile.slots) count += slot && slot->Item() ? 1 : 0;
    return count;
  }
  // Holds the stick forward for `seconds` and answers how far the hero went.
  float StickWalk(double seconds) {
    const Vector3 before = hero->transform()->position();
    Engine::InputInjector stick(*world);
    stick.SetJoystick(Engine::Vector2(0.0f, 1.0f));
    Advance(seconds);
    stick.ReleaseJoystick();
    return Engine::Magnitude(Flat(hero->transform()->position() - before));
  }
  App::Autopilot::Settings quiet{.statusEvery = 0.0};
};

// A fresh start: the intro opens on the black cover; after the bus the city's title types its
// text, hides itself and is gone; the drag hint stays until the stick is pushed half way.
TEST_F(UIOverlaysPlayTest, TheIntroCoversTheStartTypesTheCityTitleAndTheDragHintWaitsForHalfTheStick) {
  using Core::UI::Providers::TutorialUIProvider;
  waitOutArrival = false;
  bool covered = false;
  BootTo(LocationKey::CT_City, [&] {
    auto* tutorial = TutorialUIProvider::Instance;
    if (tutorial && tutorial->spawnedBlackScreenUI && tutorial->spawnedBlackScreenUI->content &&
        tutorial->spawnedBlackScreenUI->content->gameObject()->activeSelf())
      covered = true;
  });
  ASSERT_FALSE(HasFatalFailure());
  auto& tutorial = *TutorialUIProvider::Instance;
  ASSERT_TRUE(RunUntil([&] { return tutorial.spawnedCityUI && tutorial.spawnedCityUI->IsShowed(); }, 40.0)) << "the title after the bus";
  EXPECT_TRUE(covered) << "the start was covered";
  ASSERT_TRUE(tutorial.spawnedCityUI->text);
  const std::string typing = tutorial.spawnedCityUI->text->text();
  ASSERT_TRUE(RunUntil([&] { return !tutorial.spawnedCityUI || !tutorial.spawnedCityUI->IsShowed(); }, 5.0));
  EXPECT_TRUE(typing.empty()) << "typed in from nothing";
  ASSERT_TRUE(RunUntil([&] { return !tutorial.spawnedCityUI; }, 2.0)) << "the title goes by itself";

  auto hero = Service::Get<Svc::GameFactory>()->Player();
  ASSERT_TRUE(RunUntil([&] { return hero->IsWork() && tutorial.spawnedDragToMoveTutorialUI; }, 10.0)) << "the hint with control";
  Engine::InputInjector stick(*world);
  stick.SetJoystick(Engine::Vector2(0.0f, 0.4f));
  Advance(1.0);
  EXPECT_TRUE(tutorial.spawnedDragToMoveTutorialUI) << "under half the stick it stays";
  stick.SetJoystick(Engine::Vector2(0.0f, 0.6f));
  EXPECT_TRUE(RunUntil([&] { return !tutorial.spawnedDragToMoveTutorialUI; }, 3.0)) << "half the stick and it goes";
  stick.ReleaseJoystick();
}

TEST_F(UIOverlaysPlayTest, BillsPickedUpInARowShowOneLabelOverTheHeroASecondAfterTheLastThatScalesOutLater) {
  BootToCityAsPlayer();
  ASSERT_FALSE(HasFatalFailure());
  // The autopilot plays until a pile holds at least three bills; then the player walks over it,
  // bill after bill, until none lies there. A pile the hero cannot come up to (a table between), or
  // whose bills lie too far apart to be taken in one go, is left, and the autopilot plays on to the next.
  Engine::Ptr<IncomeHolder> pile;
  std::vector<const IncomeHolder*> outOfReach;
  App::Autopilot pilot(*world, quiet);
  pilot.print = [this](const std::string& line) { said.push_back(line); };
  auto* provider = MoneyCounterUIProvider::Instance;
  ASSERT_TRUE(provider);
  struct Pickup {
    double at;
    uint64_t value;
  };
  std::vector<Pickup> picked;
  auto sub = hero->OnResourceCollected.Add([&](auto*, auto*, Infrastructure::Currencies::CurrencyType type, uint64_t value,
                                              const std::string&) {
    if (type == Infrastructure::Currencies::CurrencyType::BlueMoney) picked.push_back({Engine::Time::time(), value});
  });
  for (int tries = 0; !pile && tries < 5; ++tries) {
    ASSERT_TRUE(Play(
        pilot,
        [&] {
          for (const auto& holder : Engine::FindObjectsOfType<IncomeHolder>())
            if (holder->gameObject()->activeInHierarchy() && Bills(*holder) >= 3 &&
                std::find(outOfReach.begin(), outOfReach.end(), holder.get()) == outOfReach.end() &&
                Engine::Distance(Flat(holder->transform()->position()), Flat(hero->transform()->position())) > 3.0f)
              pile = holder;
          return static_cast<bool>(pile);
        },
        900.0))
        << Said() << pilot.StatusLine();
    Engine::InputInjector(*world).ReleaseJoystick();
    ASSERT_TRUE(RunUntil([&] { return !provider->spawnedMoneyCounterUI; }, 10.0)) << "an earlier label has gone";
    // Only the bills of this pile's walk count.
    picked.clear();
    bool oneGo = true;
    for (int walks = 0; Bills(*pile) > 0 && walks < 20; ++walks) {
      Vector3 next;
      for (const auto& slot : pile->slots)
        if (slot && slot->Item()) next = slot->Item()->transform()->position();
      if (!WalkTo(*hero, next, 10.0, 0.2f)) {
        ASSERT_TRUE(picked.empty()) << "a walk over the pile stalls after its first bill";
        oneGo = false;
        break;
      }
    }
    // Bills lying apart, taken in two goes, make two labels: the next pile is tried.
    for (size_t i = 1; oneGo && i < picked.size(); ++i) oneGo = picked[i].at - picked[i - 1].at < 1.0;
    if (!oneGo) {
      outOfReach.push_back(pile.get());
      pile = nullptr;
    }
  }
  ASSERT_TRUE(pile) << "a pile the hero can come up to";
  ASSERT_EQ(Bills(*pile), 0) << "the hero takes the pile's bills";
  // The label comes a second after the last bill.
  ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(provider->spawnedMoneyCounterUI); }, 3.0));
  const double shownAt = Engine::Time::time();
  hero->OnResourceCollected.Remove(sub);
  ASSERT_GE(picked.size(), 3u) << "three bills in a row";
  uint64_t total = 0;
  for (size_t i = 0; i < picked.size(); ++i) {
    total += picked[i].value;
    if (i > 0) {
      EXPECT_LT(picked[i].at - picked[i - 1].at, 1.0) << "one burst";
    }
  }
  EXPECT_NEAR(shownAt - picked.back().at, 1.0, 0.05);
  auto label = provider->spawnedMoneyCounterUI;
  EXPECT_EQ(label->counter->text(), SimpleTypeExtentions::FormatToBigNumber(total));
  EXPECT_EQ(label->multiplierText->transform()->localScale(), Vector3(0.0f)) << "the default multiplier is not shown";
  // Over the hero, where the main camera sees its head.
  Step();
  const Vector3 over = Engine::Camera::main()->WorldToScreenPoint(hero->transform()->position() + label->offset);
  EXPECT_LT(ScreenDistance(label->content->position(), over), 1.0f);

  // The scale-in, then 1.5 s after it the scale-out, and the label is gone.
  const Vector3 shown = label->showScalePreset.scale;
  const double scaledInAt = shownAt + label->showScalePreset.duration;
  Advance(scaledInAt + 0.05 - Engine::Time::time());
  EXPECT_EQ(label->content->localScale(), shown);
  ASSERT_TRUE(RunUntil([&] { return !label || label->content->localScale() != shown; }, 3.0));
  EXPECT_NEAR(Engine::Time::time() - scaledInAt, 1.5, 0.05);
  ASSERT_TRUE(RunUntil([&] { return !label; }, 2.0)) << "destroyed after it scaled out";
  EXPECT_FALSE(provider->spawnedMoneyCounterUI);
}

TEST_F(UIOverlaysPlayTest, TheWardrobeOpensThroughTheChainWithTheStickOffAndItsCloseGivesTheStickBackAtOnce) {
  store->SetString("PlayerOwnedSkins", R"({"items":["default_gd_skin","sport_gd_skin"],"uniqueID":"PlayerOwnedSkins"})");
  BootToCityAsPlayer();
  ASSERT_FALSE(HasFatalFailure());
  auto* provider = Wardrobe_UIProvider::Instance;
  ASSERT_TRUE(provider && Wardrobe_UIProvider::IsOpenButtonShown()) << "a second skin brings the button";

  Tap(provider->spawnedWardrobe_OpenButton->button.get());
  auto window = provider->spawnedWardrobe_UI;
  auto preview = provider->spawnedWardrobe_RenderScene;
  ASSERT_TRUE(window && preview);
  auto& chain = Content::ContentAssets::Current().Get<Core::UI::Providers::UIChainProvider>("UIChainProvider");
  ASSERT_TRUE(chain.curActionData);
  EXPECT_EQ(chain.curActionData->chainUI, &provider->wardrobe_UIPrefab) << "the chain's current entry";
  ASSERT_TRUE(RunUntil([&] { return window->isDisplayed && window->content->alpha() >= 1.0f; }, 1.0));
  EXPECT_TRUE(preview->IsShown());
  EXPECT_LT(StickWalk(1.0), 0.01f) << "the stick moves nothing while it shows";

  Tap(window->closeButton.get());
  ASSERT_TRUE(window) << "still fading out";
  EXPECT_GT(StickWalk(0.2), 0.1f) << "the stick works again at once";
  ASSERT_TRUE(window) << "still fading out";
  ASSERT_TRUE(RunUntil([&] { return !window && !preview; }, 2.0)) << "screen and preview go after the fade";
  EXPECT_FALSE(provider->spawnedWardrobe_UI);
  EXPECT_TRUE(Wardrobe_UIProvider::IsOpenButtonShown());
}

TEST_F(UIOverlaysPlayTest, TheLeaveButtonShowsAtThePushCartWhenItStandsAndItsTapLetsThePlayerOff) {
  WriteVenueBought(LocationKey::PO_Post_Office, "CT_building_PO", Content::PostOfficeOpeningCost());
  BootToCityAsPlayer();
  ASSERT_FALSE(HasFatalFailure());
  {
    App::Autopilot pilot(*world, quiet);
    pilot.print = [this](const std::string& line) { said.push_back(line); };
    ASSERT_TRUE(Play(pilot, [&] { return InVenue(); }, 120.0)) << Said();
  }
  Engine::InputInjector(*world).ReleaseJoystick();
  auto cart = Named<Core::TrafficSystem::CartController>(Content::kPushCart);
  ASSERT_TRUE(cart);
  auto* area = cart->CartMountSpot()->MountInteractableArea();
  ASSERT_TRUE(area);
  ASSERT_TRUE(WalkTo(*hero, Flat(area->transform()->position()), 30.0, 0.3f));
  ASSERT_TRUE(RunUntil([&] { return hero->CurrentMoveController() == cart->cartMoveController.get(); },
                       Content::kPushCartWaitToMount + 3.0))
      << "the player takes the cart";

  // A short push and the cart rolls to a stop: the button shows at the cart.
  {
    Engine::InputInjector stick(*world);
    stick.SetJoystick(Engine::Vector2(0.0f, 1.0f));
    Advance(0.6);
    stick.ReleaseJoystick();
  }
  ASSERT_TRUE(RunUntil([&] { return !cart->IsMoving() && DropVehicleUIProvider::IsShown(); }, 5.0));
  Advance(0.6);
  auto button = DropVehicleUIProvider::Instance->spawnedDropVehicleUI;
  ASSERT_TRUE(button);
  const Vector3 at = Engine::Camera::main()->WorldToScreenPoint(cart->dropUIPosition->position());
  EXPECT_LT(ScreenDistance(button->dropButtonParrent->position(), at), 1.0f) << "over the cart";

  Tap(button->dropButton.get());
  ASSERT_TRUE(RunUntil([&] { return hero->CurrentMoveController() == hero->DefaultMoveController(); }, 5.0))
      << "the player is off the cart";
  EXPECT_FALSE(DropVehicleUIProvider::IsShown());
  Step();
  EXPECT_FALSE(button) << "the button is removed";
}

}  // namespace
}  // namespace PlayTest
