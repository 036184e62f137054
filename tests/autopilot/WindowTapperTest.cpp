// The autopilot answers the windows that stop the stick: the completed business first (it is the
// more urgent), then the level-up choice's first card that can be taken; the naming window with
// the name it offers; a boost offer with close,
// or with its video button when the autopilot watches adverts; a full-screen advert is waited out
// and closed with its close button.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "WindowTapperFixture.h"
#include "app/autopilot/WindowTapper.h"
#include "content/Promotions.h"
#include "engine/core/Core.h"
#include "engine/core/Time.h"
#include "engine/devices/AdMediation.h"
#include "engine/devices/Devices.h"
#include "engine/ui/Factory.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "game/Core/StatsSystem/LevelModifiers/LevelModifierBase.h"
#include "game/Core/StatsSystem/Stats/StatBase.h"
#include "game/Core/UI/Businesses/BusinessCompleteUI.h"
#include "game/Core/UI/Businesses/BusinessCompleteUIProvider.h"
#include "game/Core/UI/Businesses/BusinessNameUI.h"
#include "game/Core/UI/Businesses/BusinessNameUIProvider.h"
#include "game/Core/UI/Businesses/LevelUpsUIProvider.h"
#include "game/Core/UI/LevelUp/LevelUpModifierUI.h"
#include "game/Core/UI/RvBoosts/RvMoneyBoostUI.h"
#include "game/Core/UI/RvBoosts/RvMoneyBoostUIProvider.h"
#include "game/Core/UI/Warnings/NoRvAvailableWarning.h"
#include "game/Core/UI/Warnings/NoRvAvailableWarningUIProvider.h"
#include "game/Core/UI/UIProvider/UIChainProvider.h"
#include "sdk/Orvanta.h"
#include "sdk_extensions/CrossPromo/CrossPromo.h"
#include "sdk_extensions/CrossPromo/CrossPromoEvents.h"
#include "sdk_extensions/CrossPromo/CrossPromoManager.h"
#include "sdk_extensions/CrossPromo/CrossPromoUI.h"
#include "sdk_extensions/Discord/DiscordEvents.h"
#include "sdk_extensions/Discord/DiscordManager.h"
#include "sdk_extensions/Discord/DiscordUI.h"
#include "test_support/WorldFixture.h"

namespace {

using Core::UI::Providers::BusinessCompleteUIProvider;
using Core::UI::Providers::LevelUpsUIProvider;

class WindowTapperTest : public TestSupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    DrawnUIRoot();
    Orvanta::remoteConfig().IsLevelUpModifiersEnabled = true;  // the choice window
    tapper = std::make_unique<App::WindowTapper>(*world);
    complete.mainUIPrefab = Engine::UI::UITemplate("BusinessCompleteUI", [](Engine::GameObject& root) {
      auto window = root.AddComponent<Core::UI::BusinessCompleteUI>();
      window->content = Engine::UI::CreateUIObject("Content", root.transform())->AddComponent<Engine::UI::CanvasGroup>();
      window->applyButton = DrawnButton("Apply", window->content->transform());
      window->content->gameObject()->SetActive(false);
    });
    levelUps.levelUpModifierUIPrefab = Engine::UI::UITemplate("LevelUpModifierUI", [](Engine::GameObject& root) {
      auto window = root.AddComponent<Core::UI::LevelUpModifierUI>();
      for (const char* name : {"Card_1", "Card_2"}) {
        auto card = Engine::UI::CreateUIObject(name, root.transform())->AddComponent<Core::UI::LevelUpSelectBar>();
        card->getButton = DrawnButton("Take", card->transform());
        window->modifierSelectBars.push_back(card);
      }
    });
    naming.businessNameUIPrefab = Engine::UI::UITemplate("BusinessNameUI", [](Engine::GameObject& root) {
      auto window = root.AddComponent<Core::UI::BusinessNameUI>();
      window->content = Engine::UI::CreateUIObject("Content", root.transform());
      auto field = Engine::UI::CreateUIObject("Field", window->content->transform());
      window->inputField = field->AddComponent<Engine::UI::InputField>();
      window->inputField->textComponent = Engine::UI::CreateUIObject("Text", field->transform())->AddComponent<Engine::UI::Text>();
      window->applyButton = DrawnButton("Apply", window->content->transform());
    });
    complete.ManualAwake();
    levelUps.ManualAwake();
    naming.ManualAwake();
    chain.allUIChainProviders_Editor = {&complete, &levelUps, &money, &naming};
    chain.ManualAwake();
    for (auto* choice : {&locked, &open})
      choice->OnModifierApplied.Add(
          [this, choice](Core::StatsSystem::Stats::StatModifier*) { taken.push_back(choice == &open ? "open" : "locked"); });
  }
  // Frames half a tap interval apart, as the runner calls the tapper; a tap reaches its button in
  // the world's next frame.
  void Run(int frames) {
    for (int i = 0; i < frames; ++i) {
      now += App::WindowTapper::kTapInterval / 2;
      tapper->Frame(now, [this](const std::string& line) { heard.push_back(line); });
      Step();
    }
  }

  void TearDown() override {
    Orvanta::remoteConfig().IsLevelUpModifiersEnabled = false;
    Core::UI::UIRoot::Instance = nullptr;
    WorldTest::TearDown();
  }

  BusinessCompleteUIProvider complete;
  LevelUpsUIProvider levelUps;
  Core::UI::Providers::RvMoneyBoostUIProvider money;
  Core::UI::Providers::NoRvAvailableWarningUIProvider warning;
  Core::UI::Providers::BusinessNameUIProvider naming;
  Core::UI::Providers::UIChainProvider chain;
  Core::StatsSystem::LevelModifiers::LevelModifierBase locked, open;
  std::unique_ptr<App::WindowTapper> tapper;
  double now = 0.0;
  std::vector<std::string> heard, taken;
};

