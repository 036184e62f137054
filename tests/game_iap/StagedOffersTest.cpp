// The snake and line offers: runs of stages taken in order on windows whose bars slide on.
#include <limits>

#include "IAPFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Effects.h"
#include "engine/ui/Factory.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/Core/ConsumableItems/ConsumableItemsDataStore.h"
#include "game/Core/ConsumableItems/CurrencyConsumableItem.h"
#include "game/Core/IAP/Grades/IAPGradesService.h"
#include "game/Core/IAP/Offers/Activators/IAPOfferSpendAreaActivator.h"
#include "game/Core/Offers/LineOffers/LineOffer.h"
#include "game/Core/Offers/LineOffers/UI/LineOfferButton.h"
#include "game/Core/Offers/LineOffers/UI/LineOfferItemsBar.h"
#include "game/Core/Offers/SnakeOffers/SnakeOffer.h"
#include "game/Core/UI/Items/ConsumableItemView.h"
#include "game/Core/UI/Items/CurrencyConsumableItemUI.h"
#include "game/Core/UI/Warnings/NoInternetWarning.h"
#include "game/Core/UI/Warnings/NoInternetWarningUIProvider.h"
#include "game/Infrastructure/Saves/SaveLoadSystem.h"
#include "game/Extensions/Extensions.h"
#include "game/Infrastructure/Services/UserTimeTracker.h"

