/*
 * Drives the steps tutorial window through its provider and the UI chain, with a more urgent
 * provider competing for the same turn. The fixture builds the templates in code and wakes the
 * provider, then the chain; the tests act through the provider's static calls and look at the
 * window it spawned. Init has to come before Show, as it hands over the cards that the window
 * builds when its turn comes. The hide event is written down together with the window's alpha and
 * the chain's state, which lets a test check the order of the closing steps.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UIFixture.h"
#include "engine/core/Template.h"
#include "engine/ui/Factory.h"
#include "engine/ui/Selectable.h"
#include "game/Core/UI/StepsTutorialUI/StepsTutorialUI.h"
#include "game/Core/UI/UIProvider/StepsTutorialUIProvider.h"
#include "game/Core/UI/UIProvider/UIChainProvider.h"

namespace {

using Core::UI::StepsTutorialCard;
using Core::UI::StepsTutorialData;
using Core::UI::StepsTutorialUI;
using Core::UI::Providers::StepsTutorialUIProvider;
using Engine::GameObject;

// A card that remembers the window that built it.
class RecordingCard : public StepsTutorialCard {
 public:
  void Init(StepsTutorialUI* owner) override { builtBy = owner; }
  StepsTutorialUI* builtBy = nullptr;
};

// A chained window more urgent than the steps tutorial, shown and cleared by the test.
class UrgentProvider : public Engine::DataAsset, public Core::UI::Providers::UIChainEvents {
 public:
  // Above the tutorial, whose entry gets order 10.9, so this window takes the turn whenever both
  // are queued.
  int32_t GeneralOrder() const override { return 20; }
  // The address of identity names this entry in the chain, so Clear has to pass the same pointer.
  // The two callbacks do nothing: only the effect on the tutorial matters here.
  void Queue() { addToChain_.Invoke(AddToChainData(this, &identity, 20.0f, [] {}, [] {}, nullptr)); }
  void Clear() { clearFromChain_.Invoke(&identity); }
  Engine::Template identity{"urgent", [](GameObject&) {}};
};

// The providers and the chain are plain members and fresh for each test, while the provider's
// events are static and outlive them.
class StepsTutorialUITest : public UITest::UIFixture {
 protected:
  void SetUp() override {
    UIFixture::SetUp();
    MakeServices();
    // Content starts transparent, untouchable and inactive, so a test that finds it otherwise
    // knows that showing the window changed it.
    provider.stepsTutorialUIProviderPrefab = Engine::UI::UITemplate("StepsTutorialUI", [](GameObject& root) {
      auto window = root.AddComponent<StepsTutorialUI>();
      auto content = Engine::UI::CreateUIObject("Content", root.transform());
      window->content = content->AddComponent<Engine::UI::CanvasGroup>();
      window->content->SetAlpha(0.0f);
      window->content->SetInteractable(false);
      content->SetActive(false);
      window->cardParrent = Engine::UI::CreateUIObject("Cards", content->transform())->transform();
      window->downInfoParrent = Engine::UI::CreateUIObject("DownInfo", content->transform())->transform();
    });
    for (const char* name : {"Card_Move", "Card_Collect", "Card_Build"})
      data.cards.push_back(Engine::UI::UITemplate(name, [](GameObject& root) { root.AddComponent<RecordingCard>(); }));
    data.downInfo = Engine::UI::UITemplate("DownInfo", [](GameObject& root) {
      auto info = root.AddComponent<Core::UI::StepsTutorialDownInfo>();
      info->closeButton = Engine::UI::CreateUIObject("Close", root.transform())->AddComponent<Engine::UI::Button>();
    });
    provider.ManualAwake();
    // Taken after the provider wakes and before a window exists, so the count must return to this
    // number once a window is gone.
    registeredBefore = root->registeredUI.size();
    // Both providers are in the list before the chain wakes.
    chain.allUIChainProviders_Editor = {&provider, &urgent};
    chain.ManualAwake();
    // Records the state at the very moment of the event: alpha 1 means the fade-out has not begun,
    // and a set curActionData means the chain has not moved on.
    hides = StepsTutorialUIProvider::StepsTutorial_Hide.Add([this] {
      const StepsTutorialUI* w = Window();
      heard.push_back(std::string("hide, alpha ") + (w && w->content->alpha() == 1.0f ? "1" : "not 1") +
                      (chain.curActionData ? ", chain still on it" : ", chain moved on"));
    });
  }
  void TearDown() override {
    // The listener captures the fixture and the event is static, so leaving it would call into a
    // destroyed fixture in a later test.
    StepsTutorialUIProvider::StepsTutorial_Hide.Remove(hides);
    UIFixture::TearDown();
  }
  // Null before Init and again after the fade-out, so ask anew after a hide instead of keeping the
  // pointer.
  StepsTutorialUI* Window() const { return provider.spawnedStepsTutorialUI.get(); }
  std::vector<std::string> Children(Engine::Transform* parent) const {
    std::vector<std::string> names;
    for (int i = 0; i < parent->childCount(); ++i) {
      auto* child = parent->GetChild(i)->gameObject();
      // A destroyed child can still hang under its parent for a while; skipping it leaves only the
      // cards of the latest build.
      if (child->IsAlive()) names.push_back(child->name());
    }
    return names;
  }

  StepsTutorialUIProvider provider;
  UrgentProvider urgent;
  Core::UI::Providers::UIChainProvider chain;
  StepsTutorialData data;
  Engine::SubscriptionId hides = 0;
  size_t registeredBefore = 0;
  std::vector<std::string> heard;
};

TEST_F(StepsTutorialUITest, ItsTurnBuildsTheCardsInOrderAndFadesInBeforeItTakesTouches) {
  // Init already spawns the window and places it in its layer, but the cards wait for its turn in
  // the chain.
  StepsTutorialUIProvider::Init(data);
  ASSERT_TRUE(Window());
  EXPECT_EQ(Core::UI::Providers::HandleOf(Window())->parent()->gameObject()->name(), "--- 10 ---");
  EXPECT_TRUE(Window()->spawnedCards.empty()) << "Init only keeps the data";

  StepsTutorialUIProvider::Show();
  ASSERT_TRUE(chain.curActionData);
  // The chain knows the tutorial by the address of its template field, just as it knows the urgent
  // window by its identity.
  EXPECT_EQ(chain.curActionData->chainUI, &provider.stepsTutorialUIProviderPrefab);
  EXPECT_FLOAT_EQ(chain.curActionData->order, 10.9f);
  EXPECT_FALSE(InputOn());
  EXPECT_TRUE(InterstitialBlocked());

  StepsTutorialUI* window = Window();
  EXPECT_EQ(Children(window->cardParrent.get()), (std::vector<std::string>{"Card_Move", "Card_Collect", "Card_Build"}));
  ASSERT_EQ(window->spawnedCards.size(), 3u);
  for (auto& card : window->spawnedCards) EXPECT_EQ(static_cast<RecordingCard*>(card.get())->builtBy, window);
  ASSERT_TRUE(window->spawnedDownInfo);
  EXPECT_EQ(window->spawnedDownInfo->owner.get(), window);
  EXPECT_TRUE(window->content->gameObject()->activeSelf());
  // Touches are caught from the start although nothing can be pressed yet, so a tap during the
  // fade does not reach what lies below.
  EXPECT_TRUE(window->content->blocksRaycasts());
  EXPECT_FALSE(window->content->interactable());

  Advance(0.45);
  EXPECT_FALSE(window->content->interactable()) << "not before the half-second fade ends";
  // 0.45 + 0.1 = 0.55 s, just past the 0.5 s fade.
  Advance(0.1);
  EXPECT_FLOAT_EQ(window->content->alpha(), 1.0f);
  EXPECT_TRUE(window->content->interactable());
}

TEST_F(StepsTutorialUITest, TheCloseButtonHidesItInputFirstInterstitialsAfterTheFade) {
  StepsTutorialUIProvider::Init(data);
  StepsTutorialUIProvider::Show();
  Advance(0.6);
  StepsTutorialUI* window = Window();
  // This Ptr turns false when the object is destroyed; the raw window pointer must not be used
  // after the fade-out.
  Engine::Ptr<GameObject> windowObject(window->gameObject());

  // The event comes first, with the window still opaque and in the chain. Then the chain moves on
  // and input returns, both within this call; only interstitials wait for the fade.
  window->spawnedDownInfo->closeButton->Press();
  EXPECT_EQ(heard, (std::vector<std::string>{"hide, alpha 1, chain still on it"}));
  EXPECT_FALSE(chain.curActionData) << "the chain moves on at once";
  EXPECT_TRUE(InputOn());
  EXPECT_TRUE(InterstitialBlocked()) << "until the fade-out ends";
  EXPECT_FALSE(window->content->interactable());
  EXPECT_TRUE(window->content->blocksRaycasts());

  Advance(0.6);
  EXPECT_FALSE(InterstitialBlocked());
  EXPECT_FALSE(provider.spawnedStepsTutorialUI);
  EXPECT_FALSE(windowObject) << "destroyed";
  EXPECT_EQ(root->registeredUI.size(), registeredBefore) << "unregistered";

  heard.clear();
  StepsTutorialUIProvider::Hide();
  EXPECT_TRUE(heard.empty()) << "nothing without a window";
}

TEST_F(StepsTutorialUITest, AMoreUrgentWindowKeepsItWaitingAndHidesItUntilItsTurnComesBack) {
  // Queued first, it holds the turn, so Show below only puts the tutorial in line.
  urgent.Queue();
  StepsTutorialUIProvider::Init(data);
  StepsTutorialUIProvider::Show();
  EXPECT_TRUE(InputOn()) << "untouched until its turn";
  EXPECT_FALSE(InterstitialBlocked());
  EXPECT_TRUE(Window()->spawnedCards.empty());

  urgent.Clear();
  // No time has passed since Clear: the chain hands over the turn inside that call.
  EXPECT_FALSE(InputOn());
  Advance(0.6);
  ASSERT_EQ(Window()->spawnedCards.size(), 3u);

  // Pushed aside: invisible and untouchable at once; shown again, it is built again.
  urgent.Queue();
  EXPECT_FLOAT_EQ(Window()->content->alpha(), 0.0f);
  EXPECT_FALSE(Window()->content->interactable());
  EXPECT_FALSE(Window()->content->blocksRaycasts());
  urgent.Clear();
  Step();
  // Exactly three live names prove that the first set of cards went when the second was built.
  EXPECT_EQ(Children(Window()->cardParrent.get()), (std::vector<std::string>{"Card_Move", "Card_Collect", "Card_Build"}));
}

}  // namespace
