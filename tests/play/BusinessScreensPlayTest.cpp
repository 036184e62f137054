// The business screens in the real game, played through the truck with the autopilot.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "PlayFixture.h"
#include "app/autopilot/Autopilot.h"
#include "engine/data/Json.h"
#include "game/Core/Businesses/UpgradableStuff.h"
#include "game/Core/UI/StuffVisualSelection/StuffVisualSelectionUI.h"
#include "game/Core/UI/StuffVisualSelection/StuffVisualSelectionUIProvider.h"

namespace PlayTest {
namespace {

using Core::UI::Providers::StuffVisualSelectionUIProvider;

// The piece of equipment whose upgrade waits for a style.
Engine::Ptr<Core::UpgradableStuff> StylePlayUpgrading() {
  for (const auto& stuff : Engine::FindObjectsOfType<Core::UpgradableStuff>())
    if (stuff && stuff->IsUpgradeProceed()) return stuff;
  return {};
}

class BusinessScreensStylePlay : public PlayFixture {
 protected:
  App::Autopilot::Settings stylePlayQuiet{.statusEvery = 0.0};
};

TEST_F(BusinessScreensStylePlay, StyleWindowAtTableUpgrade) {
  BootToCity();
  ASSERT_FALSE(HasFatalFailure());
  auto pilot = std::make_unique<App::Autopilot>(*world, stylePlayQuiet);
  // The autopilot buys the truck and its tables; the first table's upgrade asks for a style.
  ASSERT_TRUE(Play(*pilot, [] { return StuffVisualSelectionUIProvider::IsShowed(); }, 900.0)) << pilot->StatusLine();
  pilot.reset();
  auto window = StuffVisualSelectionUIProvider::Instance->spawnedStuffVisualSelectionUI;
  auto table = StylePlayUpgrading();
  ASSERT_TRUE(window && table);
  ASSERT_GE(window->visualBars.size(), 2u);
  std::vector<StyleType> previewed;
  table->onVisualChanged.Add([&](StyleType style) { previewed.push_back(style); }, table.get());
  Advance(0.5);  // the player reads the bars
  EXPECT_EQ(window->selectedStyle, StyleType::Style_1) << "the default style is on at first";

  // The second style's bar: the table shows it, nothing is saved yet.
  auto& second = *window->visualBars[1];
  Tap(second.selectButton.get());
  EXPECT_EQ(previewed, std::vector<StyleType>{StyleType::Style_2}) << "the table previews the tapped style";
  EXPECT_TRUE(second.selectionOutline->gameObject()->activeSelf());
  EXPECT_FALSE(window->visualBars[0]->selectionOutline->gameObject()->activeSelf());
  Advance(0.5);

  Tap(second.applyButton.get());
  ASSERT_TRUE(RunUntil([] { return !StuffVisualSelectionUIProvider::IsShowed(); }, 2.0)) << "applying closes the window";
  EXPECT_FALSE(table->IsUpgradeProceed());
  auto saved = Engine::Json::Parse(store->GetString(table->uniqueID, "{}"), "table save");
  ASSERT_TRUE(saved && saved->contains("stuffStyle"));
  EXPECT_EQ((*saved)["stuffStyle"].get<int>(), static_cast<int>(StyleType::Style_2)) << "the applied style is kept";
  EXPECT_FALSE(StuffVisualSelectionUIProvider::Instance->spawnedStuffVisualSelectionUI) << "the window is gone";
}

}  // namespace
}  // namespace PlayTest