TEST_F(WindowTapperTest, TheCompletedBusinessIsClosedThenTheFirstChoiceThatCanBeTakenIsTapped) {
  LevelUpsUIProvider::Choices choices{&locked, &open};
  LevelUpsUIProvider::Init(2, choices);
  levelUps.spawnedLevelUpModifierUI->LevelModifiers()[0].first->getButton->SetInteractable(false);
  LevelUpsUIProvider::Show();
  BusinessCompleteUIProvider::Initialize({});
  BusinessCompleteUIProvider::Show();
  ASSERT_TRUE(complete.spawnedUI->IsShown());
  EXPECT_FALSE(LevelUpsUIProvider::IsChoiceWindowShowed()) << "waits behind the completed business";

  Run(2);
  EXPECT_TRUE(heard.empty()) << "a popup is read before it is answered";
  Run(14);
  Advance(0.5);  // the completed window's fade-out
  EXPECT_FALSE(BusinessCompleteUIProvider::IsSpawned());
  EXPECT_FALSE(LevelUpsUIProvider::IsChoiceWindowShowed());
  EXPECT_EQ(taken, (std::vector<std::string>{"open"}));
  EXPECT_EQ(heard.size(), 2u);
  EXPECT_TRUE(chain.uiChain.empty());
  EXPECT_FALSE(tapper->Frame(now + 1.0, {})) << "nothing left waiting for the player";
}

TEST_F(WindowTapperTest, TheNamingWindowIsReadThenAppliedWithTheNameItOffers) {
  using Core::UI::Providers::BusinessNameUIProvider;
  std::vector<std::string> named;
  const auto hide = BusinessNameUIProvider::OnBusinessNameHide.Add([&named](const std::string& name) { named.push_back(name); });
  BusinessNameUIProvider::Init({"Top Dog"}, "Board");
  BusinessNameUIProvider::Show();
  ASSERT_TRUE(naming.spawnedBusinessNameUI && naming.spawnedBusinessNameUI->IsShown());
  Run(2);
  EXPECT_TRUE(heard.empty()) << "the window is read before it is answered";
  Run(14);
  BusinessNameUIProvider::OnBusinessNameHide.Remove(hide);
  EXPECT_EQ(named, std::vector<std::string>{"Top Dog"});
  EXPECT_EQ(heard, std::vector<std::string>{"taps apply on the business name"});
  EXPECT_FALSE(naming.spawnedBusinessNameUI);
  EXPECT_TRUE(chain.uiChain.empty());
}

