// The pass window on the three-level season: rows of 300 in a viewport of 600 (the list 900 high,
// so the list scrolls at most 300), cells claimed through the pass service.
#include "BattlePassFixture.h"

namespace BattlePassTesting {

namespace {
using Core::BattlePass::BattlePass_ItemState;

class BattlePassWindowTest : public BattlePassTest {
 protected:
  // The season started, the window made by it.
  void Open() {
    Run();
    pass->StartEvent();
    ASSERT_NE(PassWindow(), nullptr);
  }
  // Quits and starts the next case in a new world (the saves stay).
  void Quit() {
    ShutDown();
    NewWorld();
  }
  void ShowAndSettle() {
    BattlePassUIProvider::ShowPassUI();
    Advance(1.0);
  }
  Engine::UI::RectTransform& List() const { return *PassWindow()->scrollRect->content; }
  float ListY() const { return List().anchoredPosition().y; }
  void SetListY(float y) { List().SetAnchoredPosition({0.0f, y}); }
  bool Shows(const std::vector<Ptr<Engine::GameObject>>& objects) const {
    for (const auto& o : objects)
      if (!o->activeSelf()) return false;
    return true;
  }
  // The state a cell shows: exactly one of its three object lists is on.
  BattlePass_ItemState Look(const BPUI::BattlePass_ItemUI& cell) const {
    const bool a = Shows(cell.showOnAvailable), c = Shows(cell.showOnComplete), l = Shows(cell.showWhileLocked);
    if (a + c + l != 1) return BattlePass_ItemState::None;
    return a ? BattlePass_ItemState::Available : c ? BattlePass_ItemState::Completed : BattlePass_ItemState::Locked;
  }
  std::vector<bool> ActiveRows() const {
    std::vector<bool> active;
    for (const auto& row : PassWindow()->itemsBars) active.push_back(row->gameObject()->activeSelf());
    return active;
  }
};
}  // namespace

TEST_F(BattlePassWindowTest, MissingRowsAreSpawnedInLevelOrderRightAfterTheAuthoredRows) {
  Open();
  const auto& rows = PassWindow()->itemsBars;
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[2]->transform()->parent(), rows[1]->transform()->parent());
  EXPECT_EQ(rows[2]->transform()->GetSiblingIndex(), rows[1]->transform()->GetSiblingIndex() + 1);
  for (int level = 1; level <= 3; ++level) {
    EXPECT_EQ(PassWindow()->itemsBarsDictionary.at(level).get(), rows[level - 1].get());
    EXPECT_EQ(rows[level - 1]->levelText->text(), std::to_string(level));
    EXPECT_FLOAT_EQ(rows[level - 1]->RectTransform()->anchoredPosition().y, -150.0f - 300.0f * (level - 1)) << "laid out";
  }
  EXPECT_FLOAT_EQ(List().rect().height, 900.0f);
  EXPECT_FALSE(PassWindow()->verticalLayoutGroup->enabled()) << "the list's layout runs once";
  EXPECT_EQ(Cell(3, BattlePassType::Free)->consumableItem.get(), &free[2]);
  EXPECT_EQ(Cell(3, BattlePassType::Premium)->consumableItem.get(), &premium[2]);
  EXPECT_TRUE(Cell(3, BattlePassType::Free)->consumableItemIconUI) << "each cell holds its reward's card";
  EXPECT_FALSE(PassWindow()->content->activeSelf()) << "hidden until shown";
}

TEST_F(BattlePassWindowTest, OpeningScrollsToTheCurrentLevelFromWhereverTheListWasLeft) {
  // Row centres at 150, 450, 750 below the top; 425 is kept above the row, never past the end.
  const struct {
    int level;
    float target;
  } cases[] = {{1, 0.0f}, {2, 25.0f}, {3, 300.0f}};
  for (const auto& c : cases) {
    Open();
    pass->saveData.battlePassLevel = c.level;
    BattlePassUIProvider::ShowPassUI();
    Advance(0.5);
    BattlePassUIProvider::HidePassUI();
    Advance(0.5);
    SetListY(c.level == 1 ? 200.0f : 0.0f);
    ShowAndSettle();
    EXPECT_FLOAT_EQ(ListY(), c.target) << c.level;
    EXPECT_FLOAT_EQ(PassWindow()->autoScroll->GetMaxScrollPosition(), 300.0f);
    Quit();
  }
}

TEST_F(BattlePassWindowTest, TheFirstShowingStartsAtTheLastLevelAndTravelsToTheCurrentOne) {
  Open();
  BattlePassUIProvider::ShowPassUI();
  BattlePassUIProvider::FirstShowPassUI();
  EXPECT_FLOAT_EQ(ListY(), 300.0f);
  EXPECT_TRUE(PassWindow()->autoScroll->scrollTween.IsActive());
  Advance(1.0);
  EXPECT_FLOAT_EQ(ListY(), 0.0f);
}

