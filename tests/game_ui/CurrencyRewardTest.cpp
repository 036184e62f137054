/*
 * Plays the two icon effects on the test world's clock and checks when icons appear, where they
 * move and when they count as collected. EffectRig wires an effect to plain objects and notes the
 * time of each OnItemCollected; a test calls PlayAnimation, advances the clock to chosen moments
 * and looks at the backdrop, picture and icons. Both effects must return their icons to the same
 * rest state, whether the run ends or is cut short. The last two tests press the counter's button
 * and record which currency the shop is asked to scroll to.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/devices/Haptics.h"
#include "engine/ui/Effects.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game/Core/IAP/IAPProvider.h"
#include "game/Core/UI/CurrencyReward/CurrencySpreadAnimation.h"
#include "game/Core/UI/CurrencyReward/CurrencySpreadAnimator.h"
#include "game/Core/UI/CurrencyReward/FollowShopCurrencyBarButton.h"
#include "game/Core/UI/Shop/ShopUIProvider.h"
#include "test_support/WorldFixture.h"

namespace {

using Engine::GameObject;
using Infrastructure::Currencies::CurrencyType;

// An effect object with a backdrop, the bought item's picture with its dissolve, three icons at
// their rest positions under the effect, and a target point off to the side.
template <typename Effect>
struct EffectRig {
  Engine::Ptr<Effect> effect;
  Engine::Ptr<Engine::Transform> target;
  std::vector<double> collectedAt;

  // The root is inactive while its fields are filled and is switched on afterwards, so the effect
  // first becomes active with its backdrop, picture and icons in place.
  EffectRig() {
    auto root = GameObject::Create("Effect");
    root->SetActive(false);
    effect = root->AddComponent<Effect>();
    auto backdrop = Child(root, "Backdrop");
    effect->background = backdrop->template AddComponent<Engine::UI::Image>();
    auto picture = Child(root, "Item");
    effect->shopItem = picture->template AddComponent<Engine::UI::Image>();
    effect->dissolveEffect = picture->template AddComponent<Engine::UI::UIDissolve>();
    for (int i = 0; i < 3; ++i) effect->items.push_back(Child(root, "Icon")->transform());
    target = GameObject::Create("Counter")->transform();
    target->SetPosition(Engine::Vector3(500.0f, 300.0f, 0.0f));
    root->SetActive(true);
    // The handler captures the rig's address, so a rig must stay where it was built, as the tests'
    // local variables do.
    effect->OnItemCollected.Add([this] { collectedAt.push_back(Engine::Time::timeAsDouble()); });
  }
  // A child starts inactive and with no offset from its parent. For the icons this is the rest
  // state that ExpectIconsAtRest compares against.
  static Engine::Ptr<GameObject> Child(const Engine::Ptr<GameObject>& parent, const char* name) {
    auto child = GameObject::Create(name);
    child->transform()->SetParent(parent->transform(), false);
    child->SetActive(false);
    return child;
  }
  bool BackdropShown() const { return effect->background->gameObject()->activeSelf(); }
  bool PictureShown() const { return effect->shopItem->gameObject()->activeSelf(); }
  // Rest means inactive, full scale and no offset from the parent. An icon left shrunk or out of
  // place would start the next run from there.
  void ExpectIconsAtRest() const {
    for (const auto& icon : effect->items) {
      EXPECT_FALSE(icon->gameObject()->activeSelf());
      EXPECT_FLOAT_EQ(icon->localScale().x, 1.0f);
      EXPECT_FLOAT_EQ(Engine::Distance(icon->localPosition(), Engine::Vector3(0.0f)), 0.0f);
    }
  }
};

using CurrencyRewardTest = TestSupport::WorldTest;

TEST_F(CurrencyRewardTest, TheShopsIconsFlyToTheCounterOneCollectionEachNoSoonerThanTheDelaysAndComeBackToRest) {
  EffectRig<CurrencySpreadAnimator> rig;
  rig.effect->targetPoint = rig.target;
  auto content = GameObject::Create("ShopContent");
  rig.effect->shopContent = content->transform();
  const double start = Engine::Time::timeAsDouble();
  rig.effect->PlayAnimation(nullptr);

  EXPECT_TRUE(rig.BackdropShown());
  EXPECT_TRUE(rig.effect->background->raycastTarget()) << "the backdrop catches taps while it is up";
  EXPECT_FLOAT_EQ(rig.effect->background->color().a, 0.9f);
  EXPECT_TRUE(rig.PictureShown());

  // The checks follow one timeline: at 0.4 s the backdrop fade and the dissolve have begun, at 0.7
  // s the icons are out, at 0.9 s the dissolve that ended at 0.8 s has hidden the picture, and at
  // 2.9 s the whole run is over.
  Advance(0.4);
  EXPECT_FALSE(rig.effect->background->raycastTarget()) << "it lets go of taps when it starts fading";
  EXPECT_GT(rig.effect->dissolveEffect->effectFactor(), 0.0f);
  Advance(0.3);  // past the spread: every icon is out, flying towards the counter
  for (const auto& icon : rig.effect->items) EXPECT_TRUE(icon->gameObject()->activeSelf());
  Advance(0.2);  // 0.3 s + the 0.5 s dissolve
  EXPECT_FALSE(rig.PictureShown());
  Advance(2.0);
  EXPECT_FALSE(rig.BackdropShown()) << "gone after its 0.7 s fade";

  ASSERT_EQ(rig.collectedAt.size(), 3u);
  // The parts add up to 1.3 s, the earliest moment an icon may be collected; 1e-4 allows for
  // rounding. Times are appended as they happen, so checking the first one covers all three.
  EXPECT_GE(rig.collectedAt.front() - start, 0.3 + 0.3 + 0.1 + 0.6 - 1e-4);
  rig.ExpectIconsAtRest();
}

TEST_F(CurrencyRewardTest, TheGemOffersIconsShrinkWhereTheSpreadPutThemAndCollectOnce) {
  EffectRig<CurrencySpreadAnimation> rig;
  // The pulses are compared with this starting count, so any made before the effect played do not
  // matter.
  const size_t pulsesBefore = world->System<Engine::HapticsService>().Count(Engine::HapticType::LightImpact);
  rig.effect->PlayAnimation(nullptr);
  Advance(1.05);  // the spread (at most 0.4 s from 0.6 s) is over and the shrink runs
  auto& icon = rig.effect->items.front();
  ASSERT_TRUE(icon->gameObject()->activeSelf());
  // The position is copied at 1.05 s and compared at 1.25 s. The scale is already below 1, so the
  // icon is shrinking in between, and a drift towards a target would show as distance.
  const Engine::Vector3 placed = icon->position();
  EXPECT_LT(icon->localScale().x, 1.0f);
  Advance(0.2);  // still before the shortest shrink's end at 1.3 s
  ASSERT_TRUE(icon->gameObject()->activeSelf());
  EXPECT_LT(Engine::Distance(icon->position(), placed), 1e-3f) << "it shrinks in place";
  Advance(2.0);
  EXPECT_EQ(rig.collectedAt.size(), 3u);
  EXPECT_EQ(world->System<Engine::HapticsService>().Count(Engine::HapticType::LightImpact), pulsesBefore + 3)
      << "a tick per icon (no content to punch)";
  rig.ExpectIconsAtRest();
}

TEST_F(CurrencyRewardTest, SwitchingTheEffectOffMidFlightPutsEveryIconBackAndHidesBackdropAndPicture) {
  EffectRig<CurrencySpreadAnimator> rig;
  rig.effect->targetPoint = rig.target;
  rig.effect->PlayAnimation(nullptr);
  // At 0.9 s the icons are in flight and the earliest collection, at 1.3 s, is still to come. The
  // checks after SetActive(false) run without advancing the clock, so the clean-up has to happen
  // during the switch itself.
  Advance(0.9);
  rig.effect->gameObject()->SetActive(false);
  rig.ExpectIconsAtRest();
  EXPECT_FALSE(rig.BackdropShown());
  EXPECT_FALSE(rig.PictureShown());

  // Switching the effect on again must not resume the old run; 3 s is longer than a full run
  // needs.
  rig.effect->gameObject()->SetActive(true);
  Advance(3.0);
  EXPECT_TRUE(rig.collectedAt.empty()) << "the stopped run collects nothing later";
}

TEST_F(CurrencyRewardTest, EmptyIconsCollectNothing) {
  EffectRig<CurrencySpreadAnimation> rig;
  // An empty list is valid input: the run must pass without raising OnItemCollected.
  rig.effect->items.clear();
  rig.effect->PlayAnimation(nullptr);
  Advance(3.0);
  EXPECT_TRUE(rig.collectedAt.empty());
}

// The counter's button asks the shop for its currency's section only while the shop is on remotely.
class FollowShopCurrencyBarButtonTest : public TestSupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    Core::IAP::IAPProvider::Instance = &iap;
    auto go = GameObject::Create("CounterButton");
    go->SetActive(false);
    auto child = GameObject::Create("Button");
    child->transform()->SetParent(go->transform(), false);
    button = child->AddComponent<Engine::UI::Button>();
    follow = go->AddComponent<FollowShopCurrencyBarButton>();
    follow->currencyType = CurrencyType::Gem;
    // OnValidate is called by hand to find the button among the children. The object becomes
    // active after that, with its fields complete.
    follow->OnValidate();
    go->SetActive(true);
    Core::UI::Providers::ShopUIProvider::OnShopCurrencyBarScroll.Add([this](CurrencyType type) { scrolledTo.push_back(type); });
  }
  void TearDown() override {
    // Instance and the scroll event are static, while the provider and the recording list belong
    // to this fixture. Both links are cut here so that a later test cannot reach destroyed
    // members.
    Core::IAP::IAPProvider::Instance = nullptr;
    Core::UI::Providers::ShopUIProvider::OnShopCurrencyBarScroll.Clear();
    WorldTest::TearDown();
  }
  Core::IAP::IAPProvider iap;
  Engine::Ptr<Engine::UI::Button> button;
  Engine::Ptr<FollowShopCurrencyBarButton> follow;
  std::vector<CurrencyType> scrolledTo;
};

TEST_F(FollowShopCurrencyBarButtonTest, ItScrollsTheShopToItsCurrencyOnlyWhileTheShopIsEnabled) {
  EXPECT_EQ(follow->button, button) << "found below it";
  // The flag changes after the button has been wired, so it has to be read at each press and not
  // once at start.
  iap.remoteData.isShopEnabled = false;
  button->Press();
  EXPECT_TRUE(scrolledTo.empty());

  iap.remoteData.isShopEnabled = true;
  button->Press();
  EXPECT_EQ(scrolledTo, std::vector<CurrencyType>{CurrencyType::Gem});
}

TEST_F(FollowShopCurrencyBarButtonTest, DestroyingItLeavesNoHandlerOnTheButton) {
  iap.remoteData.isShopEnabled = true;
  // This destroys the component and leaves the button alive to be pressed. The shop is enabled, so
  // silence can only mean that the handler was removed.
  Engine::Object::Destroy(follow.get());
  Advance(0.1);
  button->Press();
  EXPECT_TRUE(scrolledTo.empty());
}

}  // namespace
