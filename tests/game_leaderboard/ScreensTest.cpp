#include <gtest/gtest.h>

#include "WindowFixture.h"
#include "game/Core/UI/UIProvider/UIChainProvider.h"
#include "game/Features/LeaderBoard/ConsumableItems/UI/RewardUILeagueChangers.h"
#include "game/Features/LeaderBoard/Foundation/UI/Core/LeaderboardUIProvider.h"
#include "game/Helpers/Timer/SavableTimer.h"
#include "game/Infrastructure/CoroutineRunner.h"

namespace LeaderboardTests {
namespace {

using Features::Leaderboard::Foundation::UI::Core::LeaderboardUIProvider;

// A creator whose place the test sets.
struct PlaceCreator : Features::Leaderboard::Foundation::Creators::CreatorBase<Character, ConsumableItemList, uint64_t> {
  int place = 7;
  void PreInit() override {}
  void Init() override {}
  int PlayerPlace() const override { return place; }
};

// A popup of another feature, queued above or below the leaderboard.
struct OtherProvider : Engine::DataAsset, Core::UI::Providers::UIChainEvents {
  int order = 10;
  Engine::Template identity;
  std::vector<std::string>* journal = nullptr;
  int32_t GeneralOrder() const override { return order; }
  void Queue() {
    addToChain_.Invoke(AddToChainData(this, &identity, ChainPriority(order, 0.0f), [this] { journal->push_back("other"); }, [] {}, nullptr));
  }
  void Clear() { clearFromChain_.Invoke(&identity); }
};

class ScreensTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    provider.ManualAwake();
    chain.allUIChainProviders_Editor = {Engine::Ptr<Engine::DataAsset>(&provider), Engine::Ptr<Engine::DataAsset>(&other)};
    chain.ManualAwake();
    other.journal = &journal;
  }
  Ptr<LeaderboardConsumableItem_RewardUI> Reward(ConsumableItemList reward) {
    auto w = LeaderboardUIProvider::Create<LeaderboardConsumableItem_RewardUI>(rewardTemplate);
    LeaderboardUIProvider::Init(w, &work, static_cast<Features::Leaderboard::Foundation::RewardHandle::GenericRewardHandler*>(nullptr),
                                work.playerData, reward, std::function<void(const ConsumableItemList&)>([this](const ConsumableItemList& list) {
                                  journal.push_back("grant " + std::to_string(list.size()));
                                }));
    w->OnHideRequest.Add([this] { journal.push_back("hide request"); });
    return w;
  }
  const Engine::Template* Current() const { return chain.curActionData ? chain.curActionData->chainUI : nullptr; }
  static bool Shown(const Ptr<Engine::UI::CanvasGroup>& group) { return group && group->gameObject()->activeSelf(); }
  static bool Active(const Ptr<Engine::UI::Button>& button) { return button->gameObject()->activeSelf(); }

  LeaderboardUIProvider provider;
  OtherProvider other;
  Core::UI::Providers::UIChainProvider chain;
  std::vector<std::string> journal;
};

// ---- first-show animation and timer ----

TEST_F(ScreensTest, TheFirstShowWaitsForInitRevealsShinesAndScrollsToThePlayer) {
  withLinks = withShine = true;
  MakeContest(40, 30);
  auto w = MainWindow();
  LeaderboardUIProvider::FirstShow(w);
  EXPECT_TRUE(Active(w->fullScreenClickCatcher));
  EXPECT_TRUE(w->IsAnimating());
  Advance(0.5);
  EXPECT_TRUE(w->IsAnimating()) << "it waits for the creator's Init";
  w->Init(settings, &work);
  ASSERT_EQ(Held(*w), Range(0, 9));
  std::vector<Ptr<Engine::UI::UITransitionEffect>> shines;
  for (const auto& b : w->characterVisualBarList)
    if (b) shines.push_back(b->gameObject()->GetComponentInChildren<Engine::UI::UITransitionEffect>(true));
  auto shineOf = [&](int i) { return shines[static_cast<size_t>(i)]; };
  Advance(4.0);
  EXPECT_FALSE(w->IsAnimating());
  EXPECT_FALSE(Active(w->fullScreenClickCatcher));
  for (int i : {0, 1, 2}) EXPECT_FLOAT_EQ(shineOf(i)->effectFactor(), 1.0f) << "the top league shines, position " << i;
  EXPECT_FLOAT_EQ(shineOf(3)->effectFactor(), 0.0f);
  EXPECT_FALSE(shineOf(0)->gameObject()->activeSelf()) << "each shine object is off again after its tween";
  EXPECT_TRUE(w->IsPlayerBarVisible());
  EXPECT_EQ(Held(*w).front(), 26) << "bars outside the viewport went back to the pool after the scroll";
}

