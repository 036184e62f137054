/*
 * Takes a building part through its life: held back by requirements, paid for, counting down,
 * skipped, ended and applied. The tests raise the events of the area, the windows, the buttons and
 * the connection, then read the result from the panel, the visible look, the balances and the
 * saved strings. Building is the short way to a part whose countdown already runs; tests that need
 * a listener or a style choice before payment take those steps themselves. The offline and restart
 * cases rest on the saved end of the timer.
 */
#include <gtest/gtest.h>

#include "BuildSystemFixture.h"
#include "game/Core/UI/BusinessVisualSelection/BusinessVisualSelectionUIProvider.h"

namespace BuildSystemTest {
namespace {

using Core::UI::Providers::BusinessVisualSelectionUIProvider;

class BuildingPartTest : public BuildSystemFixture {
 protected:
  static bool TextShown(BuildingPart& p) { return Active(p.textArea->GetInteractableArea()); }
  static std::string Text(BuildingPart& p) { return p.textArea->GetTextMarker()->Text(); }
  // A missing key and a saved empty string both come back as "".
  std::string Saved(const std::string& key) const { return store->HasKey(key) ? store->GetString(key) : ""; }
  // A part bought and building, its minutes counting.
  Ptr<BuildingPart> Building(const BuildingPartData& row) {
    // MakePart leaves hasVisualSelection off, so the payment leads straight to construction
    // without waiting for a style.
    auto part = MakePart(row.uniqueID);
    part->Init(row);
    part->WaitForPurchase();
    Pay(*part);
    Step();
    return part;
  }
};

TEST_F(BuildingPartTest, UnmetRequirementsHoldTheAreaBackAndTheLastOnesTextShowsTwoSecondsLater) {
  auto level = std::make_shared<FakeRequirement>("REACH\nLEVEL 4");
  auto money = std::make_shared<FakeRequirement>("EARN MORE");
  auto part = MakePart("P1", {level, money});
  part->Init(Row("P1"));
  part->WaitForPurchase();
  EXPECT_FALSE(Active(part->spendArea.get()));
  EXPECT_EQ(Text(*part), "EARN MORE");
  // The text is set at once but stays hidden: at 1.9 seconds it is still off, at 1.9 + 0.2 = 2.1
  // it is on.
  Advance(1.9);
  EXPECT_FALSE(TextShown(*part));
  Advance(0.2);
  EXPECT_TRUE(TextShown(*part));
  level->Meet();
  EXPECT_FALSE(Active(part->spendArea.get()));
  EXPECT_EQ(Text(*part), "EARN MORE");
  money->Meet();
  Advance(2.5);
  EXPECT_TRUE(Active(part->spendArea.get()));
  EXPECT_FALSE(TextShown(*part));
  EXPECT_EQ(level->onMet.Count(), 0u) << "met requirements are not listened to any more";
}

TEST_F(BuildingPartTest, PayingStartsTheBuildWithTheFirstStyleWhenThereIsNoChoiceAndCountsInRealTime) {
  auto part = MakePart("P1");
  int starts = 0;
  part->onBuildStart.Add([&](BuildingPart*) { ++starts; });
  part->Init(Row("P1", 60));
  part->WaitForPurchase();
  Pay(*part);
  EXPECT_EQ(starts, 1);
  // With hasVisualSelection off the first finished style is taken unasked, hence selectedStyle 1.
  EXPECT_EQ(Saved("P1"), R"({"isPurchased":true,"isBuildInProgress":true,"isBuildCompleted":false,"selectedStyle":1})");
  EXPECT_EQ(Look(*part), -1) << "the construction shows";
  EXPECT_TRUE(part->IsBuildInProgress());
  EXPECT_FALSE(part->IsTimerEnd());
  EXPECT_TRUE(part->timer->IsWork());
  EXPECT_EQ(Remain(*part), 3600);
  EXPECT_EQ(TimeText(*part).empty(), false);
  EXPECT_EQ(part->timerUI->skipText->text(), "SKIP 30 MIN");
  EXPECT_TRUE(store->HasKey("P1_timer"));
  // Game time slowed down does not slow the build.
  world->time().timeScale = 0.25f;
  Advance(60.0);
  // A build counted in scaled time would lose only 60 * 0.25 = 15 seconds and read 3585. The full
  // minute has to go: 3600 - 60 = 3540.
  EXPECT_NEAR(part->timer->RemainTime().TotalSeconds(), 3540, 1);
}

TEST_F(BuildingPartTest, TheStyleWindowPreviewsEachStyleAndTheChoiceIsSavedUnderConstruction) {
  auto part = MakePart("P1");
  part->hasVisualSelection = true;
  part->Init(Row("P1"));
  part->WaitForPurchase();
  Pay(*part);
  EXPECT_EQ(Look(*part), 1) << "the first style is the preview";
  // The provider's static events stand in for the player's taps. An update only previews a style;
  // complete commits it and brings the construction look back.
  BusinessVisualSelectionUIProvider::InvokeOnBusinessVisualSelectionUpdate(StyleType::Style_2);
  EXPECT_EQ(Look(*part), 2);
  BusinessVisualSelectionUIProvider::InvokeOnBusinessVisualSelectionComplete(StyleType::Style_2);
  EXPECT_EQ(Look(*part), -1);
  EXPECT_EQ(part->saveData.selectedStyle, StyleType::Style_2);
  // The window is not listened to once the choice is made.
  BusinessVisualSelectionUIProvider::InvokeOnBusinessVisualSelectionUpdate(StyleType::Style_1);
  EXPECT_EQ(Look(*part), -1);
}

TEST_F(BuildingPartTest, OfflineTheCountdownWaitsAndOnlineItResumesFromTheSavedEnd) {
  auto part = Building(Row("P1", 60));
  Advance(10.0);
  Connection(false);
  EXPECT_FALSE(part->timer->IsWork());
  EXPECT_EQ(TimeText(*part), "No Internet!");
  EXPECT_FLOAT_EQ(Bar(*part), 1.0f);
  EXPECT_FALSE(part->timerUI->buttonsParent->activeSelf());
  // Taken while offline and compared 20 seconds later, so an end that is pushed along during the
  // wait would show up.
  const std::string end = Saved("P1_timer");
  Advance(20.0);
  EXPECT_EQ(Saved("P1_timer"), end) << "the end stays where it was";
  Connection(true);
  EXPECT_TRUE(part->timer->IsWork());
  EXPECT_TRUE(part->timerUI->buttonsParent->activeSelf());
  EXPECT_NEAR(part->timer->RemainTime().TotalSeconds(), Remain(*part), 1) << "restarted from the saved end";
  EXPECT_NE(TimeText(*part), "No Internet!");
}

TEST_F(BuildingPartTest, BackOnlineAfterTheEndHasPassedTheTimerEndsAtOnceWithTheApplyButton) {
  // One minute of building against 61 seconds offline: the end passes while the timer is stopped,
  // so nothing fires until the connection returns.
  auto part = Building(Row("P1", 1));
  int ends = 0;
  part->OnTimerEnd.Add([&](BuildingPart*) { ++ends; });
  Connection(false);
  Advance(61.0);
  EXPECT_EQ(ends, 0);
  EXPECT_FALSE(part->IsTimerEnd());
  Connection(true);
  EXPECT_EQ(ends, 1);
  EXPECT_TRUE(part->IsTimerEnd());
  EXPECT_EQ(TimeText(*part), "Complete!");
  Advance(1.0);
  EXPECT_TRUE(Active(part->timerUI->applyButtonRaycastTrigger.get()));
  // The end is final: connection changes no longer touch it.
  Connection(false);
  EXPECT_EQ(TimeText(*part), "Complete!");
}

TEST_F(BuildingPartTest, AReloadResumesTheBuildAndAfterTheSavedEndTheApplyButtonShowsAtStartEvenOffline) {
  {
    auto part = Building(Row("P1", 60));
    Advance(5.0);
  }
  Reopen(600.0);
  auto again = MakePart("P1");
  again->Init(Row("P1", 60));
  EXPECT_TRUE(Active(again->timerUI->content.get()));
  EXPECT_EQ(Look(*again), -1);
  EXPECT_TRUE(again->timer->IsWork());
  // The 5 seconds counted before closing and the 600 away both come off: 3600 - 605 = 2995.
  EXPECT_NEAR(Remain(*again), 3600 - 605, 2);

  // Now 605 + 3600 = 4205 seconds have gone since a 3600 second build began, so its saved end is
  // past.
  Reopen(3600.0);
  SetOnline(false);
  auto late = MakePart("P1");
  int ends = 0;
  // Added before Init, because the end is raised from inside it.
  late->OnTimerEnd.Add([&](BuildingPart*) { ++ends; });
  late->Init(Row("P1", 60));
  EXPECT_EQ(ends, 1);
  EXPECT_TRUE(late->IsTimerEnd());
  EXPECT_EQ(TimeText(*late), "Complete!");
  Advance(1.5);
  EXPECT_TRUE(Active(late->timerUI->applyButtonRaycastTrigger.get()));
}

TEST_F(BuildingPartTest, WithTheShopEnabledEachGemSkipPaysItsPriceOnceAndTakesItsMinutes) {
  Core::Shop::ShopController::IsShopEnabled = true;
  currency->SetValue(CurrencyType::Gem, 50);
  auto part = Building(Row("P1", 120, 30, 20));
  EXPECT_TRUE(part->UseGemsForSkip());
  EXPECT_TRUE(part->timerUI->skipByGemsObjects[0]->activeSelf());
  std::vector<UICallback> answers;
  // Raises the button's event as a press does and collects the answers. The vector is captured by
  // reference and has to outlive the presses, since the third answer comes only after the gem
  // offer has closed.
  auto skip = [&] { part->timerUI->OnSkipButtonPressed.Invoke(part->timerUI.get(), [&](UICallback c) { answers.push_back(c); }); };
  const int before = Remain(*part);
  skip();
  // Each paid skip takes 20 gems and 30 * 60 = 1800 seconds, so the balance goes from 50 to 30 to
  // 10.
  EXPECT_EQ(currency->GetValue(CurrencyType::Gem), 30u);
  EXPECT_NEAR(Remain(*part), before - 1800, 1);
  skip();
  EXPECT_EQ(currency->GetValue(CurrencyType::Gem), 10u);
  EXPECT_NEAR(Remain(*part), before - 3600, 1);
  EXPECT_EQ(answers, (std::vector<UICallback>{UICallback::Success, UICallback::Success}));
  // Short of gems: the gem offer is asked for the price; a pack bought there pays the skip.
  skip();
  EXPECT_EQ(currency->GetValue(CurrencyType::Gem), 10u);
  ASSERT_TRUE(shop->spawnedGemOfferUI && shop->spawnedGemOfferUI->IsDisplayed());
  EXPECT_EQ(shop->spawnedGemOfferUI->CurrentProduct()->id, "gems_20") << "the pack that covers the price";
  // The test sets the balance itself, then reports the purchase. The waiting skip is paid from it:
  // 100 - 20 = 80.
  currency->SetValue(CurrencyType::Gem, 100);
  iap->OnProductPurchased.Invoke(gemPacks.Pack(20));
  // The game clock moves in whole seconds: the wait for the offer to close takes one or two of them.
  const int64_t waitStart = tracker->CurrentDateTime().Ticks();
  Advance(Core::UI::GemOfferUI::kCloseAfterPurchase + 0.1);
  const int waited = static_cast<int>((tracker->CurrentDateTime().Ticks() - waitStart) / Engine::TicksPerSecond);
  EXPECT_EQ(currency->GetValue(CurrencyType::Gem), 80u);
  // Three skips take 3 * 1800 = 5400 seconds, and the countdown went on during the wait, so that
  // time comes off too.
  EXPECT_NEAR(Remain(*part), before - 5400 - waited, 1);
  EXPECT_EQ(answers.size(), 3u);
  // The skip price is what scene widgets watch.
  EXPECT_EQ(part->skipTimerRequirement->requiredCurrency.type, CurrencyType::Gem);
  EXPECT_EQ(part->skipTimerRequirement->requiredCurrency.value, 20u);
}

TEST_F(BuildingPartTest, WithTheShopDisabledEveryPartSkipsByVideoAndAFailedAskChangesNothing) {
  Core::Shop::ShopController::IsShopEnabled = false;
  currency->SetValue(CurrencyType::Gem, 500);
  struct Case {
    bool rvRow;
    bool online;
    UICallback answer;
  };
  int n = 0;
  for (const Case& c : {Case{false, false, UICallback::NoInternet}, Case{true, false, UICallback::NoInternet},
                        Case{false, true, UICallback::NoAdsAvailable}}) {
    SCOPED_TRACE(n);
    // A new id for each case keeps a part from loading what the one before it saved.
    const std::string id = "P" + std::to_string(++n);
    auto part = Building(Row(id, 60, 30, 20, c.rvRow));
    EXPECT_FALSE(part->UseGemsForSkip());
    EXPECT_TRUE(part->timerUI->skipByRvObjects[0]->activeSelf());
    // SetOnline and not Connection: the timer isn't told and isn't stopped, so only the ask itself
    // meets the missing network.
    SetOnline(c.online);
    const int before = Remain(*part);
    std::vector<UICallback> answers;
    part->timerUI->OnSkipButtonPressed.Invoke(part->timerUI.get(), [&](UICallback a) { answers.push_back(a); });
    EXPECT_EQ(answers, std::vector<UICallback>{c.answer});
    EXPECT_EQ(currency->GetValue(CurrencyType::Gem), 500u);
    EXPECT_EQ(Remain(*part), before);
    SetOnline(true);
  }
}

TEST_F(BuildingPartTest, ASkipBelowOneSecondEndsTheTimerAndAStoppedTimerIsNotChanged) {
  // The skip is as long as the build, 30 minutes, so one that takes effect leaves less than a
  // second.
  auto part = Building(Row("P1", 30, 30));
  int skips = 0;
  part->OnBuildSkipped.Add([&](BuildingPart*) { ++skips; });
  Connection(false);
  const std::string end = Saved("P1_timer");
  part->SkipTimer();
  EXPECT_EQ(Saved("P1_timer"), end) << "offline the stopped timer keeps its end";
  // The skip is still announced, although the stopped timer gave up no time.
  EXPECT_EQ(skips, 1);
  Connection(true);
  part->SkipTimer();
  EXPECT_TRUE(part->IsTimerEnd());
  EXPECT_EQ(TimeText(*part), "Complete!");
}

TEST_F(BuildingPartTest, ApplyShowsTheFinishedPartInTheChosenStyleAndALaterLoadFindsItBuilt) {
  auto part = MakePart("P1");
  part->hasVisualSelection = true;
  part->Init(Row("P1", 1));
  part->WaitForPurchase();
  Pay(*part);
  BusinessVisualSelectionUIProvider::InvokeOnBusinessVisualSelectionComplete(StyleType::Style_2);
  int completes = 0;
  part->onBuildComplete.Add([&](BuildingPart*) { ++completes; });
  Advance(61.0);
  ASSERT_TRUE(part->IsTimerEnd());
  Advance(1.0);
  part->timerUI->applyButtonRaycastTrigger->OnTriggered.Invoke();
  Step();
  EXPECT_EQ(completes, 1);
  EXPECT_EQ(Look(*part), 2);
  EXPECT_EQ(Saved("P1"), R"({"isPurchased":true,"isBuildInProgress":false,"isBuildCompleted":true,"selectedStyle":2})");
  Advance(1.0);
  EXPECT_FALSE(Active(part->timerUI->content.get()));
  // A second press has nothing left to do.
  part->CompleteBuilding();
  Step();
  EXPECT_EQ(completes, 1);

  // The old part is removed first, so just one P1 is alive. The store stays, and the new part
  // learns its state from there.
  GameObject::Destroy(part->gameObject());
  Step();
  auto again = MakePart("P1");
  int immediate = 0;
  again->onBuildCompleteImmediately.Add([&](BuildingPart*) { ++immediate; });
  again->Init(Row("P1", 1));
  EXPECT_EQ(immediate, 1);
  // This part has hasVisualSelection off, so falling back to the first style would give 1; the 2
  // comes from the save.
  EXPECT_EQ(Look(*again), 2);
  EXPECT_FALSE(again->timer) << "a built part needs no timer";
}

}  // namespace
}  // namespace BuildSystemTest
