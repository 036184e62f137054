/*
 * Plays the level-up choice window from opening to destruction on a clock that the tests move by
 * hand. SetUp describes the window in code as a template, gives the controller one line of three
 * bonuses on one stat, and listens for the hide and interstitial events. A test then shows the
 * window, presses a card or the tap catcher, advances time and reads positions, scales, texts, the
 * stat and the save. Timing checks sample just before and just after a step should change, so the
 * lengths in Advance calls belong to the durations they probe.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "StatsFixture.h"
#include "engine/core/Template.h"
#include "engine/ui/Factory.h"
#include "game/Core/StatsSystem/LevelModifiers/LevelModifiersController.h"
#include "game/Core/UI/Businesses/LevelUpsUIProvider.h"
#include "game/Core/UI/LevelUp/LevelUpModifierUI.h"
#include "game/Core/UI/LevelUp/LevelUpSelectAnimation.h"
#include "game/Core/UI/LevelUp/Particles_LevelUpSelectBarAnimation.h"
#include "game/Core/UI/LevelUp/RVLevelUpSelectBar.h"
#include "game/Core/UI/UIProvider/UIChainProvider.h"
#include "game/Infrastructure/Services/AdsProvider.h"

namespace GameStatsTests {
namespace {

using Core::StatsSystem::LevelModifiers::LevelModifierBase;
using Core::StatsSystem::LevelModifiers::LevelModifiersController;
using Core::StatsSystem::Stats::OwnerType;
using Core::StatsSystem::Stats::StatsType;
using Core::StatsSystem::Stats::StatValueType;
using Core::UI::LevelUpModifierUI;
using Core::UI::LevelUpSelectAnimation;
using Core::UI::LevelUpSelectBar;
using Core::UI::Providers::LevelUpsUIProvider;

// A collect animation of A = 2 s that starts the rise after W = 0.3 s and ends it E = 0.2 s early.
constexpr float kA = 2.0f, kW = 0.3f, kE = 0.2f;

// Builds either card type, plain or rewarded, with the same children. The collect animation sits
// on the card's root, while the text and the button hang under Content, the part whose scale the
// reveal changes.
template <class Card>
Engine::Ptr<Card> MakeCard(const char* name, Engine::Transform* parent) {
  auto root = Engine::UI::CreateUIObject(name, parent);
  auto card = root->AddComponent<Card>();
  auto content = Engine::UI::CreateUIObject("Content", root->transform());
  card->content = content->AddComponent<Engine::UI::CanvasGroup>();
  card->modifierText = Engine::UI::CreateUIObject("Text", content->transform())->AddComponent<Engine::UI::Text>();
  card->getButton = Engine::UI::CreateUIObject("Take", content->transform())->AddComponent<Engine::UI::Button>();
  auto collect = root->AddComponent<Core::UI::Particles_LevelUpSelectBarAnimation>();
  // With these values the rise lasts 2.0 - 0.2 - 0.3 = 1.5 s, so waiting and rising together take
  // 1.8 s.
  collect->particleAnimationTime = kA;
  collect->waitAfterStartOtherAnimation = kW;
  collect->moveParticleEndOffset = kE;
  // Both stat types point at one component, so a card plays the same animation with the same
  // timing for either key.
  card->animations[StatsType::None] = Engine::Ptr<Core::UI::LevelUpSelectBarAnimationBase>(collect.get());
  card->animations[StatsType::AssistantMoveSpeed] = card->animations[StatsType::None];
  return card;
}

// The choice window as a template lays it out: markers at x -300 and 300, two plain cards and the
// rewarded one, two assistant pictures and the tap catcher; one line of bonuses on one stat: first
// +1, second +10, rewarded +100.
class LevelUpModifierUITest : public StatsTest {
 protected:
  // The base set-up must come first: it creates the service locator that the controller registers
  // with below, and it resets the Orvanta state that the config flag is then written to.
  void SetUp() override {
    StatsTest::SetUp();
    Infrastructure::Services::AdsProvider::ResetForNewRun();
    Orvanta::remoteConfig().IsLevelUpModifiersEnabled = true;
    // The builder captures nothing, so every reference between the parts has to be wired through
    // the root it receives.
    provider.levelUpModifierUIPrefab = Engine::UI::UITemplate("level_up_choices", [](Engine::GameObject& root) {
      auto window = root.AddComponent<LevelUpModifierUI>();
      auto animation = root.AddComponent<LevelUpSelectAnimation>();
      window->content = Engine::UI::CreateUIObject("Content", root.transform())->AddComponent<Engine::UI::CanvasGroup>();
      auto panel = window->content->transform();
      window->levelText = Engine::UI::CreateUIObject("Level", panel)->AddComponent<Engine::UI::Text>();
      auto left = Engine::UI::CreateUIObject("Left", panel), right = Engine::UI::CreateUIObject("Right", panel);
      // The height 20 and depth 5 are deliberately not zero: they let the placement test tell a
      // card that takes a marker's own place from one that is placed between the two.
      left->transform()->SetLocalPosition({-300.0f, 20.0f, 5.0f});
      right->transform()->SetLocalPosition({300.0f, 20.0f, 5.0f});
      animation->leftBarExtremePoint = left->transform();
      animation->rightBarExtremePoint = right->transform();
      window->modifierSelectBars = {MakeCard<LevelUpSelectBar>("Card_1", panel), MakeCard<LevelUpSelectBar>("Card_2", panel)};
      // The list holds plain card pointers, so the rewarded card is converted to its base type.
      // Pushed last, it is index 2 and gets the +100 bonus.
      window->modifierSelectBars.push_back(Engine::Ptr<LevelUpSelectBar>(MakeCard<Core::UI::RVLevelUpSelectBar>("Card_RV", panel).get()));
      animation->selectedModifierAnimationText = Engine::UI::CreateUIObject("Readout", panel)->AddComponent<Engine::UI::Text>();
      for (const char* name : {"Assistant_1", "Assistant_2"})
        animation->assistantImages.push_back(Engine::UI::CreateUIObject(name, panel)->AddComponent<Engine::UI::Image>());
      animation->skipClickCather = Engine::UI::CreateUIObject("Skip", root.transform())->AddComponent<Engine::UI::Button>();
    });
    provider.ManualAwake();
    chain.allUIChainProviders_Editor = {&provider};
    chain.ManualAwake();
    // A default of 0 makes the stat's value equal to the sum of the bonuses taken, and the limit
    // of 1000 keeps even +100 clear of the clamp. The stat must exist before the Bonus calls,
    // which store a pointer to it.
    stat = MakeStat(0, 0, 1000, "player_MoveSpeedStat");
    controller.uniqueID = "level_modifiers";
    controller.levelModifiersData.push_back({Bonus("Faster", 1), Bonus("Stronger", 10), Bonus("Richer", 100)});
    Infrastructure::Services::Service::Register(&controller);
    controller.LoadSave();
    // The event is static and outlives the fixture, while the handler captures this; TearDown has
    // to remove it, or a later hide would call into a destroyed object.
    hides = LevelUpsUIProvider::OnLevelUpModifierUI_Hide.Add([this] { ++hidden; });
    interstitials = Infrastructure::Services::AdsProvider::OnInterstitialStart.Add([this] { ++interstitialsShown; });
  }
  void TearDown() override {
    LevelUpsUIProvider::OnLevelUpModifierUI_Hide.Remove(hides);
    Infrastructure::Services::AdsProvider::OnInterstitialStart.Remove(interstitials);
    StatsTest::TearDown();
  }
  // Makes a bonus that adds a flat value to the shared stat. The bonuses list owns it, and since
  // the list holds unique_ptrs, the returned pointer stays valid as the list grows.
  LevelModifierBase* Bonus(const std::string& name, float value) {
    auto bonus = std::make_unique<LevelModifierBase>();
    bonus->SetName(name);
    bonus->description = name + " bonus";
    bonus->modifierToAdd = MakeModifier(name, value);
    bonus->addToStat = Engine::Ptr<StatBase>(stat);
    bonuses.push_back(std::move(bonus));
    return bonuses.back().get();
  }
  // Null before the first show and again once the window is destroyed. Animation and Card go
  // through it unchecked, so they may be used only while a window exists.
  LevelUpModifierUI* Window() const { return provider.spawnedLevelUpModifierUI.get(); }
  LevelUpSelectAnimation* Animation() const { return Window()->SelectAnimation(); }
  LevelUpSelectBar* Card(size_t i) const { return Window()->ModifierSelectBars()[i].get(); }
  // Reads the scale of Content, which the reveal and the gather drive between 0 and 1. The
  // centring step grows the card's root instead, so tests of that step read the card's own
  // transform.
  static float Scale(const LevelUpSelectBar& card) { return card.content->transform()->localScale().x; }
  // Shows the window for the first level and waits for the reveal to end.
  void Open() {
    controller.ShowLevelUpUI(1);
    ASSERT_NE(Window(), nullptr);
    // The third card starts at 0.4 + 2 * 0.3 = 1.0 s, which leaves it half a second to finish
    // appearing.
    Advance(1.5);
  }

  StatBase* stat = nullptr;
  // Before the controller, which lets go of them when it goes.
  std::vector<std::unique_ptr<LevelModifierBase>> bonuses;
  LevelUpsUIProvider provider;
  Core::UI::Providers::UIChainProvider chain;
  LevelModifiersController controller;
  Engine::SubscriptionId hides = 0, interstitials = 0;
  int hidden = 0, interstitialsShown = 0;
};

TEST_F(LevelUpModifierUITest, CardsSitBetweenTheMarkersByTheirCount) {
  const struct {
    size_t count;
    std::vector<float> xs;
  } cases[] = {{1, {0.0f}}, {2, {-192.0f, 192.0f}}, {3, {-300.0f, 0.0f, 300.0f}}};
  for (const auto& c : cases) {
    std::vector<LevelModifierBase*> offered;
    for (size_t i = 0; i < c.count; ++i) offered.push_back(bonuses[i].get());
    offered.push_back(nullptr);  // missing entries are dropped
    // Goes to the provider directly, past the controller, so that each case can offer a list of
    // its own length.
    LevelUpsUIProvider::Init(2, offered);
    ASSERT_EQ(Window()->LevelModifiers().size(), c.count);
    for (size_t k = 0; k < c.count; ++k) {
      const Engine::Vector3 at = Card(k)->transform()->localPosition();
      EXPECT_NEAR(at.x, c.xs[k], 1e-3f) << c.count << " cards, card " << k;
      EXPECT_NEAR(at.y, 20.0f, 1e-3f);
      EXPECT_FLOAT_EQ(at.z, c.count == 3 && k != 1 ? 5.0f : 0.0f) << "the outer of three take the markers' own places";
      EXPECT_TRUE(Card(k)->gameObject()->activeSelf());
    }
    for (size_t k = c.count; k < 3; ++k) EXPECT_FALSE(Card(k)->gameObject()->activeSelf()) << "unused cards stay off";
  }
}

TEST_F(LevelUpModifierUITest, CardsAppearInBindingOrderFromPointFourSecondsThreeTenthsApart) {
  controller.ShowLevelUpUI(1);
  ASSERT_NE(Window(), nullptr);
  EXPECT_EQ(Window()->levelText->text(), "1");
  // Card k starts at 0.4 + 0.3 * k, that is at 0.4, 0.7 and 1.0 s. The samples at 0.38, 0.48 and
  // 0.78 s fall close around the first two starts, and the last, at 1.78 s, comes after all three
  // have finished.
  Advance(0.38);
  EXPECT_FLOAT_EQ(Scale(*Card(0)), 0.0f);
  Advance(0.1);  // 0.48
  EXPECT_GT(Scale(*Card(0)), 0.0f) << "the first card is on its way";
  EXPECT_FLOAT_EQ(Scale(*Card(1)), 0.0f);
  Advance(0.3);  // 0.78
  EXPECT_GT(Scale(*Card(1)), 0.0f);
  EXPECT_FLOAT_EQ(Scale(*Card(2)), 0.0f);
  Advance(1.0);
  for (size_t k = 0; k < 3; ++k) {
    EXPECT_FLOAT_EQ(Scale(*Card(k)), 1.0f) << k;
    EXPECT_EQ(Card(k)->content->transform()->localEulerAngles(), Engine::Vector3(0.0f)) << "upright whatever its tilt";
  }
}

TEST_F(LevelUpModifierUITest, ReadoutsCountPercentAndValueStats) {
  // Only percent gets an explicit type; value keeps the default one, which must give the form with
  // a plus sign and no decimals.
  StatBase percent, value;
  percent.statValueType = StatValueType::Percent;
  EXPECT_EQ(LevelUpSelectAnimation::Readout(percent, 0.15f * 100.0f), "15.0%");
  EXPECT_EQ(LevelUpSelectAnimation::Readout(percent, 20.0f), "20.0%");
  EXPECT_EQ(LevelUpSelectAnimation::Readout(value, 3.0f), "+3");
  EXPECT_EQ(LevelUpSelectAnimation::Readout(value, 4.0f), "+4");
}

TEST_F(LevelUpModifierUITest, TakingACardAppliesAtOnceThenTheSequenceRunsItsLengthHidesAndOffersTheInterstitial) {
  Open();
  Card(1)->getButton->Press();
  EXPECT_FLOAT_EQ(stat->StatValue(), 10) << "applied before any animation";
  ASSERT_NE(Window()->SelectedStatCopy(), nullptr);
  EXPECT_FLOAT_EQ(Window()->SelectedStatCopy()->StatValue(), 0) << "the snapshot holds the value before the pick";
  Card(0)->getButton->Press();
  EXPECT_FLOAT_EQ(stat->StatValue(), 10) << "one card per level";
  EXPECT_TRUE(Animation()->skipClickCather->gameObject()->activeSelf());

  // Gather 0.8, centre 0.5, rise W + D = A - E = 1.8, settle 1.0, hold 1.0: 5.1 s before the hide.
  Advance(5.0);
  EXPECT_TRUE(LevelUpsUIProvider::IsChoiceWindowShowed()) << "still holding";
  EXPECT_EQ(Animation()->selectedModifierAnimationText->text(), "+10") << "counted up to the new value";
  EXPECT_FLOAT_EQ(Scale(*Card(0)), 0.0f) << "the others were gathered away";
  EXPECT_FLOAT_EQ(Scale(*Card(2)), 0.0f);
  Advance(0.3);  // each step hands over to the next within a frame
  // The provider stops reporting the window as soon as the hide starts, although the object lives
  // on until the hide time has passed.
  EXPECT_FALSE(LevelUpsUIProvider::IsChoiceWindowShowed()) << "hiding";
  Advance(LevelUpModifierUI::kHideTime + 0.1);
  EXPECT_EQ(Window(), nullptr) << "destroyed after its hide";
  EXPECT_EQ(hidden, 1);
  // Both numbers count from zero: level 1 is saved as 0, and the second card as 1.
  EXPECT_EQ(Saved("level_modifiers"), R"({"selectedModifiers":[{"level":0,"selectedModifier":1}]})");
  EXPECT_EQ(interstitialsShown, 0) << "offline no interstitial is ready to show";
}

TEST_F(LevelUpModifierUITest, ATapSpeedsUpOnlyTheStepsRunningThen) {
  Open();
  Card(0)->getButton->Press();
  Advance(0.1);
  Animation()->skipClickCather->Press();  // during the gather
  // The rest of the gather runs three times faster: 0.1 + 0.4 / 3 + 0.3 / 3 instead of 0.8.
  Advance(0.25);
  const float centreStart = Card(0)->transform()->localScale().x;
  EXPECT_LT(centreStart, 1.01f) << "the centring step has just started";
  // Centring takes 0.5 s and has now run for about 0.27 s. Had the tap still counted, the step
  // would have been over after 0.17 s and the scale would already be 1.1.
  Advance(0.25);
  EXPECT_LT(Card(0)->transform()->localScale().x, 1.1f) << "not hurried: halfway to its 1.1 scale";
  EXPECT_GT(Card(0)->transform()->localScale().x, 1.0f);
}

TEST_F(LevelUpModifierUITest, AnAssistantStatPopsEveryPictureOthersNone) {
  for (OwnerType owner : {OwnerType::Player, OwnerType::Assistant}) {
    stat->ownerType = owner;
    Open();
    Card(0)->getButton->Press();
    // Gather and centre end at 0.8 + 0.5 = 1.3 s, so this sample lies just inside the rise.
    Advance(1.5);  // through the centre step
    for (const auto& picture : Animation()->assistantImages)
      EXPECT_EQ(picture->gameObject()->activeSelf(), owner == OwnerType::Assistant) << static_cast<int>(owner);
    // Runs past the rest of the sequence and the hide, because the next round must open a new
    // window rather than find this one.
    Advance(6.0);
    ASSERT_EQ(Window(), nullptr);
  }
}

TEST_F(LevelUpModifierUITest, AWindowWithoutChoicesClosesItself) {
  // One level whose three entries are all null: the window still spawns, but it drops them and has
  // no card to press.
  controller.levelModifiersData = {{nullptr, nullptr, nullptr}};
  controller.ShowLevelUpUI(1);
  ASSERT_NE(Window(), nullptr);
  Advance(1.0);
  EXPECT_EQ(Window(), nullptr) << "nothing else could close it";
  // Closing by itself raises the same hide event as a normal choice and also leaves the UI chain,
  // so nothing queued behind it stays blocked.
  EXPECT_EQ(hidden, 1);
  EXPECT_TRUE(chain.uiChain.empty());
}

}  // namespace
}  // namespace GameStatsTests