TEST_F(BattlePassWindowTest, RowsAreCulledByNinePointsAsTheListScrolls) {
  Open();
  ShowAndSettle();
  // A row is wider than the viewport: its corners are always outside, its edge middles decide.
  const struct {
    float y;
    std::vector<bool> active;
  } cases[] = {
      {0.0f, {true, true, true}},     // the third row's top edge lies on the viewport's bottom, which counts
      {150.0f, {true, true, true}},   // the first row's bottom edge in view
      {300.0f, {false, true, true}},  // the first row's bottom edge on the viewport's top, which does not count
  };
  for (const auto& c : cases) {
    SetListY(c.y);
    Step();
    EXPECT_EQ(ActiveRows(), c.active) << c.y;
  }
}

TEST_F(BattlePassWindowTest, PaidCellsOpenTheirOfferUntilTheTrackIsBoughtThenClaim) {
  const struct {
    BattlePassType type;
    uint64_t gems;
  } cases[] = {{BattlePassType::Elite, 30}, {BattlePassType::Premium, 50}};
  for (const auto& c : cases) {
    Open();
    ShowAndSettle();
    auto* cell = Cell(1, c.type);
    auto& offers = *PassWindow()->BattlePass_OffersRelativeObjects();
    auto& entry = *offers.relativeObjectsMap.at(c.type);
    EXPECT_TRUE(entry.hideOnPurchased.front()->activeSelf() && !entry.showOnPurchased.front()->activeSelf());
    const uint64_t gems = currency->GetValue(CurrencyType::Gem);
    Tap(cell->getButton.get());
    ASSERT_NE(provider->spawnedBattlePassOfferUI, nullptr);
    EXPECT_TRUE(provider->spawnedBattlePassOfferUI->IsShown());
    EXPECT_EQ(provider->spawnedBattlePassOfferUI->currentOfferType, c.type);
    EXPECT_EQ(Look(*cell), BattlePass_ItemState::Available) << "the cell is left as it was";
    EXPECT_EQ(currency->GetValue(CurrencyType::Gem), gems);

    pass->PurchaseOffer(c.type);
    EXPECT_TRUE(!entry.hideOnPurchased.front()->activeSelf() && entry.showOnPurchased.front()->activeSelf());
    Tap(cell->getButton.get());
    EXPECT_EQ(currency->GetValue(CurrencyType::Gem), gems + c.gems);
    EXPECT_EQ(Look(*cell), BattlePass_ItemState::Completed);
    Quit();
  }
}

TEST_F(BattlePassWindowTest, AFreeClaimPlaysItsEffectAndASecondPressDoesNothing) {
  Open();
  ShowAndSettle();
  auto* cell = Cell(1, BattlePassType::Free);
  int requests = 0;
  BattlePassUIProvider::OnRewardRequest.Add([&](const auto&) { ++requests; }, provider.get());
  const uint64_t money = currency->GetValue(CurrencyType::BlueMoney);
  Tap(cell->getButton.get());
  EXPECT_EQ(requests, 1);
  EXPECT_EQ(currency->GetValue(CurrencyType::BlueMoney), money + 100);
  EXPECT_EQ(Look(*cell), BattlePass_ItemState::Completed);
  EXPECT_EQ(cell->itemData.itemState, BattlePass_ItemState::Completed);
  EXPECT_TRUE(cell->completeVfx->isPlaying());
  // The get button is hidden now; a press that still reaches it gets no answer.
  Tap(cell->getButton.get());
  EXPECT_EQ(requests, 2);
  EXPECT_EQ(currency->GetValue(CurrencyType::BlueMoney), money + 100);
  EXPECT_EQ(Look(*cell), BattlePass_ItemState::Completed);
  // A level ahead is locked: its press gets no answer either.
  Tap(Cell(2, BattlePassType::Free)->getButton.get());
  EXPECT_EQ(Look(*Cell(2, BattlePassType::Free)), BattlePass_ItemState::Locked);
  EXPECT_EQ(currency->GetValue(CurrencyType::BlueMoney), money + 100);
  BattlePassUIProvider::OnRewardRequest.RemoveAll(provider.get());
}