TEST_F(WindowTapperTest, ABoostOfferIsClosedOrAnsweredWithItsVideoAndClosedWhenNoVideoComes) {
  using Core::UI::Providers::RvMoneyBoostUIProvider;
  money.rvMoneyBoostUIPrefab = Engine::UI::UITemplate("RvMoneyBoostUI", [](Engine::GameObject& root) {
    auto window = root.AddComponent<Core::UI::RvMoneyBoostUI>();
    window->content = Engine::UI::CreateUIObject("Content", root.transform());
    window->applyButton = DrawnButton("Video", window->content->transform());
    window->closeButton = DrawnButton("Close", window->content->transform());
    // Without the shop the popup centres its video button: the close stays clear of the centre line.
    Engine::UI::RectOf(*window->closeButton->gameObject())->SetAnchoredPosition({300.0f, 400.0f});
  });
  money.ManualAwake();
  warning.noRvAvailableWarningPrefab = Engine::UI::UITemplate("NoRvAvailableWarning", [](Engine::GameObject& root) {
    root.AddComponent<NoRvAvailableWarning>()->content = Engine::Ptr<Engine::Transform>(Engine::UI::CreateUIObject("Content", root.transform())->transform());
  });
  warning.ManualAwake();
  Step(200);  // the warning waits for its first two seconds of game time
  struct Case {
    bool watchAdverts;
    std::vector<std::string> heard;
  };
  const Case cases[] = {
      {false, {"taps close on the money boost"}},
      {true,
       {"taps the video button on the money boost", "no video available for the money boost",
        "taps close on the money boost"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.watchAdverts);
    heard.clear();
    tapper->watchAdverts = c.watchAdverts;
    std::vector<bool> answers;
    RvMoneyBoostUIProvider::Init(100, [&](bool success) { answers.push_back(success); });
    RvMoneyBoostUIProvider::Show();
    for (int i = 0; i < 12 && RvMoneyBoostUIProvider::IsSpawned(); ++i) {
      Step(15);
      Run(1);
    }
    EXPECT_FALSE(RvMoneyBoostUIProvider::IsSpawned()) << tapper->HoldReason();
    EXPECT_EQ(heard, c.heard);
    EXPECT_EQ(answers, (std::vector<bool>{false}));
    Step(300);
  }
}

TEST_F(WindowTapperTest, AFullScreenAdvertIsWaitedOutAndClosedWithATapOnItsCloseButton) {
  using Engine::Devices::AdMediation;
  Engine::Devices::ResetForNewRun();
  AdMediation::LoadInterstitial("int");
  ASSERT_TRUE(RunUntil([] { return AdMediation::IsInterstitialReady("int"); }, 5.0));
  AdMediation::ShowInterstitial("int", "placement");
  Step(2);
  ASSERT_TRUE(AdMediation::FullScreenShowing());
  const double shownAt = world->time().realtimeSinceStartup;
  double closedAt = -1.0;
  for (int frame = 0; frame < 600 && closedAt < 0.0; ++frame) {
    EXPECT_TRUE(tapper->Frame(world->time().time, [this](const std::string& line) { heard.push_back(line); }))
        << "the advert holds the player";
    Step();
    if (!AdMediation::FullScreenShowing()) closedAt = world->time().realtimeSinceStartup;
  }
  ASSERT_GE(closedAt, 0.0) << "the autopilot closed the advert";
  EXPECT_GE(closedAt - shownAt, AdMediation::settings().showSeconds) << "not before its video has played";
  EXPECT_EQ(heard, (std::vector<std::string>{"taps close on the advert"}));
  EXPECT_FALSE(tapper->Frame(world->time().time, {}));
  Engine::Devices::ResetForNewRun();
}

TEST_F(WindowTapperTest, TheCrossPromotionWindowIsClosedOnceItsCloseButtonShowsUnlessTurnedOff) {
  namespace CP = Kestrow::OrvantaExternals::CrossPromo;
  for (const bool answer : {true, false}) {
    SCOPED_TRACE(answer ? "answering" : "turned off");
    CP::CrossPromoManager::ResetForNewRun();
    Content::RegisterPromotionTemplates();
    CP::CrossPromo::Initialize();
    CP::CrossPromoManager::CurrentCrossPromoItem = CP::CrossPromoItem{};
    CP::CrossPromoManager::CrossPromoData.showCloseButtonAfterTime = 3.0f;
    auto window = CP::CrossPromoManager::instance->gameObject()->GetComponentInChildren<CP::CrossPromoUI>(true);
    Step();
    tapper->answerPromotions = answer;
    heard.clear();
    CP::CrossPromoEvents::ShowWindowImmediately();
    const double shownAt = world->time().realtimeSinceStartup;
    double closedAt = -1.0;
    for (int frame = 0; frame < 400 && closedAt < 0.0; ++frame) {
      tapper->Frame(world->time().realtimeSinceStartup, [this](const std::string& line) { heard.push_back(line); });
      Step();
      if (Engine::Time::timeScale() == 1.0f && frame > 2) closedAt = world->time().realtimeSinceStartup;
    }
    if (answer) {
      ASSERT_GE(closedAt, 0.0);
      EXPECT_GE(closedAt - shownAt, 3.5) << "not before its close button shows";
      EXPECT_EQ(heard, (std::vector<std::string>{"taps close on the cross-promotion window"}));
    } else {
      EXPECT_LT(closedAt, 0.0);
      EXPECT_TRUE(heard.empty());
      window->Hide();
    }
    Engine::Object::DestroyImmediate(CP::CrossPromoManager::instance->gameObject());
    CP::CrossPromoEvents::OnShowWindowImmediately.Clear();
    Step();
  }
  CP::CrossPromoManager::ResetForNewRun();
}

// Both modules' windows stop the game's clock while they are up, and the autopilot is handed that
// clock: it reads and taps on the real clock, so it closes them whatever their close delay.
TEST_F(WindowTapperTest, ThePausingWindowsAreClosedThoughTheGameClockStandsStillUnderThem) {
  namespace CP = Kestrow::OrvantaExternals::CrossPromo;
  namespace Community = Kestrow::OrvantaExternals::Discord;
  Engine::UI::CreateEventSystem("EventSystem");
  Content::RegisterPromotionTemplates();
  const struct {
    const char* what;
    bool community;
    float closeAfter;
  } cases[] = {
      {"the community window, its close after 2 s", true, 2.0f},
      {"the community window, its close at once", true, 0.0f},
      {"the cross-promotion window, its close after 2 s", false, 2.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A tapper of its own per case: the cases' clean-up clears the modules' events, its hearing too.
    tapper = std::make_unique<App::WindowTapper>(*world);
    Engine::Ptr<Engine::GameObject> module;
    if (c.community) {
      Community::DiscordManager::Init();
      Community::DiscordManager::DiscordData.showCloseButtonAfterTime = c.closeAfter;
      module = world->Find(Community::DiscordManager::kInstanceName);
    } else {
      CP::CrossPromoManager::ResetForNewRun();
      CP::CrossPromo::Initialize();
      CP::CrossPromoManager::CurrentCrossPromoItem = CP::CrossPromoItem{};
      CP::CrossPromoManager::CrossPromoData.showCloseButtonAfterTime = c.closeAfter;
      module = Engine::Ptr<Engine::GameObject>(CP::CrossPromoManager::instance->gameObject());
    }
    ASSERT_TRUE(module);
    Step();
    heard.clear();
    if (c.community)
      Community::DiscordEvents::ShowWindowImmediately();
    else
      CP::CrossPromoEvents::ShowWindowImmediately();
    const double shownAt = world->time().realtimeSinceStartup;
    double closedAt = -1.0;
    for (int frame = 0; frame < 600 && closedAt < 0.0; ++frame) {
      // The game's clock, as the autopilot hands it on: it stands still while the window is up.
      tapper->Frame(world->time().time, [this](const std::string& line) { heard.push_back(line); });
      Step();
      if (Engine::Time::timeScale() == 1.0f && frame > 2) closedAt = world->time().realtimeSinceStartup;
    }
    ASSERT_GE(closedAt, 0.0) << "the window is closed and the game runs on";
    EXPECT_GE(closedAt - shownAt, App::WindowTapper::kReadTime) << "read first";
    EXPECT_EQ(heard, (std::vector<std::string>{c.community ? "taps close on the community window"
                                                           : "taps close on the cross-promotion window"}));
    Engine::Object::DestroyImmediate(module.get());
    Community::DiscordEvents::OnShowWindowImmediately.Clear();
    CP::CrossPromoEvents::OnShowWindowImmediately.Clear();
    Step();
  }
  Community::DiscordManager::ResetForNewRun();
  CP::CrossPromoManager::ResetForNewRun();
}

}  // namespace