namespace IAPTesting {

using Core::IAP::IAPGrade;
using Core::IAP::IAPOfferState;
using Core::Offers::LineOffer;
using Core::Offers::SnakeOffer;
using Core::Offers::SnakeOfferData;
using Core::Offers::StagedOffer;
using Core::Offers::UI::LineOfferUI;
using Core::Offers::UI::LineOfferUIProvider;
using Core::Offers::UI::SnakeOfferItemsBar;
using Core::Offers::UI::SnakeOfferUI;
using Core::Offers::UI::SnakeOfferUIProvider;
using Core::Offers::UI::StagedOfferUI;
namespace UIF = Engine::UI;

namespace {

// A bar with its lock, warning and price; `Bar` is the family's bar kind.
template <class Bar>
Engine::Template StageBarTemplate(const char* name) {
  return UIF::UITemplate(name, [](Engine::GameObject& root) {
    UIF::RectOf(root)->SetSizeDelta({400.0f, 150.0f});
    auto bar = root.AddComponent<Bar>();
    bar->itemsLayout = UIF::CreateUIObject("Items", root.transform())->AddComponent<UIF::HorizontalLayoutGroup>();
    bar->underlay = UIF::CreateUIObject("Underlay", root.transform())->AddComponent<UIF::Image>();
    bar->purchaseButton = UIF::CreateUIObject("Purchase", root.transform())->AddComponent<UIF::Button>();
    bar->lockedButton = UIF::CreateUIObject("Locked", root.transform())->AddComponent<UIF::Button>();
    bar->priceText = UIF::CreateUIObject("Price", root.transform())->AddComponent<UIF::Text>();
    bar->priceText->SetText("Free");
    bar->itemViewPrefab = Engine::Template("test_stage_card", [](Engine::GameObject& card) {
      auto view = card.AddComponent<Core::UI::ConsumableItems::ConsumableItemView>();
      view->descriptionText = UIF::CreateUIObject("Amount", card.transform())->AddComponent<UIF::Text>();
    });
    auto warningObject = UIF::CreateUIObject("Warning", root.transform());
    bar->warning = warningObject->AddComponent<Core::Offers::UI::SnakeOfferUIWarning>();
    bar->warning->content = UIF::CreateUIObject("Content", warningObject->transform())->AddComponent<UIF::CanvasGroup>();
    bar->warning->content->gameObject()->SetActive(false);
    bar->warning->duration = 2.0f;
    bar->locker = root.AddComponent<Core::Offers::UI::SnakeOfferItemsBarLocker>();
    bar->locker->priceText = bar->priceText;
    bar->locker->purchaseButton = bar->purchaseButton;
    bar->locker->lockedButton = bar->lockedButton;
    bar->locker->dissolveEffect = root.AddComponent<UIF::UIDissolve>();
    bar->locker->locker = UIF::CreateUIObject("Lock", root.transform())->AddComponent<UIF::Image>();
    bar->locker->lockerMovePreset.animationTime = 0.3f;
    bar->locker->lockerScalePreset.animationTime = 0.3f;
    bar->locker->lockerFadePreset.animationTime = 0.3f;
  });
}

class StagedOffersTest : public IAPTest {
 protected:
  void SetUp() override {
    IAPTest::SetUp();
    MakeUIRoot();
    snakeScreens.offerUIPrefab = Engine::Template("test_snake_window", [](Engine::GameObject& root) {
      auto ui = root.AddComponent<SnakeOfferUI>();
      ui->content = UIF::CreateUIObject("Content", root.transform())->AddComponent<UIF::CanvasGroup>();
      ui->content->gameObject()->SetActive(false);
      ui->closeButton = UIF::CreateUIObject("Close", root.transform())->AddComponent<UIF::Button>();
      for (int i = 0; i < 5; ++i) {
        auto place = UIF::CreateUIObject("Place", root.transform());
        place->transform()->SetLocalPosition({0.0f, -200.0f * static_cast<float>(i), 0.0f});
        ui->barsParents.emplace_back(place->transform());
      }
      ui->itemsBarPrefab = StageBarTemplate<SnakeOfferItemsBar>("test_snake_bar");
      for (int i = 0; i < 5; ++i) ui->spritesPool.push_back(std::make_shared<UIF::Sprite>());
      ui->offerAnimator = root.AddComponent<Core::Offers::UI::SnakeOfferUIAnimator>();
      ui->offerAnimator->moveBarsPreset.duration = 0.3f;
      ui->offerAnimator->firstBarScalePreset.duration = 0.3f;
      ui->offerAnimator->lastBarScalePreset = {Engine::Vector3(1.0f), false, 0.3f};
    });
    snakeScreens.buttonPrefab = Engine::Template("test_snake_button", [](Engine::GameObject& root) {
      root.AddComponent<Core::Offers::UI::SnakeOfferButton>()->button = root.AddComponent<UIF::Button>();
    });
    lineScreens.offerUIPrefab = Engine::Template("test_line_window", [](Engine::GameObject& root) {
      auto ui = root.AddComponent<LineOfferUI>();
      ui->content = UIF::CreateUIObject("Content", root.transform())->AddComponent<UIF::CanvasGroup>();
      ui->content->gameObject()->SetActive(false);
      ui->closeButton = UIF::CreateUIObject("Close", root.transform())->AddComponent<UIF::Button>();
      ui->itemsBarsLayout = UIF::CreateUIObject("Column", root.transform())->AddComponent<UIF::VerticalLayoutGroup>();
      ui->itemsBarsLayout->SetEnabled(false);
      ui->barsMaxCount = 3;
      ui->itemsBarPrefab = StageBarTemplate<Core::Offers::UI::LineOfferItemsBar>("test_line_bar");
      for (int i = 0; i < 3; ++i) ui->spritesPool.push_back(std::make_shared<UIF::Sprite>());
      ui->offerAnimator = root.AddComponent<Core::Offers::UI::LineOfferUIAnimator>();
      ui->offerAnimator->moveBarsPreset = {Engine::Vector3(0.0f), true, 0.3f};
      ui->offerAnimator->lastBarScalePreset = {Engine::Vector3(1.0f), false, 0.3f};
    });
    lineScreens.buttonPrefab = Engine::Template("test_line_button", [](Engine::GameObject& root) {
      root.AddComponent<Core::Offers::UI::LineOfferButton>()->button = root.AddComponent<UIF::Button>();
    });
    snakeScreens.ManualAwake();
    lineScreens.ManualAwake();
    warnings.noInternetWarningPrefab = Engine::Template("test_no_internet", [](Engine::GameObject& root) {
      root.AddComponent<NoInternetWarning>()->content = UIF::CreateUIObject("Content", root.transform())->transform();
    });
    warnings.ManualAwake();
    for (Core::Offers::UI::StagedOfferUIProvider* p : {static_cast<Core::Offers::UI::StagedOfferUIProvider*>(&snakeScreens),
                                                        static_cast<Core::Offers::UI::StagedOfferUIProvider*>(&lineScreens)})
      p->AddToChain().Add([this](const Core::UI::Providers::IUIChainProvider::AddToChainData& d) {
        chainOrders.push_back(d.order);
        if (d.mainAction) d.mainAction();
      });

    // Six stages: the first free, each worth its number in thousands of money.
    for (int i = 0; i < 6; ++i) {
      moneyItems[i].uniqueID = "stage_money_" + std::to_string(i);
      moneyItems[i].currency = {CurrencyType::BlueMoney, static_cast<uint64_t>(1000 * (i + 1))};
      moneyItems[i].descriptionFormat = "{0}";
      moneyItems[i].iconTemplate = Engine::Template("test_stage_currency_card", [](Engine::GameObject& card) {
        card.AddComponent<Core::UI::ConsumableItems::CurrencyConsumableItemUI>();
      });
      SnakeOfferData stage;
      stage.index = i;
      stage.isFree = i == 0;
      stage.consumableItems = {Ptr<Core::ConsumableItems::ConsumableItem>(&moneyItems[i])};
      stages.push_back(stage);
    }
    grades.uniqueID = "grades";
    grades.gradesData = {{IAPGrade::Grade_1, 0, 5}, {IAPGrade::Grade_2, 5, 10}};
  }
  void TearDown() override {
    snake.reset();
    line.reset();
    SnakeOfferUIProvider::Instance = nullptr;
    LineOfferUIProvider::Instance = nullptr;
    Core::UI::Providers::NoInternetWarningUIProvider::Instance = nullptr;
    SnakeOfferUIProvider::OnProductRequest.Clear();
    LineOfferUIProvider::OnProductRequest.Clear();
    Orvanta::remoteConfig().SnakeOfferData.reset();
    Orvanta::remoteConfig().LineOfferData.reset();
    IAPTest::TearDown();
  }
  void Run() {
    Start();
    tracker = std::make_unique<Infrastructure::Services::UserTimeTracker>();
    locator->Register(tracker.get());
    locator->Register(&grades);
    locator->Register(&items);
  }
  // A fresh offer of the family, all grades on the "gems" product, asking to start at once.
  template <class Offer>
  std::unique_ptr<Offer> Make(const char* id, int showAfterAreaIndex = 0) {
    auto offer = std::make_unique<Offer>();
    offer->uniqueID = id;
    activator.activatorData.showAfterAreaIndex = showAfterAreaIndex;
    offer->activator = Ptr<Core::IAP::IAPOfferActivator>(&activator);
    offer->gradesData = {{Ptr<Core::IAP::IAPProductData>(&gems), {IAPGrade::Grade_1, IAPGrade::Grade_2}, stages}};
    offer->OnInvokeRequest.Add([this](Core::IAP::IAPOffer* o, Core::IAP::InvokeRequestType) {
      ++requests;
      o->Invoke();
    });
    return offer;
  }
  void NewSnake(int showAfterAreaIndex = 0) { snake = Make<SnakeOffer>("snake_offer", showAfterAreaIndex); }
  void NewLine() { line = Make<LineOffer>("line_offer"); }
  // Both offers made anew on started runs saved that many stages in.
  void ResumeBoth(int snakeProgress, int lineProgress) {
    StagedOffer::SaveData started;
    started.offerState = IAPOfferState::Started;
    started.progressIndex = snakeProgress;
    Core::Infrastructure::Saves::SaveLoadSystem::Save("snake_offer", started);
    started.progressIndex = lineProgress;
    Core::Infrastructure::Saves::SaveLoadSystem::Save("line_offer", started);
    NewSnake();
    snake->Initialize();
    NewLine();
    line->Initialize();
  }
  SnakeOfferUI* Snake() const { return snakeScreens.SpawnedWindow(); }
  LineOfferUI* Line() const { return lineScreens.SpawnedWindow(); }
  static std::vector<int> Shown(const StagedOfferUI* window) {
    std::vector<int> shown;
    for (const auto& bar : window->itemsBars) shown.push_back(bar ? bar->Data().index : -1);
    return shown;
  }
  static void Tap(Engine::UI::Button* b) { b->onClick.Invoke(); }
  uint64_t Money() const { return currency->GetValue(CurrencyType::BlueMoney); }
  void Later(double hours) {
    world->clock().Jump(hours * 3600.0);
    tracker->SyncTimeImmediately();
  }
  template <class Offer>
  static StagedOffer::SaveData Saved(const char* id) {
    return Core::Infrastructure::Saves::SaveLoadSystem::Load<StagedOffer::SaveData>(id);
  }

