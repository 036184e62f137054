// The daily pass's screens on small hand-made templates: the level cards, the ladder window (six
// cards of 200 in a view of 600, the first level at the bottom), the reward window and the two HUD
// elements. A bare controller stands for the pass logic: the screens read only its level record.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Factory.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "game/Core/DailyPass/DailyPassController.h"
#include "game/Core/DailyPass/DailyPassData.h"
#include "game/Core/UI/DailyPass/DailyPassIntroductionUIAnimation.h"
#include "game/Core/UI/DailyPass/DailyPassRewardPart.h"
#include "game/Core/UI/DailyPass/DailyPassRewardPartAnimation.h"
#include "game/Core/UI/DailyPass/DailyPassUIAnimation.h"
#include "game/Core/UI/DailyPass/DailyPass_IntroductionUI.h"
#include "game/Core/UI/DailyPass/DailyPass_MainUI.h"
#include "game/Core/UI/DailyPass/DailyPass_OnScreenButtonUI.h"
#include "game/Core/UI/DailyPass/DailyPass_OnScreenProgressUI.h"
#include "game/Core/UI/DailyPass/DailyPass_RewardUI.h"
#include "game/Core/UI/Foundation/CustomSlider.h"
#include "game/Core/UI/Items/ConsumableItemGrayscaleHelper.h"
#include "game/Core/UI/OnScreenUI/OnScreenUIPart.h"
#include "game/Core/UI/UIProvider/DailyPassUIProvider.h"
#include "test_support/WorldFixture.h"

namespace {

namespace DP = Core::UI::DailyPass;
using DP::CardLevelMarkersType;
using DP::CardType;
using Engine::GameObject;
using Engine::Ptr;
using Engine::UI::RectOf;
using Engine::UI::RectTransform;

// A reward to be drawn, not used: the screens need an item with an id and an icon, so Use has no
// effect here.
class Gems : public Core::ConsumableItems::ConsumableItem {
 public:
  void Use() override {}
};

// Creates a UI object under parent and returns its rectangle. The size defaults to zero, enough
// for parts whose state alone is checked.
Ptr<RectTransform> Child(const char* name, Engine::Transform* parent, Engine::Vector2 size = {0.0f, 0.0f}) {
  auto go = Engine::UI::CreateUIObject(name, parent);
  RectOf(*go)->SetSizeDelta(size);
  return Ptr<RectTransform>(RectOf(*go));
}

// Stretches over the whole parent and stays out of its layout. Without the ignore flag the
// ladder's background layer and level line would take slots among the cards and shift their
// centres.
Ptr<RectTransform> Ignored(const char* name, Engine::Transform* parent) {
  auto rect = Child(name, parent);
  rect->SetPlacement({0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {0.0f, 0.0f});
  rect->gameObject()->AddComponent<Engine::UI::LayoutElement>()->SetIgnoreLayout(true);
  return rect;
}

// A card of 800 x 200: both backgrounds, frames for none / current / locked, a marker per kind (the
// current level's with a second, unmirrored part), the last level's sprite swap and banner, one
// move-in each way.
void BuildCard(GameObject& root) {
  // The height is given twice: as the rectangle's own size, and below as the preferred height by
  // which the ladder stacks its cards. Three cards make 600 and six make 1200, and the expected
  // numbers in the window tests rest on that.
  RectOf(root)->SetSizeDelta({800.0f, 200.0f});
  root.AddComponent<Engine::UI::LayoutElement>()->SetPreferredHeight(200.0f);
  auto card = root.AddComponent<DP::DailyPassRewardPart>();
  auto* self = root.transform();
  card->backgrounds = {{DP::BGType::Normal, Child("Normal", self)}, {DP::BGType::Dark, Child("Dark", self)}};
  card->centerTransform = Child("Center", self);
  card->cardPanel = Child("CardPanel", self, {300.0f, 0.0f});
  card->infoPanel = Child("InfoPanel", self, {400.0f, 0.0f});
  // Tests reach frames and markers by position: 0, 1, 2 here are none, current and locked; in
  // cardLevelMarkerData 0 to 3 are previous, current, next and max. Keep the order.
  card->cardBGData = {{CardType::None, Child("Frame", self)},
                      {CardType::CurrentLevel, Child("Frame_Current", self)},
                      {CardType::Locked, Child("Frame_Locked", self)}};
  card->cardFGData = {{CardType::Collected, {Child("Done", self)}}};
  // The first list of an entry is its notMiroredPart, the second its levelsPart. The current level
  // is the one kind that fills both.
  card->cardLevelMarkerData = {{CardLevelMarkersType::PrevLevel, {}, {Child("Marker_Prev", self)}},
                               {CardLevelMarkersType::CurrentLevel, {Child("Marker_CurrentGlow", self)}, {Child("Marker_Current", self)}},
                               {CardLevelMarkersType::NextLevel, {}, {Child("Marker_Next", self)}},
                               {CardLevelMarkersType::MaxLevel, {}, {Child("Marker_Max", self)}}};
  card->levelTexts = {Child("Level", self)->gameObject()->AddComponent<Engine::UI::Text>()};
  card->rewardIconParent = Child("Icon", self);
  card->cardGrayscaleParts = {card->cardPanel->gameObject()->AddComponent<Engine::UI::UIGrayscale>()};
  // Two separate sprites, so comparing pointers shows whether the last level's swap took place.
  card->maxLevelChangeSprite = {{Child("FrameImage", self)->gameObject()->AddComponent<Engine::UI::Image>(),
                                 Engine::Rendering::Sprite::Create("default", {0.0f, 0.0f, 1.0f, 1.0f}),
                                 Engine::Rendering::Sprite::Create("max", {0.0f, 0.0f, 1.0f, 1.0f})}};
  card->currentLevelOutline = Child("Outline", self);
  card->maxLevelPanel = Child("Banner", self, {400.0f, 60.0f});
  // A child of the banner, so it moves along when the banner is given another parent.
  card->maxLevelCheckPoint = Child("CheckPoint", card->maxLevelPanel.get());
  auto animation = root.AddComponent<DP::DailyPassRewardPartAnimation>();
  // One animation in each list is enough: its IsWork tells whether that direction is running.
  for (auto* list : {&animation->upMoveAnimation, &animation->downMoveAnimation}) {
    auto move = root.AddComponent<OnEnableMoveAnim>();
    move->manualInit = true;
    list->push_back(move);
  }
}

// Holds the content and the builders shared by the card, ladder, reward window and HUD tests. The
// objects below are plain members, so the screens borrow their addresses and own none of them.
class DailyPassScreensTest : public TestSupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    gems.uniqueID = "gems";
    // The icon carries one grey overlay, whose active flag shows whether the card has passed its
    // locked state on to the icon.
    gems.iconTemplate = Engine::UI::UITemplate("GemsCard", [](GameObject& root) {
      root.AddComponent<Core::UI::ConsumableItems::ConsumableItemUI>();
      auto gray = root.AddComponent<Core::UI::ConsumableItems::ConsumableItemGrayscaleHelper>();
      gray->grayScaleEffects = {Child("Gray", root.transform())};
    });
    cardTemplate = Engine::UI::UITemplate("Card", BuildCard);
    // Woken without window templates: these tests build their windows by hand, and the provider is
    // needed when a window asks to be hidden.
    provider.ManualAwake();
  }
  // A card built as the window builds it, under no scroll view.
  Ptr<DP::DailyPassRewardPart> Card(DP::SideType side, bool collected, bool unlocked, bool current, bool max) {
    auto card = Engine::Instantiate<DP::DailyPassRewardPart>(cardTemplate);
    // The level is given as index 0, which the card writes as "1".
    card->Init(DP::DailyRewardData(&gems, 0, "5 gems", "5", DP::BGType::Normal, {}, {}, side, collected, unlocked, current, max));
    return card;
  }
  // Reads the part's own flag, not that of its parents, and a null part counts as off.
  static bool On(const Ptr<RectTransform>& part) { return part && part->gameObject()->activeSelf(); }