TEST_F(ScreensTest, ATapSpeedsUpTheShineAndTheScroll) {
  for (bool tap : {false, true}) {
    SCOPED_TRACE(tap ? "tapped" : "untouched");
    withShine = true;
    MakeContest(40, 30);
    auto w = MainWindow();
    w->Init(settings, &work);
    w->FirstShow();
    Advance(0.55);  // past the reveal, whose waits a tap cannot shorten
    for (int step = 0; step < 20 && w->IsAnimating(); ++step) {
      if (tap) w->fullScreenClickCatcher->onClick.Invoke();
      Advance(0.05);
    }
    EXPECT_EQ(w->IsAnimating(), !tap) << "0.84 s of shine and 1.5 s of scroll, a tenth of it when tapped";
    Engine::Object::Destroy(w->gameObject());
    Step();
  }
}

TEST_F(ScreensTest, BarsWithoutHelpersOnlyWaitAndTheTimerShowsAtOnce) {
  MakeContest(20, 10);
  auto w = MainWindow();
  Core::Helpers::SavableTimer timer(&Core::Infrastructure::CoroutineRunner::Instance(), "cup_timer");
  timer.Start(3600, true);
  w->InitTimerUI(&timer);
  EXPECT_FALSE(w->timerUI->timerText->text().empty()) << "before the window's Init";
  w->Init(settings, &work);
  w->FirstShow();
  Advance(0.45);
  EXPECT_TRUE(w->IsAnimating());
  Advance(1.7);
  EXPECT_FALSE(w->IsAnimating()) << "the reveal's wait, an empty shine and the scroll";
}

// ---- reward window ----

TEST_F(ScreensTest, CollectHidesTheViewsAsksToHideAndThenGrants) {
  MakeContest(12, 0);
  auto w = Reward({&itemA, &itemB});
  EXPECT_TRUE(Active(w->collectButton));
  EXPECT_FALSE(Active(w->continueButton));
  EXPECT_EQ(w->placeText->text(), "1");
  EXPECT_EQ(w->nicknameText->text(), "C0");
  ASSERT_EQ(w->rewardViews.size(), 2u);
  w->collectButton->onClick.Invoke();
  EXPECT_FALSE(w->collectButton->interactable()) << "a second tap does nothing";
  w->collectButton->onClick.Invoke();
  EXPECT_FLOAT_EQ(w->rewardViews[0]->cratedViewCanvasGroup->alpha(), 0.0f);
  Advance(1.9);
  EXPECT_TRUE(journal.empty());
  Advance(0.2);
  EXPECT_EQ(journal, (std::vector<std::string>{"hide request", "grant 2"}));
  EXPECT_FLOAT_EQ(w->rewardViews[0]->cratedViewCanvasGroup->alpha(), 1.0f);
}

TEST_F(ScreensTest, APlaceWithoutRewardOffersContinue) {
  MakeContest(12, 11);
  auto w = Reward({});
  EXPECT_FALSE(Active(w->collectButton));
  EXPECT_TRUE(Active(w->continueButton));
  EXPECT_FALSE(w->rewardContent->gameObject()->activeSelf());
  EXPECT_EQ(w->placeText->text(), "12");
  w->continueButton->onClick.Invoke();
  Step(2);
  EXPECT_EQ(journal, (std::vector<std::string>{"hide request", "grant 0"}));
}

TEST_F(ScreensTest, LeagueChangersFollowTheRewardedPlace) {
  MakeContest(12, 4);  // league 1
  auto icon = std::make_shared<Engine::Rendering::Sprite>();
  auto w = LeaderboardUIProvider::Create<LeaderboardConsumableItem_RewardUI>(rewardTemplate);
  // Authored on objects that wake after their fields are set, as a template's do.
  auto badge = UIChild("Badge", w->transform());
  badge->gameObject()->SetActive(false);
  auto enable = badge->gameObject()->AddComponent<RewardUILeagueEnableChanger>();
  enable->rewardUI = w;
  enable->settings = {{0, true}, {1, false}};
  badge->gameObject()->SetActive(true);
  auto image = ImageChild("LeagueIcon", w->transform());
  image->gameObject()->SetActive(false);
  auto changer = image->gameObject()->AddComponent<RewardUILeagueIconChanger>();
  changer->rewardUI = w;
  changer->settings = {{2, nullptr}, {1, icon}};
  image->gameObject()->SetActive(true);
  LeaderboardUIProvider::Init(w, &work, static_cast<Features::Leaderboard::Foundation::RewardHandle::GenericRewardHandler*>(nullptr),
                              work.playerData, ConsumableItemList{}, std::function<void(const ConsumableItemList&)>());
  EXPECT_TRUE(badge->gameObject()->activeSelf());
  Advance(0.15);
  EXPECT_FALSE(badge->gameObject()->activeSelf());
  EXPECT_EQ(image->sprite(), icon);
}

// ---- HUD button ----

TEST_F(ScreensTest, TheButtonShowsThePlaceAndOpensOnlyOnceInited) {
  PlaceCreator creator;
  auto b = LeaderboardUIProvider::CreateButton<LeaderboardButtonUI>(buttonTemplate);
  int clicks = 0;
  b->button->onClick.Invoke();
  EXPECT_EQ(clicks, 0) << "a tap before Init does nothing";
  LeaderboardUIProvider::InitButton(b, &creator, [&] { ++clicks; });
  EXPECT_EQ(b->playerPlaceText->text(), "#7");
  EXPECT_EQ(b->OnScreenUIPanelType(), Core::UI::Providers::OnScreenUIProvider::OnScreenUIPanelType::Down_Right);
  creator.place = 3;
  EXPECT_EQ(b->playerPlaceText->text(), "#7") << "it changes only with the next goal change";
  creator.OnCharacterGoalChange.Invoke(&creator, work);
  EXPECT_EQ(b->playerPlaceText->text(), "#3");
  b->button->onClick.Invoke();
  EXPECT_EQ(clicks, 1);
}