TEST_F(BattlePassWindowTest, OneAdditionOverSeveralLevelsUnlocksEveryRowItPassed) {
  Open();
  ShowAndSettle();
  Tap(Cell(1, BattlePassType::Free)->getButton.get());
  pass->AddProgress(30);  // 10 for level 1, 20 for level 2: level 3
  ASSERT_EQ(pass->CurrentLevel(), 3);
  for (int level = 1; level <= 3; ++level) {
    const auto& row = *PassWindow()->itemsBarsDictionary.at(level);
    EXPECT_TRUE(row.levelBar_Unlocked->gameObject()->activeSelf() && !row.levelBar_Locked->gameObject()->activeSelf()) << level;
  }
  EXPECT_EQ(Look(*Cell(1, BattlePassType::Free)), BattlePass_ItemState::Completed) << "a reached row keeps its cells";
  for (int level : {2, 3})
    for (auto type : Core::BattlePass::kCellOrder) EXPECT_EQ(Look(*Cell(level, type)), BattlePass_ItemState::Available) << level;
  // The passed-over level is claimable in this run.
  const uint64_t money = currency->GetValue(CurrencyType::BlueMoney);
  Tap(Cell(2, BattlePassType::Free)->getButton.get());
  EXPECT_EQ(currency->GetValue(CurrencyType::BlueMoney), money + 100);

  // At the last level every filled need reports the same level again; a taken reward stays taken.
  Tap(Cell(3, BattlePassType::Free)->getButton.get());
  pass->AddProgress(30);
  EXPECT_EQ(Look(*Cell(3, BattlePassType::Free)), BattlePass_ItemState::Completed);
  Tap(Cell(3, BattlePassType::Free)->getButton.get());
  EXPECT_EQ(currency->GetValue(CurrencyType::BlueMoney), money + 200) << "granted once";
}

TEST_F(BattlePassWindowTest, TheVerticalBarsFollowTheLevelAndItsPoints) {
  // h = 300 and H = 900: the progress bar reaches (L - 0.5) h / H with no points and adds 0.85 h / H
  // at a full level; the overlay leaves 1 - L h / H.
  const struct {
    int level, points, need;
    float progress, locker;
  } cases[] = {
      {1, 0, 10, 0.5f / 3.0f, 2.0f / 3.0f},
      {2, 10, 20, (1.5f + 0.425f) / 3.0f, 1.0f / 3.0f},
      {3, 30, 30, 3.35f / 3.0f, 0.0f},
      {2, 5, 0, 1.5f / 3.0f, 1.0f / 3.0f},  // a level that needs nothing reads no progress
  };
  for (const auto& c : cases) {
    season.levelsData[static_cast<size_t>(c.level - 1)].progress = c.need;
    Open();
    pass->saveData.battlePassLevel = c.level;
    pass->saveData.battlePassProgress = c.points;
    ShowAndSettle();
    auto* list = PassWindow()->scrollRect->content.get();
    auto progress = list->gameObject()->GetComponentInChildren<BPUI::BattlePass_VerticalProgressBar>();
    auto locker = list->gameObject()->GetComponentInChildren<BPUI::BattlePass_VerticalBarsLocker>();
    EXPECT_NEAR(progress->customSlider->Value(), c.progress, 1e-5f) << c.level << " " << c.points;
    EXPECT_NEAR(locker->customSlider->Value(), c.locker, 1e-5f) << c.level;
    Quit();
    season.levelsData[static_cast<size_t>(c.level - 1)].progress = 10 * c.level;
  }
}

TEST_F(BattlePassWindowTest, ASecondInitLogsEachLevelInRedAndKeepsOneSubscription) {
  Open();
  // Shown and scrolled to the end, the first row culled: a new Init lays out every row again and
  // leaves the shown window on the screen.
  ShowAndSettle();
  SetListY(300.0f);
  Step();
  ASSERT_FALSE(PassWindow()->itemsBars[0]->gameObject()->activeSelf());
  BattlePassUIProvider::InitPassUI();
  EXPECT_TRUE(PassWindow()->content->activeSelf() && PassWindow()->IsShown());
  for (int level = 1; level <= 3; ++level)
    EXPECT_FLOAT_EQ(PassWindow()->itemsBars[level - 1]->RectTransform()->anchoredPosition().y, -150.0f - 300.0f * (level - 1));
  EXPECT_FLOAT_EQ(ListY(), 0.0f) << "the scroller starts again at the top";
  for (int level = 1; level <= 3; ++level)
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "<color=#FF0000>Something went wrong.. BattlePass ItemsBarsDictionary has key for level " +
                                                         std::to_string(level) + ".</color>"))
        << level;
  ShowAndSettle();
  int requests = 0;
  BattlePassUIProvider::OnRewardRequest.Add([&](const auto&) { ++requests; }, provider.get());
  Tap(Cell(1, BattlePassType::Free)->getButton.get());
  EXPECT_EQ(requests, 1);
  BattlePassUIProvider::OnRewardRequest.RemoveAll(provider.get());
}

}  // namespace BattlePassTesting
