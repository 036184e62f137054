#include <functional>

#include "BattlePassFixture.h"
#include "game/Core/BattlePass/Tasks/BattlePass_TaskKinds.h"
#include "game/Core/Businesses/Room.h"
#include "game/Core/Businesses/SpendArea.h"
#include "game/Core/Businesses/StuffSettings.h"
#include "game/Core/Characters/Actors/Actor.h"
#include "game/Core/Characters/Actors/VIP/VIPActorWrapper.h"
#include "game/Core/Characters/Assistants/AssistantSpawner.h"
#include "game/Core/Monowheel/MonowheelService.h"
#include "game/Core/RvPlacements/RvMoneyBoost.h"
#include "game/Core/UI/Shop/Currency_ShopItemUI_Rv.h"
#include "game/Core/UI/StuffVisualSelection/StuffVisualSelectionUIProvider.h"

namespace BattlePassTesting {

using namespace Core::BattlePass::Tasks;
using Core::Spawners::AssistantType;
using Core::UI::Providers::StuffVisualSelectionUIProvider;

namespace {
class BattlePassTaskKindsTest : public BattlePassTest {
 protected:
  void SetUp() override {
    BattlePassTest::SetUp();
    Run();
  }

 public:
  template <class Kind>
  std::unique_ptr<Kind> Make(std::function<void(Kind&)> setup = {}) {
    auto task = std::make_unique<Kind>();
    task->descriptionFormat = "Do it {0} times";
    if (setup) setup(*task);
    task->OnTaskComplete.Add([this](BattlePass_Task*) { ++completions; });
    task->Init();
    return task;
  }
  int completions = 0;
};
}  // namespace

TEST_F(BattlePassTaskKindsTest, EachCountingKindCountsItsEventUpToItsTarget) {
  const struct {
    const char* kind;
    std::function<std::unique_ptr<BattlePass_Task>(BattlePassTaskKindsTest&)> make;
    std::function<void()> raise;
  } cases[] = {
      {"build room", [](auto& t) { return t.template Make<BattlePass_BuildRoomTask>([](auto& k) { k.randomTargetProgress = {2}; }); },
       [] { Core::Room::OnBuildComplete_static.Invoke(nullptr); }},
      {"complete area", [](auto& t) { return t.template Make<BattlePass_CompleteSpendAreaTask>([](auto& k) { k.maxProgress = 2; }); },
       [] { Core::Businesses::SpendArea::OnComplete_static.Invoke(nullptr); }},
      {"free gems", [](auto& t) { return t.template Make<BattlePass_FreeGemsTask>([](auto& k) { k.maxProgress = 2; }); },
       [] { Core::UI::Shop::Currency_ShopItemUI_Rv::OnPurchased_static.Invoke(); }},
      {"money boost", [](auto& t) { return t.template Make<BattlePass_RvMoneyBoostTask>([](auto& k) { k.maxProgress = 2; }); },
       [] { RvMoneyBoost::OnRewardReceived.Invoke(nullptr); }},
      {"speed boost", [](auto& t) { return t.template Make<BattlePass_RvSpeedBoostTask>([](auto& k) { k.maxProgress = 2; }); },
       [] { Core::Monowheel::MonowheelService::OnTimeAdded_static.Invoke(60); }},
      {"serve clients", [](auto& t) { return t.template Make<BattlePass_ServeClientsTask>([](auto& k) { k.randomTargetProgress = {2}; }); },
       [] { Core::Characters::Actors::Actor::OnDespawn_static.Invoke(nullptr); }},
      {"serve VIPs", [](auto& t) { return t.template Make<BattlePass_ServeVIPClientsTask>([](auto& k) { k.maxProgress = 2; }); },
       [] { Core::Characters::Actors::VIPActorWrapper::OnActivated_static.Invoke(nullptr); }},
      {"spend gems", [](auto& t) { return t.template Make<BattlePass_SpendGemsTask>([](auto& k) { k.maxProgress = 2; }); },
       [this] {
         currency->Add(CurrencyType::Gem, 1, "test");
         currency->Remove(CurrencyType::Gem, 1, "test");
       }},
  };
  for (const auto& c : cases) {
    completions = 0;
    auto task = c.make(*this);
    int progressEvents = 0;
    task->OnProgressChanged.Add([&](BattlePass_Task*) { ++progressEvents; });
    c.raise();
    EXPECT_EQ(task->GetProgressText(), "1/2") << c.kind;
    EXPECT_FLOAT_EQ(task->GetProgressValue(), 0.5f) << c.kind;
    c.raise();
    c.raise();
    EXPECT_EQ(task->GetProgressText(), "2/2") << c.kind << ": counting stops at the target";
    EXPECT_EQ(task->GetStatus(), BattlePass_TaskState::Completed) << c.kind;
    EXPECT_EQ(completions, 1) << c.kind;
    EXPECT_EQ(progressEvents, 2) << c.kind;
    task->ManualOnDestroy();
  }
}

TEST_F(BattlePassTaskKindsTest, FiltersOfNoneCountEveryChoiceAndASetFilterOnlyItsOwn) {
  const struct {
    AssistantType require;
    int counted;
  } assistants[] = {{AssistantType::None, 2}, {AssistantType::Rv, 1}};
  for (const auto& c : assistants) {
    auto task = Make<BattlePass_SelectAssistantTask>([&](auto& k) {
      k.randomTargetProgress = {5};
      k.requireAssistantType = c.require;
    });
    Core::Spawners::AssistantSpawner::OnAssistantSelected_static.Invoke(AssistantType::Default);
    Core::Spawners::AssistantSpawner::OnAssistantSelected_static.Invoke(AssistantType::Rv);
    EXPECT_EQ(task->currentProgress, c.counted) << static_cast<int>(c.require);
  }
  const struct {
    StyleType require;
    int counted;
  } styles[] = {{StyleType::None, 2}, {StyleType::Style_2, 1}};
  for (const auto& c : styles) {
    auto task = Make<BattlePass_SelectStuffVisualTask>([&](auto& k) {
      k.randomTargetProgress = {5};
      k.requireStyle = c.require;
    });
    StuffVisualSelectionUIProvider::OnStuffUpgradeApplied.Invoke(StyleType::Style_1);
    StuffVisualSelectionUIProvider::OnStuffUpgradeApplied.Invoke(StyleType::Style_2);
    EXPECT_EQ(task->currentProgress, c.counted) << static_cast<int>(c.require);
  }
  auto upgrades = Make<BattlePass_UpgradeStuffTask>([](auto& k) { k.randomTargetProgress = {5}; });
  for (int level : {1, 2, 3}) StuffVisualSelectionUIProvider::OnStuffUpgradeStart.Invoke({}, level);
  EXPECT_EQ(upgrades->currentProgress, 2) << "below the required level 2 nothing counts";
}

TEST_F(BattlePassTaskKindsTest, AMoneyTargetIsTheMultiplierTimesTheNextAreaPriceAndTheAmountsStopAtIt) {
  globalData->saveData->nextSpendAreaCost.SetValue({CurrencyType::BlueMoney, 200});
  auto collect = Make<BattlePass_CollectMoneyTask>([](auto& k) {
    k.spendAreaCostMultiplier = {2.5f};
    k.descriptionFormat = "Collect {0}";
  });
  auto spend = Make<BattlePass_SpendMoneyTask>([](auto& k) { k.spendAreaCostMultiplier = {2.5f}; });
  EXPECT_EQ(collect->maxProgress, 500u);
  EXPECT_EQ(collect->GetDescriptionText(nullptr, {}), "Collect 500");
  currency->Add(CurrencyType::BlueMoney, 300, "test");
  currency->Add(CurrencyType::Gem, 1000, "test");
  EXPECT_EQ(collect->currentProgress, 300u) << "only main money counts";
  currency->Add(CurrencyType::BlueMoney, 400, "test");
  EXPECT_EQ(collect->currentProgress, 500u);
  EXPECT_EQ(collect->GetProgressText(), "500/500");
  EXPECT_EQ(collect->GetStatus(), BattlePass_TaskState::Completed);
  currency->Remove(CurrencyType::BlueMoney, 600, "test");
  EXPECT_EQ(spend->currentProgress, 500u);
  EXPECT_EQ(completions, 2);
}

TEST_F(BattlePassTaskKindsTest, ARestoredCopyKeepsItsDrawnTargetAndProgressAndADoneCopyNeverCounts) {
  auto task = Make<BattlePass_ServeClientsTask>([](auto& k) {
    k.uniqueID = "serve";
    k.randomTargetProgress = {3, 4, 5};
  });
  Core::Characters::Actors::Actor::OnDespawn_static.Invoke(nullptr);
  const int drawn = task->maxProgress;
  EXPECT_GE(drawn, 3);
  BattlePass_ServeClientsTask asset;
  asset.uniqueID = "serve";
  asset.randomTargetProgress = {7};
  auto restored = asset.Clone();
  ASSERT_TRUE(restored->SetJson(task->GetJson()));
  restored->Init();
  auto* kind = dynamic_cast<BattlePass_ServeClientsTask*>(restored.get());
  EXPECT_EQ(kind->maxProgress, drawn);
  EXPECT_EQ(kind->currentProgress, 1);
  EXPECT_EQ(kind->randomTargetProgress, (std::vector<int>{3, 4, 5})) << "the saved fields overwrite the authored ones";

  kind->state = BattlePass_TaskState::Collected;
  auto done = asset.Clone();
  done->SetJson(kind->GetJson());
  done->Init();
  Core::Characters::Actors::Actor::OnDespawn_static.Invoke(nullptr);
  EXPECT_EQ(dynamic_cast<BattlePass_ServeClientsTask*>(done.get())->currentProgress, 1);
  EXPECT_FALSE(done->SetJson("not json"));
  task->ManualOnDestroy();
  restored->ManualOnDestroy();
}

TEST_F(BattlePassTaskKindsTest, ATaskWithoutATargetReadsFullAndCompletesAtItsFirstEvent) {
  auto task = Make<BattlePass_BuildRoomTask>();
  EXPECT_EQ(task->maxProgress, 0);
  EXPECT_FLOAT_EQ(task->GetProgressValue(), 1.0f);
  Core::Room::OnBuildComplete_static.Invoke(nullptr);
  EXPECT_EQ(task->GetStatus(), BattlePass_TaskState::Completed);
  EXPECT_EQ(task->GetProgressText(), "0/0");
}

}  // namespace BattlePassTesting