  SnakeOfferUIProvider snakeScreens;
  LineOfferUIProvider lineScreens;
  Core::UI::Providers::NoInternetWarningUIProvider warnings;
  Core::IAP::IAPOfferSpendAreaActivator activator;
  Core::ConsumableItems::CurrencyConsumableItem moneyItems[6];
  Core::ConsumableItems::ConsumableItemsDataStore items;
  std::vector<SnakeOfferData> stages;
  Core::IAP::IAPGradesService grades;
  std::unique_ptr<Infrastructure::Services::UserTimeTracker> tracker;
  std::unique_ptr<SnakeOffer> snake;
  std::unique_ptr<LineOffer> line;
  std::vector<float> chainOrders;
  int requests = 0;
};

}  // namespace

TEST_F(StagedOffersTest, TheWindowsShowTheStagesCycledFromTheirOffsets) {
  // Display positions along the chain: below the count unchanged, past it from the offset on.
  const struct {
    int offset, count;
    std::vector<int> shown;
  } mappings[] = {
      {4, 10, {0, 1, 2, 3, 4, 5, 4, 5, 4, 5}},
      {1, 9, {0, 1, 2, 3, 4, 5, 1, 2, 3}},
  };
  for (const auto& m : mappings) {
    std::vector<int> shown;
    for (int p = 0; p < m.count; ++p) shown.push_back(Extensions::ToCycledIndex(p, 6, m.offset));
    EXPECT_EQ(shown, m.shown) << "offset " << m.offset;
  }

  Run();
  // A run three stages in: the snake's five places show 3, 4, 5, 4, 5; the line's three bars at
  // progress 5 show 5, 1, 2 and, one stage later, 1, 2, 3.
  ResumeBoth(3, 5);
  ASSERT_NE(Snake(), nullptr);
  ASSERT_NE(Line(), nullptr);
  EXPECT_EQ(Shown(Snake()), (std::vector<int>{3, 4, 5, 4, 5}));
  EXPECT_EQ(Shown(Line()), (std::vector<int>{5, 1, 2}));
  InAppStore::SetPurchaseAnswer("gems", StoreAnswer::Succeed());
  Tap(Line()->itemsBars.front()->purchaseButton.get());
  Advance(1.0);
  EXPECT_EQ(Shown(Line()), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(line->saveData.progressIndex, 6);
}

// A saved progress before the first stage (tampered, or written by a fault) starts the run at its
// first stage with a line naming the key, so no bar is sold without a stage; one near the largest
// int is a run far along and shows its cycled stages as before, without overflowing.
TEST_F(StagedOffersTest, ASavedProgressOutsideTheStagesIsHeldToThem) {
  Run();
  const int most = std::numeric_limits<int>::max();
  const struct {
    int saved, loaded;
    std::vector<int> snake, line;
  } cases[] = {
      {-1, 0, {0, 1, 2, 3, 4}, {0, 1, 2}},
      {std::numeric_limits<int>::min(), 0, {0, 1, 2, 3, 4}, {0, 1, 2}},
      {most, most, {5, 4, 5, 4, 5}, {2, 3, 4}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.saved);
    log.Clear();
    ResumeBoth(c.saved, c.saved);
    ASSERT_NE(Snake(), nullptr);
    ASSERT_NE(Line(), nullptr);
    EXPECT_EQ(snake->saveData.progressIndex, c.loaded);
    EXPECT_EQ(line->saveData.progressIndex, c.loaded);
    EXPECT_EQ(Shown(Snake()), c.snake);
    EXPECT_EQ(Shown(Line()), c.line);
    for (const char* key : {"snake_offer", "line_offer"}) {
      const std::string expected = std::string("Saved \"") + key + "\": progressIndex " + std::to_string(c.saved) +
                               " is out of range (0 to 2147483647); 0 is used.";
      EXPECT_EQ(log.Contains(Engine::LogLevel::Warning, expected), c.saved != c.loaded) << key;
    }
    if (c.loaded == 0) {
      // The free first stage pays what it shows.
      const uint64_t before = Money();
      Tap(Snake()->itemsBars.front()->purchaseButton.get());
      EXPECT_EQ(Money(), before + 1000);
      EXPECT_EQ(Saved<SnakeOffer>("snake_offer").progressIndex, 1);
    }
    SnakeOfferUIProvider::HideAll();
    LineOfferUIProvider::HideAll();
  }
}

TEST_F(StagedOffersTest, AFreeStageIsTakenOfflineAndThePaidOnesThroughTheStoreWhileTheBarsSlide) {
  Run();
  NewSnake();
  std::vector<std::string> places;
  items.OnItemValueAdded.Add([&](auto*, uint64_t, const std::string& place) { places.push_back(place); });
  snake->Initialize();
  ASSERT_EQ(requests, 1);
  ASSERT_NE(Snake(), nullptr);
  EXPECT_EQ(chainOrders, std::vector<float>{2.9f});
  EXPECT_TRUE(Snake()->IsShown());
  ASSERT_NE(snakeScreens.spawnedButton.get(), nullptr);
  EXPECT_FALSE(snake->IsActive()) << "a staged offer's invocation leaves it inactive";
  EXPECT_EQ(snake->saveData.offerState, IAPOfferState::Started);
  auto& bars = Snake()->itemsBars;
  ASSERT_EQ(bars.size(), 5u);
  EXPECT_TRUE(bars[0]->purchaseButton->gameObject()->activeSelf());
  EXPECT_EQ(bars[0]->priceText->text(), "Free") << "a free stage keeps the template's text";
  EXPECT_FALSE(bars[1]->purchaseButton->gameObject()->activeSelf());
  EXPECT_TRUE(bars[1]->lockedButton->gameObject()->activeSelf());
  EXPECT_EQ(bars[1]->priceText->transform()->parent(), bars[1]->lockedButton->transform());
  EXPECT_EQ(bars[1]->priceText->text(), "4<size=+10><sup>99</sup></size> <size=-10>USD</size>");

  // A locked stage: the warning once while it is displayed.
  Tap(bars[2]->lockedButton.get());
  EXPECT_TRUE(bars[2]->warning->isDisplayed);
  Advance(1.0);
  Tap(bars[2]->lockedButton.get());
  Advance(1.2);
  EXPECT_FALSE(bars[2]->warning->isDisplayed) << "a second tap does not extend it";

  // The free first stage, offline: granted at once, no store.
  Engine::Net::Network::SetReachability(Engine::Net::NetworkReachability::NotReachable);
  const uint64_t before = Money();
  SnakeOfferItemsBar* freeBar = bars[0].get();
  Tap(freeBar->purchaseButton.get());
  EXPECT_EQ(Money(), before + 1000);
  EXPECT_EQ(places, std::vector<std::string>{"snake_offer"});
  EXPECT_EQ(items.Count(&moneyItems[0]), 0u) << "the count ends where it was";
  EXPECT_EQ(InAppStore::RequestCount(InAppStore::kPurchase), 0u);
  EXPECT_EQ(Saved<SnakeOffer>("snake_offer").progressIndex, 1);
  EXPECT_FALSE(freeBar->purchaseButton->interactable());
  ASSERT_EQ(bars.size(), 6u) << "one bar spawned under the last place";

  // The slide: the bought bar goes, the next unlocks and takes taps after its 1 s dissolve.
  Advance(1.0);
  ASSERT_EQ(bars.size(), 5u);
  EXPECT_EQ(Shown(Snake()), (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(bars[0]->priceText->transform()->parent(), bars[0]->purchaseButton->transform());
  EXPECT_FALSE(bars[0]->purchaseButton->interactable());
  Advance(1.1);
  EXPECT_TRUE(bars[0]->purchaseButton->interactable());

  // A paid stage offline: the warning, nothing bought; online, the store sells it.
  Tap(bars[0]->purchaseButton.get());
  EXPECT_TRUE(Core::UI::Providers::NoInternetWarningUIProvider::IsShown());
  EXPECT_EQ(snake->saveData.progressIndex, 1);
  Engine::Net::Network::SetReachability(Engine::Net::NetworkReachability::ReachableViaLocalAreaNetwork);
  InAppStore::SetPurchaseAnswer("gems", StoreAnswer::Fail(StorePurchaseFailure::UserCancelled));
  Tap(bars[0]->purchaseButton.get());
  Step(3);
  EXPECT_EQ(snake->saveData.progressIndex, 1);
  EXPECT_TRUE(bars[0]->purchaseButton->interactable()) << "a failure leaves the bar usable";
  InAppStore::SetPurchaseAnswer("gems", StoreAnswer::Succeed());
  Tap(bars[0]->purchaseButton.get());
  Step(3);
  EXPECT_EQ(Money(), before + 1000 + 2000);
  EXPECT_EQ(snake->saveData.progressIndex, 2);
  EXPECT_EQ(snake->saveData.offerState, IAPOfferState::Started) << "taking stages never ends the run";
  Advance(1.0);
  EXPECT_EQ(Shown(Snake()), (std::vector<int>{2, 3, 4, 5, 4}));

  // Closing keeps the button, which brings the window back.
  Tap(Snake()->closeButton.get());
  Advance(0.5);
  EXPECT_FALSE(Snake()->IsShown());
  Tap(snakeScreens.spawnedButton->button.get());
  EXPECT_TRUE(Snake()->IsShown());
}

TEST_F(StagedOffersTest, ADisabledAnimatorCompletesTheSlideAtOnce) {
  Run();
  NewLine();
  line->Initialize();
  ASSERT_NE(Line(), nullptr);
  Tap(Line()->itemsBars.front()->purchaseButton.get());
  Advance(0.2);  // past the column's 0.05 s start, within the animator's delay
  ASSERT_EQ(Line()->itemsBars.size(), 4u);
  Line()->offerAnimator->gameObject()->SetActive(false);
  EXPECT_EQ(Shown(Line()), (std::vector<int>{1, 2, 3}));
  EXPECT_FALSE(Line()->itemsBars.front()->lockedButton->gameObject()->activeSelf());
  // The column moved up by one bar.
  EXPECT_NEAR(Line()->itemsBars.front()->transform()->localPosition().y, 0.0f, 0.01f);
}

TEST_F(StagedOffersTest, ExpiryReducesTheGradeOnlyForARunWithoutStagesAndTheOfferComesBackAfterItsRepeat) {
  const struct {
    const char* what;
    bool takeStage;
    int downgradeAttempts;
  } cases[] = {{"no stage taken", false, 1}, {"a stage taken", true, 0}};
  for (const auto& c : cases) {
    Engine::PlayerPrefs::SetCurrent(std::make_shared<Engine::MemoryPreferenceStore>());
    grades.saveData = {};
    requests = 0;
    Run();
    NewSnake();
    snake->Initialize();
    ASSERT_NE(Snake(), nullptr) << c.what;
    if (c.takeStage) Tap(Snake()->itemsBars.front()->purchaseButton.get());
    int expired = 0;
    snake->OnExpired.Add([&](Core::IAP::IAPOffer*) { ++expired; });
    snake->lifeTimeTimer->Complete();
    EXPECT_EQ(expired, 1) << c.what;
    EXPECT_EQ(Saved<SnakeOffer>("snake_offer").offerState, IAPOfferState::Expired) << c.what;
    EXPECT_EQ(grades.saveData.downgradeAttempts, c.downgradeAttempts) << c.what;
    EXPECT_EQ(Snake(), nullptr) << c.what;
    EXPECT_EQ(snakeScreens.spawnedButton.get(), nullptr) << c.what;
    snake.reset();
    locator.reset();
  }

  // The next start waits out the repeat from the planned end, then a new run starts at stage 0.
  requests = 0;
  Run();
  Later(24.0 + 36.0 - 20.0 / 3600.0);
  NewSnake();
  snake->Initialize();
  EXPECT_EQ(requests, 0) << "20 s of the 36 h repeat are left";
  Advance(15.0);
  EXPECT_EQ(requests, 0);
  Advance(6.0);
  EXPECT_EQ(requests, 1);
  EXPECT_EQ(snake->saveData.offerState, IAPOfferState::Started);
  EXPECT_EQ(snake->saveData.progressIndex, 0);
  ASSERT_NE(Snake(), nullptr);
  EXPECT_EQ(Shown(Snake()).front(), 0);
}

TEST_F(StagedOffersTest, ARunThatEndedWhileClosedExpiresAtConstructionOrDuringItsInvocation) {
  Run();
  NewSnake();
  snake->Initialize();
  SnakeOfferUIProvider::HideAll();

  // Closed past its end: expired while constructing, before the activator is armed.
  Later(25.0);
  NewSnake();
  snake->Initialize();
  EXPECT_EQ(snake->saveData.offerState, IAPOfferState::Expired);
  EXPECT_EQ(requests, 1);
  EXPECT_EQ(Snake(), nullptr);

  // Ten seconds left at start, but invoked half a minute later: expires during the invocation and
  // leaves neither window nor button.
  snake.reset();
  locator.reset();
  Engine::PlayerPrefs::SetCurrent(std::make_shared<Engine::MemoryPreferenceStore>());
  requests = 0;
  Run();
  NewSnake();
  snake->Initialize();
  SnakeOfferUIProvider::HideAll();
  Later(24.0 - 10.0 / 3600.0);
  NewSnake(1);
  snake->Initialize();
  EXPECT_EQ(snake->saveData.offerState, IAPOfferState::Started);
  auto level = globalData->saveData->currentSpendAreaData.value();
  level.curLevel = 1;
  globalData->saveData->currentSpendAreaData.SetValue(level);
  Later(30.0 / 3600.0);
  Advance(31.0);
  EXPECT_EQ(requests, 2);
  EXPECT_EQ(snake->saveData.offerState, IAPOfferState::Expired);
  EXPECT_EQ(Snake(), nullptr);
  EXPECT_EQ(snakeScreens.spawnedButton.get(), nullptr);
}

// A record an earlier run saved without its timer beside it: the run resumes with a fresh life
// rather than ending at once.
TEST_F(StagedOffersTest, AStartedRunWithoutASavedTimerResumesWithAFreshLife) {
  Run();
  StagedOffer::SaveData started;
  started.offerState = IAPOfferState::Started;
  started.progressIndex = 2;
  Core::Infrastructure::Saves::SaveLoadSystem::Save("snake_offer", started);
  NewSnake();
  snake->Initialize();
  EXPECT_EQ(snake->saveData.offerState, IAPOfferState::Started);
  EXPECT_EQ(snake->lifeTimeTimer->RemainTimeInSeconds(), 1440 * 60);
  ASSERT_NE(Snake(), nullptr);
  EXPECT_EQ(Shown(Snake()).front(), 2);
  EXPECT_TRUE(log.Contains("Offer <snake_offer> was started without a saved timer; it resumes with a fresh timer."));
}

TEST_F(StagedOffersTest, SilentActivationStartsAFreshRunWithAWindowButNoButton) {
  Run();
  StagedOffer::SaveData old;
  old.offerState = IAPOfferState::Started;
  old.progressIndex = 4;
  Core::Infrastructure::Saves::SaveLoadSystem::Save("line_offer", old);
  NewLine();
  line->ActivateSilently();
  EXPECT_TRUE(line->IsActive());
  EXPECT_EQ(requests, 0);
  EXPECT_EQ(line->saveData.progressIndex, 0);
  ASSERT_NE(Line(), nullptr);
  EXPECT_FALSE(Line()->IsShown());
  EXPECT_EQ(lineScreens.spawnedButton.get(), nullptr);
  LineOfferUIProvider::HideAll();
  EXPECT_EQ(Line(), nullptr);
}

TEST_F(StagedOffersTest, BadAuthoredOrRemoteDataFallsBackWithALogLine) {
  Run();
  // Remote sections that are missing or unreadable keep the authored record.
  const struct {
    std::optional<std::string> section;
    const char* logLine;
  } remote[] = {
      {std::nullopt, "SnakeOfferData is missing; offer <snake_offer> keeps its authored data."},
      {"{not json", "SnakeOfferData could not be read; offer <snake_offer> keeps its authored data."},
  };
  for (const auto& r : remote) {
    log.Clear();
    Orvanta::remoteConfig().SnakeOfferData = r.section;
    NewSnake();
    snake->overwriteDataFromRemote = true;
    snake->remoteData.lifeTimeInMinutes = 90;
    snake->Initialize();
    EXPECT_TRUE(log.Contains(r.logLine)) << r.logLine;
    EXPECT_EQ(snake->remoteData.lifeTimeInMinutes, 90);
    SnakeOfferUIProvider::HideAll();
  }
  Orvanta::remoteConfig().SnakeOfferData = R"({"lifeTimeInMinutes":60})";
  NewSnake();
  snake->overwriteDataFromRemote = true;
  snake->remoteData.repeatIntervalInMinutesAfterExpired = 5;
  snake->Initialize();
  EXPECT_EQ(snake->remoteData.lifeTimeInMinutes, 60);
  EXPECT_EQ(snake->remoteData.repeatIntervalInMinutesAfterExpired, 2160) << "a fresh record: absent keys take the defaults";
  SnakeOfferUIProvider::HideAll();

  // A grade without an entry is served by the nearest lower one; a pool out of sprites leaves
  // the bar without underlay.
  log.Clear();
  grades.saveData.currentGrade = IAPGrade::Grade_5;
  Engine::PlayerPrefs::SetCurrent(std::make_shared<Engine::MemoryPreferenceStore>());
  NewSnake();
  snake->gradesData.front().grades = {IAPGrade::Grade_2};
  snake->gradesData.push_back({Ptr<Core::IAP::IAPProductData>(&pack), {IAPGrade::Grade_3}, stages});
  snakeScreens.offerUIPrefab = Engine::Template("test_snake_window_few_sprites", [base = snakeScreens.offerUIPrefab](Engine::GameObject& root) {
    base.builder()(root);
    root.GetComponent<SnakeOfferUI>()->spritesPool.resize(3);
  });
  snake->Initialize();
  ASSERT_NE(Snake(), nullptr);
  EXPECT_TRUE(log.Contains("has no entry for Grade_5; the entry of Grade_3 is used."));
  EXPECT_EQ(Snake()->itemsBars[1]->priceText->text(), "12<size=+10><sup>00</sup></size> <size=-10>EUR</size>");
  EXPECT_TRUE(Snake()->itemsBars[2]->underlay->enabled());
  EXPECT_FALSE(Snake()->itemsBars[3]->underlay->enabled());
  EXPECT_EQ(Snake()->itemsBars[4]->UnderlaySprite(), nullptr);
}

}  // namespace IAPTesting