  // Rebuilds the pass and its generated levels at equal length, each with a target of 200 and both
  // flags off. A record that At has already filled keeps its own copy of the earlier levels.
  void PassOf(int levels) {
    pass.passLevels.clear();
    generated.generatedLevels.clear();
    for (int i = 0; i < levels; ++i) {
      pass.passLevels.push_back({1.0f, std::to_string(i + 1), "Level " + std::to_string(i + 1), {}, &gems});
      generated.generatedLevels.push_back({200, false, false});
    }
  }
  // The controller's record at a level with some of its target collected.
  void At(int level, uint64_t collected, bool firstOpen = false) {
    // Needs at least one level from PassOf, since the first level's flag is written below.
    controller.localSaveData.currentLevel = level;
    controller.localSaveData.collectedCurrency = collected;
    // Copied just once, so flags changed in the record survive later calls.
    if (!controller.localSaveData.generatedData) controller.localSaveData.generatedData = generated;
    // Written on each call: leaving firstOpen out locks the first level again.
    controller.localSaveData.generatedData->generatedLevels[0].isUnlocked = firstOpen;
  }

  // The ladder window: a 800 x 600 view over cards of 200, the backgrounds' layer and the level
  // line (its fill growing upwards) ahead of them.
  Ptr<DP::DailyPass_MainUI> Ladder(int levels) {
    // The pass and the controller's record must be filled before Init reads them at the end.
    PassOf(levels);
    At(0, 0);
    auto root = Engine::UI::CreateUIObject("DailyPass_MainUI");
    RectOf(*root)->SetSizeDelta({800.0f, 1000.0f});
    auto window = root->AddComponent<DP::DailyPass_MainUI>();
    auto animation = root->AddComponent<DP::DailyPassUIAnimation>();
    auto content = Child("Content", root->transform());
    window->content = content->gameObject()->AddComponent<Engine::UI::CanvasGroup>();
    auto scroll = Child("Scroll", content.get(), {800.0f, 600.0f});
    window->scrollRect = scroll->gameObject()->AddComponent<Engine::UI::ScrollRect>();
    window->scrollRect->horizontal = false;
    // Without inertia the ladder stands exactly where the window's own scroll puts it, so the
    // tests can compare positions to a hundredth.
    window->scrollRect->inertia = false;
    auto ladder = Child("Ladder", scroll.get());
    // Anchored and pivoted at the top edge, so the content's y is 0 at the top of the ladder and
    // grows on the way down.
    ladder->SetPlacement({0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    ladder->SetPivot({0.5f, 1.0f});
    window->scrollRect->content = ladder;
    auto layout = ladder->gameObject()->AddComponent<Engine::UI::VerticalLayoutGroup>();
    // The first child lands at the bottom, so level 0 is the lowest card although it is created
    // first.
    layout->SetReverseArrangement(true);
    layout->SetChildForceExpandHeight(false);
    window->cardLayoutGroup = layout;
    window->cardLayoutSizeFitter = ladder->gameObject()->AddComponent<Engine::UI::ContentSizeFitter>();
    // Makes the ladder as tall as its cards: six give 1200, which leaves 600 to scroll in a view
    // of 600.
    window->cardLayoutSizeFitter->SetVerticalFit(Engine::UI::ContentSizeFitter::FitMode::PreferredSize);
    window->dailyPassRewardPartParrent = ladder;
    // This layer and the line below it take the ladder's first two child positions;
    // startSiblingIndex further down counts them.
    window->cardBGParrent = Ignored("Backgrounds", ladder.get());
    window->levelLineParrent = Ignored("Line", ladder.get());
    window->fillSlider = window->levelLineParrent->gameObject()->AddComponent<Core::UI::CustomSlider>();
    window->fillSlider->fillBG = window->levelLineParrent;
    window->fillSlider->fill = Ignored("Fill", window->levelLineParrent.get());
    // With the pivot at its foot the fill grows upwards from the lowest card.
    window->fillSlider->fill->SetPivot({0.5f, 0.0f});
    // Must equal the number of children placed in the ladder ahead of the cards, here the
    // backgrounds and the line. A further layer means raising it.
    window->startSiblingIndex = 2;
    window->dailyPassRewardPartPrefab = cardTemplate;
    // Hangs on the view rather than on the ladder, so a banner moved here does not scroll away.
    window->cardMaxLevelParent = Child("PinnedBanner", scroll.get());
    window->hideButton = Child("Close", content.get())->gameObject()->AddComponent<Engine::UI::Button>();
    animation->content = window->content;
    animation->scrollRect = window->scrollRect;
    animation->hideButton = window->hideButton;
    animation->fillLineSlider = window->fillSlider;
    window->uIAnimation = animation;
    // Runs once the parts are wired. The controller follows it, so that nothing assigned during
    // waking replaces the test's own, and comes before Init, which builds the cards.
    window->ManualAwake();
    window->dailyPassController = Ptr<Core::DailyPass::DailyPassController>(&controller);
    window->Init(nullptr, &pass, generated);
    return window;
  }
  // 0 is the top of the ladder; for six cards the bottom is 600.
  static float ScrollY(const DP::DailyPass_MainUI& window) { return window.scrollRect->content->anchoredPosition().y; }

  // Declared before pass, whose levels point at it, so it is destroyed after them.
  Gems gems;
  Engine::Template cardTemplate;
  Core::DailyPass::DailyPassData pass;
  // The pattern for the record: At gives the controller a copy, so later changes here do not reach
  // it.
  Core::DailyPass::DailyPassGeneratedData generated;
  // Neither woken nor registered with a locator; tests write its record directly.
  Core::DailyPass::DailyPassController controller;
  Core::UI::Providers::DailyPassUIProvider provider;
};

// ---- level cards ----

TEST_F(DailyPassScreensTest, TheCardTypeAndMarkersFollowTheLevelsFlagsTheLastLevelWinning) {
  struct Case {
    const char* level;
    bool collected, unlocked, current, max;
    CardType type;
    CardLevelMarkersType markers;
  };
  // The card type combines flags, the marker is a single choice. A level that is not unlocked adds
  // Locked and the current one adds CurrentLevel, so a current level not yet opened has both. For
  // the marker, last beats current, and current beats collected or locked.
  for (const Case& c : {
           Case{"before the current one", true, true, false, false, CardType::Collected, CardLevelMarkersType::PrevLevel},
           Case{"current, reached", true, true, true, false, CardType::Collected | CardType::CurrentLevel, CardLevelMarkersType::CurrentLevel},
           Case{"current, not yet opened", false, false, true, false, CardType::Locked | CardType::CurrentLevel, CardLevelMarkersType::CurrentLevel},
           Case{"after the current one", false, false, false, false, CardType::Locked, CardLevelMarkersType::NextLevel},
           Case{"unlocked, not collected", false, true, false, false, CardType::None, CardLevelMarkersType::None},
           Case{"last, locked", false, false, false, true, CardType::Locked, CardLevelMarkersType::MaxLevel},
           Case{"last and current", true, true, true, true, CardType::Collected | CardType::CurrentLevel, CardLevelMarkersType::MaxLevel},
       }) {
    SCOPED_TRACE(c.level);
    // Takes no flag for the last level, so "last, locked" and "after the current one" share the
    // type Locked and differ in their marker alone.
    EXPECT_EQ(DP::DailyPassRewardPart::GetCardType(c.collected, c.unlocked, c.current), c.type);
    EXPECT_EQ(DP::DailyPassRewardPart::GetCardLevelMarkers(c.collected, c.unlocked, c.current, c.max), c.markers);
  }
}

// The only card of a pass of one level is current and last: the last level's marker and sprite,
// the outline, and no current-level frame; locked it is grey, reached it is not.
TEST_F(DailyPassScreensTest, APassOfOneLevelShowsItsCardAsTheLastWithoutTheCurrentLevelsFrame) {
  auto card = Card(DP::SideType::Left, false, false, true, true);
  EXPECT_TRUE(card->isMaxLevel);
  struct Look {
    const char* state;
    bool locked;
  };
  // The order matters: the first look checks what Init produced, the second updates the same card,
  // proving that the grey is taken off again and not merely left out.
  for (const Look& look : {Look{"not yet opened", true}, Look{"reached", false}}) {
    SCOPED_TRACE(look.state);
    if (!look.locked) card->UpdateState(true, true, true, true);
    // The type carries the CurrentLevel flag in both looks, yet the plain frame is the one
    // expected; the outline marks the card as current instead.
    EXPECT_TRUE(On(card->cardBGData[0].background)) << "the frame without flags";
    EXPECT_FALSE(On(card->cardBGData[1].background)) << "the current level's frame";
    EXPECT_EQ(On(card->cardBGData[2].background), look.locked);
    EXPECT_TRUE(On(card->currentLevelOutline));
    EXPECT_TRUE(On(card->cardLevelMarkerData[3].levelsPart[0]));
    EXPECT_FALSE(On(card->cardLevelMarkerData[1].levelsPart[0]));
    EXPECT_EQ(card->maxLevelChangeSprite[0].targetImage->sprite(), card->maxLevelChangeSprite[0].maxLevelSprite);
    // The card's own panel and the overlay inside the spawned icon must change together, so both
    // are checked.
    EXPECT_EQ(card->cardGrayscaleParts[0]->effectFactor(), look.locked ? 1.0f : 0.0f);
    EXPECT_EQ(card->spawnedIcon->GetComponent<Core::UI::ConsumableItems::ConsumableItemGrayscaleHelper>()
                  ->grayScaleEffects[0]
                  ->gameObject()
                  ->activeSelf(),
              look.locked);
  }
  EXPECT_EQ(card->levelTexts[0]->text(), "1");
}

TEST_F(DailyPassScreensTest, ACardOnTheRightMirrorsBothPartsOfTheCurrentLevelsMarker) {
  struct Case {
    DP::SideType side;
    float x;
    float cardPivot;
  };
  // On the left the card panel's pivot is 0 and the info panel's is 1; on the right the two swap,
  // and the markers get a scale of -1 in x.
  for (const Case& c : {Case{DP::SideType::Left, 1.0f, 0.0f}, Case{DP::SideType::Right, -1.0f, 1.0f}}) {
    SCOPED_TRACE(static_cast<int>(c.side));
    auto card = Card(c.side, true, true, true, false);
    const auto& marker = card->cardLevelMarkerData[1];
    EXPECT_TRUE(On(marker.levelsPart[0]));
    // The scale is expected on both lists, notMiroredPart included.
    for (const auto& part : {marker.levelsPart[0], marker.notMiroredPart[0]})
      EXPECT_EQ(part->localScale(), Engine::Vector3(c.x, 1.0f, 1.0f)) << part->gameObject()->name();
    EXPECT_EQ(card->cardPanel->pivot().x, c.cardPivot);
    EXPECT_EQ(card->infoPanel->pivot().x, 1.0f - c.cardPivot);
  }
}

// Until the first scroll only the down list runs; a scroll towards the top (or none) runs the up
// list, one towards the bottom the down list.
TEST_F(DailyPassScreensTest, TheMoveAnimationsFollowTheScrollDirection) {
  auto card = Card(DP::SideType::Left, false, false, false, false);
  auto& animation = *card->dailyPassRewardPartAnimation;
  // The pair reads (up, down); exactly one of the two is expected to run at any checked moment.
  auto running = [&] { return std::pair{animation.upMoveAnimation[0]->IsWork(), animation.downMoveAnimation[0]->IsWork()}; };
  EXPECT_EQ(running(), std::pair(false, true)) << "after Init";
  struct Move {
    float position;
    bool up;
  };
  // Positions grow towards the top, and each is judged against the one before: 0.4 to 0.1 goes
  // down, 0.1 to 0.7 up, 0.7 to 0.0 down. The repeated 0.4 covers a scroll that did not move,
  // which keeps the up list.
  for (const Move& m : {Move{0.4f, true}, Move{0.4f, true}, Move{0.1f, false}, Move{0.7f, true}, Move{0.0f, false}}) {
    SCOPED_TRACE(m.position);
    animation.OnMoveScroll(m.position);
    EXPECT_EQ(running(), std::pair(m.up, !m.up));
  }
}

// ---- the ladder window ----

// Three cards: the line runs from the last card's centre (100 below the top) to the bottom, 500
// high; the card centres stand 100, 300 and 500 above its foot.
TEST_F(DailyPassScreensTest, TheFillLineClimbsToTheFirstCardBeforeItOpensThenCardToCardAndIsFullAtTheLast) {
  auto window = Ladder(3);
  // Three cards are 600 high, and the line ends at the centre of the top one, 100 lower.
  EXPECT_FLOAT_EQ(window->levelLineParrent->rect().height, 500.0f);
  struct Case {
    const char* when;
    int level;
    uint64_t collected;
    bool firstOpen;
    float fill;
  };
  // On a line of 500 the centres stand at 0.2, 0.6 and 1.0. Before the first level opens, half of
  // 200 gives half of 0.2, so 0.1. Once it is open, half gives 0.2 + 0.5 * 0.4 = 0.4. On the
  // second level 50 of 200 gives 0.6 + 0.25 * 0.4 = 0.7.
  for (const Case& c : {Case{"a fresh pass, nothing yet", 0, 0, false, 0.0f}, Case{"a fresh pass, half the target", 0, 100, false, 0.1f},
                        Case{"a fresh pass, the target", 0, 200, false, 0.2f}, Case{"the first level open, half", 0, 100, true, 0.4f},
                        Case{"the second level, a quarter", 1, 50, true, 0.7f}, Case{"the last level", 2, 0, true, 1.0f}}) {
    SCOPED_TRACE(c.when);
    At(c.level, c.collected, c.firstOpen);
    // The first two arguments stay 0 in all the cases, so the level must come from the record that
    // At has just written.
    window->UpdateFillProgress(0, 0, c.collected);
    EXPECT_NEAR(window->fillSlider->Value(), c.fill, 1e-4f);
  }
}

// Six cards in a view of 600: the scroll runs 0 (top) to 600 (bottom); a card is centred unless
// it lies within half a view of either end.
TEST_F(DailyPassScreensTest, ShowCentresTheLevelsCardAndClampsAtBothEndsOfTheLadder) {
  auto window = Ladder(6);
  struct Case {
    int level;
    float scrollY;
  };
  // The centre of card i lies 1100 - 200 * i below the top, and centring it takes 300 off. Card 2
  // gives 700 - 300 = 400 and card 3 gives 200. Card 5 would need -200 and stops at 0; card 0
  // would need 800 and stops at 600.
  for (const Case& c : {Case{5, 0.0f}, Case{2, 400.0f}, Case{3, 200.0f}, Case{0, 600.0f}}) {
    SCOPED_TRACE(c.level);
    // The same window is shown again without being hidden, so each case also starts from the
    // scroll position the last one left.
    window->Show(c.level);
    // Long enough for both the scroll and the fade to end.
    Advance(2.0);
    EXPECT_NEAR(ScrollY(*window), c.scrollY, 0.01f);
    EXPECT_TRUE(window->content->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(window->content->alpha(), 1.0f);
  }
}

// The first presentation starts at the top with the close button away and the wheel off, then
// scrolls to the bottom; the button comes back after about 4.3 s. Culling keeps only the cards in
// view, and the last card's banner waits pinned while that card is out of view.
TEST_F(DailyPassScreensTest, TheFirstShowScrollsTheWholeLadderWithoutItsCloseButtonForAboutFourSeconds) {
  auto window = Ladder(6);
  // Taken before the presentation, because the banner is later moved out of its card and is
  // checked under its new parent.
  auto& banner = *window->createdParts.back()->maxLevelPanel;
  window->FirstShow();
  Step();
  EXPECT_FALSE(window->hideButton->gameObject()->activeSelf());
  EXPECT_EQ(window->scrollRect->scrollSensitivity, 0.0f);
  EXPECT_NEAR(ScrollY(*window), 0.0f, 0.01f) << "the last levels first";
  // This wait and the next bracket the button's return: still away after about 4.15 s, back within
  // 0.3 s more.
  Advance(4.15);
  EXPECT_FALSE(window->hideButton->gameObject()->activeSelf());
  EXPECT_TRUE(RunUntil([&] { return window->hideButton->gameObject()->activeSelf(); }, 0.3));
  // The wheel comes back together with the button.
  EXPECT_EQ(window->scrollRect->scrollSensitivity, 1.0f);
  EXPECT_NEAR(ScrollY(*window), 600.0f, 0.01f) << "the bottom: the first levels";
  std::vector<bool> active;
  for (const auto& card : window->createdParts) active.push_back(card->gameObject()->activeSelf());
  // Cards are listed from the lowest level up. At the bottom the view covers levels 0 to 2; the
  // lower edge of level 3 just touches the top of the view, and that counts as out of view.
  EXPECT_EQ(active, (std::vector<bool>{true, true, true, false, false, false}));
  EXPECT_EQ(window->GetEnabledParts().size(), 3u);
  EXPECT_EQ(banner.parent(), window->cardMaxLevelParent.get());
}

// Pushed aside, the window goes on fading out but answers taps again; the next presentation
// starts again from transparent.
TEST_F(DailyPassScreensTest, AnInterruptedWindowFadesOutAndTheNextPresentationFadesInFromNothing) {
  auto window = Ladder(3);
  window->Show(0);
  Advance(2.0);
  // The window stops counting as shown at once, although its content stays active until the fade
  // is over.
  window->Interrupted();
  EXPECT_FALSE(window->IsShown());
  EXPECT_TRUE(window->content->interactable());
  // Stops in the middle of the fade, so that the next Show meets a partly transparent window.
  Advance(0.25);
  EXPECT_TRUE(window->content->gameObject()->activeSelf());
  EXPECT_LT(window->content->alpha(), 1.0f);
  EXPECT_GT(window->content->alpha(), 0.0f);
  window->Show(0);
  // Read before time moves: Show itself resets the alpha instead of fading in from the value it
  // finds.
  EXPECT_EQ(window->content->alpha(), 0.0f);
  Advance(1.0);
  // Full alpha also shows that the interrupted fade no longer pulls it down.
  EXPECT_FLOAT_EQ(window->content->alpha(), 1.0f);
  EXPECT_TRUE(window->IsShown());
}

// The reward window with a flight of T = 1 s, two levels reached at once and a third granted
// while it presents.
class DailyPassRewardWindowTest : public DailyPassScreensTest {
 protected:
  // Adds the reward window to the screens' setup. The icon, rays and effects hang on the root
  // beside Content, while the close button and the name lie inside Main, whose group decides when
  // the panel answers.
  void SetUp() override {
    DailyPassScreensTest::SetUp();
    auto root = Engine::UI::CreateUIObject("DailyPass_RewardUI");
    window = root->AddComponent<DP::DailyPass_RewardUI>();
    auto* self = root->transform();
    window->canvasGroup = Child("Content", self)->gameObject()->AddComponent<Engine::UI::CanvasGroup>();
    auto main = Child("Main", window->canvasGroup->transform());
    window->mainRewardCanvasGroup = main->gameObject()->AddComponent<Engine::UI::CanvasGroup>();
    window->closeButton = Child("Close", main.get())->gameObject()->AddComponent<Engine::UI::Button>();
    window->rewardInfoParent = Child("Info", main.get());
    window->rewardNameText = Child("Name", window->rewardInfoParent.get())->gameObject()->AddComponent<Engine::UI::Text>();
    window->rewardIconParent = Child("Icon", self);
    window->rewardIconFirstShowPosition = Child("Start", self);
    // The flight starts 500 below its end. The path holds a single point, which is where the icon
    // must land.
    window->rewardIconFirstShowPosition->SetLocalPosition({0.0f, -500.0f, 0.0f});
    window->rewardIconFirstShowMovePath = {Child("End", self)};
    window->rays = Child("Rays", self)->gameObject()->AddComponent<Engine::UI::CanvasGroup>();
    window->collectedParticleParent = Child("Collected", self);
    window->ManualAwake();
    // The last close asks the provider to hide the reward window, so the provider has to know this
    // one although it did not spawn it.
    provider.spawnedDailyPass_RewardUI = window;
  }
  // Builds levels that differ in name alone. Each has a particle template, so that closing a
  // reward leaves a countable child behind; item is borrowed.
  static std::vector<Core::DailyPass::DailyPassPart> Levels(std::initializer_list<const char*> names, Gems* item) {
    const Engine::Template sparkle("Sparkle", [](GameObject& root) { root.AddComponent<Engine::ParticleSystem>(); });
    std::vector<Core::DailyPass::DailyPassPart> levels;
    for (const char* name : names) levels.push_back({1.0f, "", name, sparkle, item});
    return levels;
  }
  // The name text stands for the reward now on screen.
  std::string Presented() const { return window->rewardNameText->text(); }

  Ptr<DP::DailyPass_RewardUI> window;
};

TEST_F(DailyPassRewardWindowTest, TheFirstRewardFliesInThePanelAnswersAtTwoSecondsAndTheRaysAreFullAtTwoPointThree) {
  window->Init(Levels({"Level 1"}, &gems));
  window->Show();
  auto& icon = *window->rewardIconParent;
  // Checked before any time passes: the icon has no size and the name is hidden until the rays are
  // full.
  EXPECT_EQ(icon.localScale(), Engine::Vector3(0.0f));
  EXPECT_FALSE(window->rewardInfoParent->gameObject()->activeSelf());
  struct Moment {
    double at;
    bool punching, interactable, raysFull;
  };
  double now = 0.0;
  // Times count from Show, in pairs around each change: the punch starts between 1.45 and 1.6, the
  // panel answers between 1.95 and 2.05, and rays and name are complete between 2.25 and 2.35.
  for (const Moment& m : {Moment{1.45, false, false, false}, Moment{1.6, true, false, false}, Moment{1.95, true, false, false},
                          Moment{2.05, false, true, false}, Moment{2.25, false, true, false}, Moment{2.35, false, true, true}}) {
    SCOPED_TRACE(m.at);
    // Advances by the difference, since the table holds absolute times: from 1.45 to 1.6 is 0.15
    // s.
    Advance(m.at - now);
    now = m.at;
    // An exact comparison, so the icon must rest at a scale of precisely 1 both before the punch
    // and after it.
    EXPECT_EQ(icon.localScale() != Engine::Vector3(1.0f), m.punching);
    EXPECT_EQ(window->mainRewardCanvasGroup->interactable(), m.interactable);
    EXPECT_EQ(window->rays->alpha() == 1.0f, m.raysFull);
    EXPECT_EQ(window->rewardInfoParent->gameObject()->activeSelf(), m.raysFull);
  }
  EXPECT_NEAR(Engine::Distance(icon.position(), window->rewardIconFirstShowMovePath[0]->position()), 0.0f, 0.01f) << "landed";
}

// Each close presents the next reward simply; a reward granted meanwhile joins the queue; the
// last close hides the window 1.5 s later.
TEST_F(DailyPassRewardWindowTest, RewardsArePresentedOneByOneAndTheLastCloseHidesTheWindowOneAndAHalfSecondsLater) {
  window->Init(Levels({"Level 1", "Level 2"}, &gems));
  window->Show();
  // Past the 2.3 s of the first entry, so the panel already answers the close button.
  Advance(2.5);
  EXPECT_EQ(Presented(), "Level 1");
  window->Init(Levels({"Level 3"}, &gems));
  EXPECT_EQ(Presented(), "Level 1") << "appended, not presented at once";
  // The queue still includes the reward on screen, so two levels and one more make three.
  EXPECT_EQ(window->rewardsToShow.size(), 3u);
  int collected = 0;
  // No time is advanced in this loop: the close must present the next reward in the same call.
  // Effects pile up under their parent, one after the first close and two after the second.
  for (const char* next : {"Level 2", "Level 3"}) {
    window->closeButton->Press();
    EXPECT_EQ(window->collectedParticleParent->childCount(), ++collected) << "the closed level's effect";
    EXPECT_EQ(Presented(), next);
    EXPECT_TRUE(window->rewardIconParent->gameObject()->activeSelf());
    EXPECT_EQ(window->rewardIconParent->localScale(), Engine::Vector3(1.0f)) << "no second flight";
  }
  window->closeButton->Press();
  EXPECT_TRUE(window->rewardsToShow.empty());
  // Input goes off at once, while the window itself stays up for the wait.
  EXPECT_FALSE(window->canvasGroup->interactable());
  // Still shown after 1.4 s and gone after 1.6 s, which brackets the 1.5 s.
  Advance(1.4);
  EXPECT_TRUE(window->IsShown());
  Advance(0.2);
  EXPECT_FALSE(window->IsShown()) << "asked the provider to hide it";
  window->closeButton->Press();
  EXPECT_TRUE(window->rewardsToShow.empty()) << "a close on an empty queue changes nothing";
}

// A reward granted while the last close waits to hide the window is presented in full: the
// waiting hide is dropped.
TEST_F(DailyPassRewardWindowTest, ARewardGrantedWhileTheLastCloseWaitsIsPresentedInsteadOfHidden) {
  window->Init(Levels({"Level 1"}, &gems));
  window->Show();
  Advance(2.5);
  window->closeButton->Press();
  // Leaves half a second of the closing wait still to run.
  Advance(1.0);
  // The queue is empty by now, so Init presents the reward itself; no second Show is needed.
  window->Init(Levels({"Level 2"}, &gems));
  EXPECT_EQ(Presented(), "Level 2");
  EXPECT_TRUE(window->canvasGroup->interactable());
  // Outlasts both the 0.5 s left of the old wait and the 2 s entry, so a hide that was still
  // pending would show up here.
  Advance(3.0);
  EXPECT_TRUE(window->IsShown());
  EXPECT_TRUE(window->mainRewardCanvasGroup->interactable());
}

// ---- HUD button and progress panel ----

class DailyPassHudTest : public DailyPassScreensTest {
 protected:
  // Returns the button before ManualAwake, so a test can add further components before waking it.
  Ptr<DP::DailyPass_OnScreenButtonUI> Button() {
    auto root = Engine::UI::CreateUIObject("Button");
    auto button = root->AddComponent<DP::DailyPass_OnScreenButtonUI>();
    button->content = Child("Content", root->transform())->gameObject()->AddComponent<Engine::UI::CanvasGroup>();
    button->fillBG = Child("Fill", root->transform())->gameObject()->AddComponent<Engine::UI::Image>();
    button->arrow = Child("Arrow", root->transform());
    button->currentLevelText = Child("Level", root->transform())->gameObject()->AddComponent<Engine::UI::Text>();
    return button;
  }
  static float ArrowAngle(const DP::DailyPass_OnScreenButtonUI& button) {
    // Read back in 0..360; -180 reads 180 and -270 reads 90.
    return std::fmod(button.arrow->localEulerAngles().z + 360.0f, 360.0f);
  }
};

TEST_F(DailyPassHudTest, TheButtonsFillAndArrowFollowTheLevelsProgressAndATargetOfNothingReadsEmpty) {
  auto button = Button();
  struct Case {
    uint64_t collected, target;
    float fill, angle;
  };
  // The arrow stands at -270 plus 360 times the fill: 0.25 gives -180, read as 180. Empty and full
  // are a whole turn apart and both read 90, so only the fill tells them apart. 1500 of 1000 is
  // held at 1, and a target of 0 gives 0 instead of a division.
  for (const Case& c : {Case{250, 1000, 0.25f, 180.0f}, Case{0, 1000, 0.0f, 90.0f}, Case{1000, 1000, 1.0f, 90.0f},
                        Case{1500, 1000, 1.0f, 90.0f}, Case{50, 0, 0.0f, 90.0f}}) {
    SCOPED_TRACE(std::to_string(c.collected) + " of " + std::to_string(c.target));
    // Levels are counted from 0 here and from 1 in the text, so 2 is written as "3".
    button->UpdateLevel(2, c.collected, c.target);
    EXPECT_FLOAT_EQ(button->fillBG->fillAmount(), c.fill);
    EXPECT_NEAR(ArrowAngle(*button), c.angle, 0.01f);
    EXPECT_EQ(button->currentLevelText->text(), "3");
  }
}

TEST_F(DailyPassHudTest, ShowingAShownElementDoesNotGrowItsSlotAgain) {
  auto button = Button();
  // Added before ManualAwake, so the button can find its slot on the same object when it wakes.
  auto part = button->gameObject()->AddComponent<Core::UI::OnScreenUIPart>();
  std::vector<std::string> slots;
  // Logs each event with its duration, so the list shows both how often and for how long the slot
  // is asked to change.
  part->OnShow.Add([&](Core::UI::OnScreenUIPart*, float t) { slots.push_back("show " + std::to_string(t)); });
  part->OnHide.Add([&](Core::UI::OnScreenUIPart*, float t) { slots.push_back("hide " + std::to_string(t)); });
  button->ManualAwake();
  EXPECT_FALSE(button->IsShown()) << "off until the first show";
  button->Show();
  button->Show();
  button->Hide();
  button->Hide();
  // Two shows and two hides leave one entry each: a repeated call on an element already in that
  // state raises no event. Showing takes 0.3 s, hiding 1 s.
  EXPECT_EQ(slots, (std::vector<std::string>{"show " + std::to_string(0.3f), "hide " + std::to_string(1.0f)}));
}

// The panel's and the introduction's bars read no progress for a target of nothing; the panel
// keeps its next-reward card while the next reward's template stays the same.
TEST_F(DailyPassHudTest, ThePanelKeepsItsNextRewardCardAndItsBarAndTheIntroductionsReadNothingForATargetOfNothing) {
  PassOf(3);
  Gems other;
  other.uniqueID = "other";
  other.iconTemplate = Engine::UI::UITemplate("OtherCard", [](GameObject& root) { root.AddComponent<Core::UI::ConsumableItems::ConsumableItemUI>(); });
  // The first two levels share the gems' template and the last has another, so the card has to
  // stay through one step and change at the next.
  pass.passLevels[2].reward = &other;
  controller.currentDailyPassData = Ptr<Core::DailyPass::DailyPassData>(&pass);
  // Level 0 is current and open, so the next reward is that of index 1, the gems.
  At(0, 0, true);

  auto root = Engine::UI::CreateUIObject("Panel");
  auto panel = root->AddComponent<DP::DailyPass_OnScreenProgressUI>();
  auto bar = Child("Bar", root->transform(), {300.0f, 30.0f});
  panel->progressSlider = bar->gameObject()->AddComponent<Core::UI::CustomSlider>();
  panel->progressSlider->sliderDirection = Core::UI::CustomSlider::SliderDirection::Right;
  panel->progressSlider->fillBG = bar;
  panel->progressSlider->fill = Ignored("Fill", bar.get());
  panel->nextRewardParent = Child("Next", root->transform());
  panel->collectedValueText = Child("Value", root->transform())->gameObject()->AddComponent<Engine::UI::Text>();
  panel->collectedValueTextFormat = "{0}/{1}";
  panel->ManualAwake();
  // Put in after waking and before Init, as in Ladder.
  panel->dailyPassController = Ptr<Core::DailyPass::DailyPassController>(&controller);

  panel->Init(nullptr);
  // Kept for comparison: the same pointer later means that the card was not built again.
  auto first = panel->spawnedConsumableItemUI.card;
  ASSERT_TRUE(first);
  panel->UpdateLevel(100, 200);
  EXPECT_EQ(panel->spawnedConsumableItemUI.card, first) << "level 2's reward has the same template";
  EXPECT_FLOAT_EQ(panel->progressSlider->Value(), 0.5f);
  EXPECT_EQ(panel->collectedValueText->text(), "100/200");
  // 5 collected with a target of 0 must give an empty bar rather than a division by zero.
  panel->UpdateLevel(5, 0);
  EXPECT_EQ(panel->progressSlider->Value(), 0.0f) << "no progress for a target of nothing";
  // Moving to index 1 makes the last level's reward, other, the next one; UpdateLevel reads this
  // from the record, as its arguments hold nothing but amounts.
  At(1, 0, true);
  panel->UpdateLevel(0, 400);
  EXPECT_NE(panel->spawnedConsumableItemUI.card, first) << "the last level's reward has its own template";
  // The new card must also be bound to the new item, not just come from the new template.
  EXPECT_EQ(panel->spawnedConsumableItemUI.card->itemData.get(), &other);

  auto introRoot = Engine::UI::CreateUIObject("Intro");
  auto intro = introRoot->AddComponent<DP::DailyPass_IntroductionUI>();
  auto introBar = Child("Bar", introRoot->transform(), {300.0f, 30.0f});
  intro->progressSlider = introBar->gameObject()->AddComponent<Core::UI::CustomSlider>();
  intro->progressSlider->fillBG = introBar;
  intro->progressSlider->fill = Ignored("Fill", introBar.get());
  intro->ManualAwake();
  // Here the level comes first, then the amounts: 150 of 300 is half.
  intro->UpdateLevel(0, 150, 300);
  EXPECT_FLOAT_EQ(intro->progressSlider->Value(), 0.5f);
  intro->UpdateLevel(0, 150, 0);
  EXPECT_EQ(intro->progressSlider->Value(), 0.0f) << "no progress for a target of nothing";
}

}  // namespace
