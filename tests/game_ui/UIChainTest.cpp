/*
 * Checks the queue that decides which of several windows shows, and the services a provider blocks
 * while its window shows. Chain tests raise a provider's events to queue, clear or continue
 * entries, and compare the journal that the entries' actions write, so the exact order of show,
 * stop and cancel is tested. Provider tests call OnShow and OnHide directly and look at input,
 * ads, sounds and the banner, including blocks held by two providers at once. The closing test
 * covers how the chain's authored list of providers is gathered and filtered.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/Core/UI/UIProvider/IUIChainProvider.h"
#include "game/Core/UI/UIProvider/UIChainProvider.h"
#include "game/Core/UI/UIProvider/UIProviderBase.h"
#include "UIFixture.h"

namespace {

using Core::UI::Providers::IUIChainProvider;
using Core::UI::Providers::UIChainProvider;

// Joins both bases, so one object can be listed in a chain and can also block services. It owns
// the three events, which the tests raise themselves in place of a real window.
class ChainedProvider : public UITest::BlockingProvider, public IUIChainProvider {
 public:
  int generalOrder = 2;
  Engine::Event<const AddToChainData&> addToChain;
  Engine::Event<IUIChainProvider*> continueChain;
  Engine::Event<ChainUI> clearFromChain;

  int32_t GeneralOrder() const override { return generalOrder; }
  Engine::Event<const AddToChainData&>& AddToChain() override { return addToChain; }
  Engine::Event<IUIChainProvider*>& ContinueChain() override { return continueChain; }
  Engine::Event<ChainUI>& ClearFromChain() override { return clearFromChain; }
};

class UIChainTest : public UITest::UIFixture {
 protected:
  void SetUp() override {
    UIFixture::SetUp();
    provider = std::make_unique<ChainedProvider>();
    other = std::make_unique<ChainedProvider>();
    chain = std::make_unique<UIChainProvider>();
    // The list has to be filled before ManualAwake, which subscribes to the events of the
    // providers it finds there.
    chain->allUIChainProviders_Editor = {provider.get(), other.get()};
    chain->ManualAwake();
  }
  void TearDown() override {
    // The chain goes before the providers, because it is subscribed to events that they own.
    chain.reset();
    other.reset();
    provider.reset();
    UIFixture::TearDown();
  }
  // Queues an entry whose actions write "show/stop/cancel <name>" into the journal.
  void Queue(const std::string& name, float order, const Engine::Template* window) {
    provider->addToChain.Invoke(IUIChainProvider::AddToChainData(
        provider.get(), window, order, [this, name] { journal.push_back("show " + name); },
        [this, name] { journal.push_back("stop " + name); }, [this, name] { journal.push_back("cancel " + name); }));
  }
  void Clear(const Engine::Template* window) { provider->clearFromChain.Invoke(window); }

  std::unique_ptr<ChainedProvider> provider, other;
  std::unique_ptr<UIChainProvider> chain;
  // Told apart by address only. The builders can stay empty because the journal actions stand in
  // for real windows.
  Engine::Template a{"chain_a", [](Engine::GameObject&) {}};
  Engine::Template b{"chain_b", [](Engine::GameObject&) {}};
  Engine::Template c{"chain_c", [](Engine::GameObject&) {}};
  std::vector<std::string> journal;
};

using Journal = std::vector<std::string>;

TEST_F(UIChainTest, PriorityIsGeneralOrderPlusOneMinusTheClampedInternalOrder) {
  struct Case {
    float internalOrder, expected;
  };
  // The internal order is clamped to the range -1 to 1 and then subtracted from 2 + 1. So -4
  // counts as -1 and gives 4, 0.1 gives 2.9, and 3 counts as 1 and gives 2. A smaller internal
  // order means a higher priority.
  for (const Case& k : {Case{-4.0f, 4.0f}, Case{-1.0f, 4.0f}, Case{0.0f, 3.0f}, Case{0.1f, 2.9f}, Case{3.0f, 2.0f}}) {
    EXPECT_FLOAT_EQ(IUIChainProvider::ChainPriority(2, k.internalOrder), k.expected) << k.internalOrder;
  }
}

TEST_F(UIChainTest, ArrivalOrderAndStrictlyHigherPriorityDecideWhatShows) {
  struct Case {
    const char* name;
    float first, second;
    Journal afterBoth;
  };
  for (const Case& k : {Case{"lower first", 11, 12, {"show a", "stop a", "show b"}},
                        Case{"higher first", 12, 11, {"show a"}},
                        Case{"equal", 3, 3, {"show a"}},
                        Case{"a little higher", 3, 3.5f, {"show a", "stop a", "show b"}}}) {
    SCOPED_TRACE(k.name);
    // Each case ends with one entry still queued, and waking the chain again empties it.
    chain->ManualAwake();
    journal.clear();
    Queue("a", k.first, &a);
    Queue("b", k.second, &b);
    EXPECT_EQ(journal, k.afterBoth);
    journal.clear();
    // Whichever shows is cleared; the other shows next (an interrupted entry shows a second time).
    const bool bShows = k.second > k.first;
    Clear(bShows ? &b : &a);
    EXPECT_EQ(journal, bShows ? Journal({"cancel b", "show a"}) : Journal({"cancel a", "show b"}));
  }
}

TEST_F(UIChainTest, ClearingRemovesEveryEntryOfTheWindowAndLeavesAnotherShownWindowAlone) {
  Queue("a", 5, &a);
  Queue("b", 4, &b);
  Queue("b again", 4, &b);
  Queue("c", 3, &c);
  // Both b entries go without any action being run, as neither had been shown. That leaves a and
  // c.
  Clear(&b);  // queued, not current
  EXPECT_EQ(journal, Journal({"show a"}));
  EXPECT_EQ(chain->uiChain.size(), 2u);

  // Ties with the a entry already showing, so it waits without a journal line. Three entries are
  // now queued, and clearing a takes two of them.
  Queue("a again", 5, &a);
  journal.clear();
  Clear(&a);  // current: cancelled, both of its entries go, the next head shows
  EXPECT_EQ(journal, Journal({"cancel a", "show c"}));
  EXPECT_EQ(chain->uiChain.size(), 1u);

  journal.clear();
  Clear(&c);
  EXPECT_EQ(journal, Journal({"cancel c"}));
  EXPECT_TRUE(chain->uiChain.empty());
  EXPECT_FALSE(chain->curActionData);
}

TEST_F(UIChainTest, ContinueFinishesTheCurrentEntryWhoeverRaisesIt) {
  Queue("a", 5, &a);
  Queue("b", 4, &b);
  // The other provider queued neither entry, yet its event finishes a. Unlike Clear, this runs no
  // cancel action before b shows.
  other->continueChain.Invoke(other.get());
  EXPECT_EQ(journal, Journal({"show a", "show b"})) << "no cancel on continue";
  other->continueChain.Invoke(other.get());
  EXPECT_TRUE(chain->uiChain.empty());
  other->continueChain.Invoke(other.get());  // idle: nothing happens
  EXPECT_EQ(journal.size(), 2u);
}

// The calls nest. While a's show action is still running, Clear cancels a and removes it, so Queue
// finds the chain idle and shows c at once. When the outer call returns, c must still be the
// current entry.
TEST_F(UIChainTest, AMainActionMayQueueAndClearWhileItRuns) {
  // Showing a clears itself at once and queues c: the chain works on its own copy of the entry.
  provider->addToChain.Invoke(IUIChainProvider::AddToChainData(
      provider.get(), &a, 5,
      [this] {
        journal.push_back("show a");
        Clear(&a);
        Queue("c", 1, &c);
      },
      {}, [this] { journal.push_back("cancel a"); }));
  EXPECT_EQ(journal, Journal({"show a", "cancel a", "show c"}));
  ASSERT_TRUE(chain->curActionData);
  EXPECT_EQ(chain->curActionData->chainUI, &c);
}

TEST_F(UIChainTest, RepeatedAwakeSubscribesOncePerProviderAndEmptiesTheQueue) {
  Queue("a", 5, &a);
  // The provider is now listed twice and the chain has been woken three times in all. Every
  // surplus subscription would queue b once more, so a single entry and a single "show b" prove
  // there is just one.
  chain->allUIChainProviders_Editor.push_back(provider.get());  // listed twice
  chain->ManualAwake();
  chain->ManualAwake();
  EXPECT_TRUE(chain->uiChain.empty());
  EXPECT_EQ(chain->allUIChainProviders.size(), 2u);
  journal.clear();
  Queue("b", 5, &b);
  EXPECT_EQ(journal, Journal({"show b"}));
  EXPECT_EQ(chain->uiChain.size(), 1u);

  // A provider the chain does not list has its entries dropped.
  ChainedProvider unlisted;
  // Priority 9 would beat the 5 of b if the entry arrived, but the chain never subscribed to this
  // provider's event.
  unlisted.addToChain.Invoke(IUIChainProvider::AddToChainData(&unlisted, &c, 9, [this] { journal.push_back("show c"); }, {}, {}));
  EXPECT_EQ(chain->uiChain.size(), 1u);
}

class ProviderBaseTest : public UITest::UIFixture {
 protected:
  void SetUp() override {
    UIFixture::SetUp();
    MakeServices();
    // The SDK's start-up is not under test here: only its initialized state.
    OrvantaSpace::OrvantaManager::initialized = true;
    // The banner has to be showing first, or a provider hiding it would change nothing that a test
    // could see.
    Orvanta::ShowBanner();
  }
  struct Flags {
    const char* name;
    bool input, interstitial, sounds, banner;
  };
  // The two sets are exact opposites, so each flag is tested both on and off.
  static constexpr Flags kFlagSets[] = {{"defaults", true, true, false, false}, {"sounds and banner", false, false, true, true}};
  static void Author(UITest::BlockingProvider& p, const Flags& k) {
    p.disablePlayerInputOnShow = k.input;
    p.disableInterstitialOnShow = k.interstitial;
    p.disableGameSoundsOnShow = k.sounds;
    p.disableBannerOnShow = k.banner;
  }
  // Each flagged service is blocked, or every service is free.
  void ExpectBlocked(const Flags& k, bool blocked) {
    EXPECT_EQ(InputOn(), !(blocked && k.input));
    EXPECT_EQ(InterstitialBlocked(), blocked && k.interstitial);
    EXPECT_EQ(SoundsOn(), !(blocked && k.sounds));
    EXPECT_EQ(Orvanta::bannerShown(), !(blocked && k.banner));
  }
};

TEST_F(ProviderBaseTest, ShowAndHideSwitchTheirFlaggedServices) {
  for (const Flags& k : kFlagSets) {
    SCOPED_TRACE(k.name);
    ChainedProvider p;
    Author(p, k);
    p.OnShow();
    ExpectBlocked(k, true);
    EXPECT_EQ(Orvanta::bannerAutoRefresh(), !k.banner) << "the refresh stops before the banner hides";
    p.OnHide();
    ExpectBlocked(k, false);
  }
}

TEST_F(ProviderBaseTest, ABlockComesBackOnlyWhenTheLastProviderHoldingItHides) {
  for (const Flags& k : kFlagSets) {
    SCOPED_TRACE(k.name);
    ChainedProvider first, second;
    Author(first, k);
    Author(second, k);
    first.OnShow();
    // If the second call counted as another hold, the single OnHide below would not release it,
    // and the services would stay blocked after both providers had hidden.
    first.OnShow();  // a window shown again holds once
    second.OnShow();
    first.OnHide();
    ExpectBlocked(k, true);
    second.OnHide();
    ExpectBlocked(k, false);
  }
}

TEST_F(ProviderBaseTest, TheBannerRefreshMovesOnlyWhileTheBannerShows) {
  Orvanta::StopBannerAutoRefresh();
  EXPECT_FALSE(Orvanta::bannerAutoRefresh());
  Orvanta::HideBanner();
  Orvanta::StartBannerAutoRefresh();
  EXPECT_FALSE(Orvanta::bannerAutoRefresh()) << "hidden: nothing";
  Orvanta::ShowBanner();
  Orvanta::StartBannerAutoRefresh();
  EXPECT_TRUE(Orvanta::bannerAutoRefresh());
  // The reset also drops the initialized state that SetUp had set, so the Stop call below has no
  // effect even with the banner showing.
  Orvanta::ResetForNewRun();
  Orvanta::ShowBanner();
  Orvanta::StopBannerAutoRefresh();
  EXPECT_TRUE(Orvanta::bannerAutoRefresh()) << "not initialized: nothing";
}

}  // namespace

// The authoring tool keeps only chain providers, in project order; the check drops what is gone or no provider.
TEST_F(UIChainTest, TheAuthoringToolListsOnlyChainProvidersAndTheCheckDropsTheRest) {
  auto plain = std::make_unique<Core::UI::Providers::UIProviderBase>();
  // The plain provider has no chain interface and is left out, while the other two keep the order
  // they were passed in.
  chain->FindAllChainProviders({other.get(), plain.get(), provider.get()});
  ASSERT_EQ(chain->allUIChainProviders_Editor.size(), 2u);
  EXPECT_EQ(chain->allUIChainProviders_Editor[0].get(), other.get());
  EXPECT_EQ(chain->allUIChainProviders_Editor[1].get(), provider.get());

  auto doomed = std::make_unique<ChainedProvider>();
  // Two entries to keep, one of the wrong type and one about to be destroyed. The list does not
  // own its providers, so resetting the unique_ptr really ends the object and OnValidate has to
  // notice that.
  chain->allUIChainProviders_Editor = {provider.get(), plain.get(), doomed.get(), other.get()};
  doomed.reset();
  chain->OnValidate();
  ASSERT_EQ(chain->allUIChainProviders_Editor.size(), 2u);
  EXPECT_EQ(chain->allUIChainProviders_Editor[0].get(), provider.get());
  EXPECT_EQ(chain->allUIChainProviders_Editor[1].get(), other.get());
}