TEST_F(ScreensTest, HidingTheButtonCallsBackAtOnceSoItCanBeDespawned) {
  PlaceCreator creator;
  auto b = LeaderboardUIProvider::CreateButton<LeaderboardButtonUI>(buttonTemplate);
  LeaderboardUIProvider::InitButton(b, &creator, [] {});
  int calls = 0;
  LeaderboardUIProvider::HideButton(b, [&] { ++calls; });
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(b->gameObject()->activeSelf());
  LeaderboardUIProvider::HideButton(b, [&] { ++calls; });
  EXPECT_EQ(calls, 2) << "an inactive button only calls back";
  auto slot = b;
  LeaderboardUIProvider::HideButton(slot, [&] { LeaderboardUIProvider::Despawn(slot); });
  EXPECT_FALSE(slot);
  Step();
  EXPECT_FALSE(b) << "destroyed in the same call";
  creator.OnCharacterGoalChange.Invoke(&creator, work);  // reaches no destroyed button
}

// ---- provider and chain ----

TEST_F(ScreensTest, TheRewardWindowWaitsForTheMainWindowToLeaveTheChain) {
  MakeContest(12, 11);
  auto main = LeaderboardUIProvider::Create<LeaderboardCondumableItem_MainUI>(mainTemplate, settings);
  LeaderboardUIProvider::Init(main, settings, &work);
  LeaderboardUIProvider::Show(main);
  EXPECT_EQ(Current(), &main->chainIdentity);
  LeaderboardUIProvider::Show(main);
  EXPECT_EQ(chain.uiChain.size(), 2u) << "a second entry of the shown window";
  auto reward = Reward({});
  LeaderboardUIProvider::Show(reward);
  EXPECT_FALSE(Shown(reward->canvasGroup));
  LeaderboardUIProvider::Hide(main, nullptr);
  EXPECT_EQ(Current(), &reward->chainIdentity) << "hiding removes both entries of the main window";
  EXPECT_TRUE(Shown(reward->canvasGroup));
  EXPECT_EQ(chain.uiChain.size(), 1u);
}

TEST_F(ScreensTest, AClosedWindowCanBeDespawnedFromItsHideCallback) {
  MakeContest(5, 4);
  auto main = LeaderboardUIProvider::Create<LeaderboardCondumableItem_MainUI>(mainTemplate, settings);
  LeaderboardUIProvider::Show(main);
  LeaderboardUIProvider::Hide(main, nullptr);
  Advance(1.0);
  ASSERT_FALSE(Shown(main->content));
  auto slot = main;
  LeaderboardUIProvider::Hide(slot, [&] { LeaderboardUIProvider::Despawn(slot); });
  EXPECT_FALSE(slot) << "despawned within the hide, which finds the window closed";
  EXPECT_TRUE(chain.uiChain.empty());
}

TEST_F(ScreensTest, WithoutAChainNothingIsShownAndGoneWindowsAreIgnored) {
  MakeContest(5, 4);
  chain.allUIChainProviders_Editor.clear();
  chain.ManualAwake();
  auto main = LeaderboardUIProvider::Create<LeaderboardCondumableItem_MainUI>(mainTemplate, settings);
  LeaderboardUIProvider::FirstShow(main);
  LeaderboardUIProvider::Show(main);
  EXPECT_FALSE(Shown(main->content));
  Ptr<LeaderboardCondumableItem_MainUI> gone;
  LeaderboardUIProvider::SortBarMap(gone, &work);
  LeaderboardUIProvider::RedrawCharacterBars(gone, true);
  LeaderboardUIProvider::Despawn(gone);
  LeaderboardUIProvider::Despawn(main);
  EXPECT_FALSE(main);
}

TEST_F(ScreensTest, AnInterruptedFirstShowPlaysAgainWhenTheChainReturns) {
  MakeContest(20, 10);
  auto main = LeaderboardUIProvider::Create<LeaderboardCondumableItem_MainUI>(mainTemplate, settings);
  LeaderboardUIProvider::Init(main, settings, &work);
  LeaderboardUIProvider::FirstShow(main);
  EXPECT_TRUE(main->IsAnimating());
  other.Queue();
  EXPECT_EQ(journal, (std::vector<std::string>{"other"}));
  Advance(0.5);
  EXPECT_FALSE(Shown(main->content)) << "interrupted: its content hides";
  Advance(5);
  other.Clear();
  EXPECT_EQ(Current(), &main->chainIdentity);
  EXPECT_TRUE(Shown(main->content));
  EXPECT_TRUE(main->IsAnimating()) << "the first show again, from the start";
}

}  // namespace
}  // namespace LeaderboardTests
