/*
 * Checks the player status panel: its title, level number, star counter, skin icons and, with the
 * energy feature on, the saved name and the energy bar. The provider makes the panel from one of
 * two templates, and the panel is filled when the factory's OnPlayerCreated event brings the hero.
 * After that it follows changes of level, progress, skin and energy. The fixture raises the
 * created event by hand with the hero of the base fixture, so a panel has to be created before
 * PlayerCreated is called.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Template.h"
#include "engine/ui/Factory.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "game/Core/Demand/DemandService.h"
#include "game/Core/Skins/SkinPreset.h"
#include "game/Localization/Core/LocalizationObject.h"
#include "game/Core/UI/PlayerStatus/PlayerStatusUI.h"
#include "game/Core/UI/ProgressBar/AnimatedProgressBar.h"
#include "game/Core/UI/ProgressBar/StarsProgressBar.h"
#include "game/Core/UI/UIProvider/PlayerStatusUIProvider.h"
#include "game/Core/UI/_Main/PlayerStatusUICreator.h"
#include "game/Infrastructure/Services/GameFactory.h"
#include "StarsFixture.h"

namespace GameStarsTests {
namespace {

using Core::UI::DemandPlayerStatusUI;
using Core::UI::PlayerStatusUI;
using Core::UI::Providers::PlayerStatusUIProvider;

// Fills a panel template's widgets, the energy variant's too.
template <typename Panel>
void FillPanel(Engine::GameObject& root, const Engine::Ptr<PlayerSkinPreset>& defaultSkin,
               const Engine::Ptr<Core::Localization::LocalizationObject>& levelWord) {
  // The format puts the localised word before the number, so the word "Lv" and level 1 give "Lv
  // 1".
  auto panel = root.AddComponent<Panel>();
  panel->textToSet.LocalizationObject = levelWord;
  panel->textToSet.format = "{0} {1}";
  auto* parent = root.transform();
  auto stars = Engine::UI::CreateUIObject("Stars", parent);
  panel->progressBar = stars->AddComponent<StarsProgressBar>();
  panel->progressBar->starsCounterText = Engine::UI::CreateUIObject("Counter", stars->transform())->AddComponent<Engine::UI::Text>();
  panel->levelTitleText = Engine::UI::CreateUIObject("Title", parent)->AddComponent<Engine::UI::Text>();
  panel->levelNumberText = Engine::UI::CreateUIObject("Number", parent)->AddComponent<Engine::UI::Text>();
  panel->defaultSkinIcon = Engine::UI::CreateUIObject("DefaultIcon", parent);
  panel->customSkinIcon = Engine::UI::CreateUIObject("CustomIcon", parent);
  panel->defaultPlayerSkinPreset = defaultSkin;
  // Compiled only for the energy panel, so the plain panel does not need these fields.
  if constexpr (std::is_same_v<Panel, DemandPlayerStatusUI>) {
    auto energy = Engine::UI::CreateUIObject("Energy", parent);
    panel->energyProgressBar = energy->AddComponent<AnimatedProgressBar>();
    panel->energyProgressBar->counterText = Engine::UI::CreateUIObject("Counter", energy->transform())->AddComponent<Engine::UI::Text>();
    panel->nickNameText = Engine::UI::CreateUIObject("Name", parent)->AddComponent<Engine::UI::Text>();
  }
}

// The panel made by its provider before the player exists, on the level table 3, 9, 20, 40.
class PlayerStatusTest : public StarsTest {
 protected:
  void SetUp() override {
    StarsTest::SetUp();
    locator->Register(&factory);
    defaultSkin = std::make_unique<PlayerSkinPreset>();
    // The same id that the skin test equips to expect the default icon.
    defaultSkin->uniqueID = "default_gd_skin";
    // The fixture owns the preset and the word, while the templates capture only pointers to them.
    // Both are members, so they outlive the panels, which TearDown removes.
    Engine::Ptr<PlayerSkinPreset> skin(defaultSkin.get());
    levelWord.SetKey("player_level");
    levelWord.SetDefaultVariant({OrvantaSpace::OrvantaLanguages::English, "Lv"});
    Engine::Ptr<Core::Localization::LocalizationObject> word(&levelWord);
    provider.generalOrder = 2;
    // Both templates are given, so the choice between them is left to the provider and depends on
    // the demand service.
    provider.playerStatusUIPrefab = Engine::Template("T/PlayerStatus", [skin, word](Engine::GameObject& root) { FillPanel<PlayerStatusUI>(root, skin, word); });
    provider.demandPlayerStatusUIPrefab =
        Engine::Template("T/DemandPlayerStatus", [skin, word](Engine::GameObject& root) { FillPanel<DemandPlayerStatusUI>(root, skin, word); });
    provider.ManualAwake();
    InitPlayer();
  }
  void TearDown() override {
    // The panel goes first, while the save data and the services still exist; the base TearDown
    // then closes them.
    PlayerStatusUIProvider::Despawn();
    // The instance is static and may point to a service local to a test, so it is cleared before
    // the next test can read it.
    Core::Demand::DemandService::Instance = nullptr;
    StarsTest::TearDown();
  }
  // Usable only while a panel is spawned, since it dereferences the provider's pointer without a
  // check.
  PlayerStatusUI& Panel() { return *provider.spawnedPlayerStatusUI; }
  // Stands in for the factory making a player: no template is loaded, and listeners simply receive
  // the existing hero.
  void PlayerCreated() { factory.OnPlayerCreated.Invoke(hero); }
  std::string Stars() { return Panel().progressBar->starsCounterText->text(); }

  Infrastructure::Services::GameFactory factory;
  std::unique_ptr<PlayerSkinPreset> defaultSkin;
  Core::Localization::LocalizationObject levelWord;
  PlayerStatusUIProvider provider;
};

TEST_F(PlayerStatusTest, APlayerMadeAfterThePanelFillsItAndALevelChangeUpdatesTitleNumberAndStarsTogether) {
  // The creator and the provider each ask for the panel when started, which gives the two creates
  // counted below.
  Core::PlayerStatusUICreator creator;
  creator.ManualStart();
  provider.ManualStart();
  ASSERT_TRUE(provider.spawnedPlayerStatusUI);
  EXPECT_EQ(dynamic_cast<DemandPlayerStatusUI*>(&Panel()), nullptr) << "the energy feature is off";
  EXPECT_EQ(world->FindObjectsOfType<PlayerStatusUI>().size(), 1u) << "two creates make one panel";

  PlayerCreated();
  EXPECT_EQ(Panel().levelTitleText->text(), "L1");
  EXPECT_EQ(Panel().levelNumberText->text(), "Lv 1");
  // The counter shows the progress against the end of the current row, here 3 for level 1.
  EXPECT_EQ(Stars(), "0/3");

  // Two stars stay below 3, so the level does not change and the title and number keep their text.
  levels->AddProgress(2);
  EXPECT_EQ(Stars(), "2/3");
  EXPECT_EQ(Panel().levelNumberText->text(), "Lv 1") << "a progress change moves only the bar";

  levels->SetLevel(2, false);
  EXPECT_EQ(Panel().levelTitleText->text(), "L2");
  EXPECT_EQ(Panel().levelNumberText->text(), "Lv 2");
  // SetLevel moves the progress to the start of level 2, so this reads "3/9".
  EXPECT_EQ(Stars(), std::to_string(levels->CurrentProgress()) + "/9");

  PlayerCreated();  // the one-shot subscription is gone
  PlayerStatusUIProvider::Despawn();
  EXPECT_FALSE(provider.spawnedPlayerStatusUI);
  PlayerStatusUIProvider::Despawn();  // nothing left: harmless
}

TEST_F(PlayerStatusTest, TheSkinIconShowsTheDefaultOnlyForTheDefaultSkin) {
  PlayerStatusUIProvider::Create();
  PlayerCreated();
  // A reference to the saved value itself, so SetValue notifies the panel that is already shown.
  auto& skin = globalData->saveData->playerEquippedSkin;
  // The default sits between two custom skins, so the icons have to switch in both directions.
  for (const char* id : {"pirate", "default_gd_skin", "astronaut"}) {
    SCOPED_TRACE(id);
    skin.SetValue(id);
    const bool isDefault = std::string(id) == "default_gd_skin";
    EXPECT_EQ(Panel().defaultSkinIcon->activeSelf(), isDefault);
    EXPECT_EQ(Panel().customSkinIcon->activeSelf(), !isDefault);
  }
}

TEST_F(PlayerStatusTest, WithTheEnergyFeatureOnThePanelShowsTheSavedNameAndTheEnergyAgainstItsMaximum) {
  Core::Demand::DemandService demand;
  demand.remoteData.isEnable = true;
  demand.remoteData.maxEnergy = 50;
  // Set before Create, because the panel type is chosen when the panel is made.
  Core::Demand::DemandService::Instance = &demand;
  globalData->saveData->playerName.SetValue("Rosa");
  PlayerStatusUIProvider::Create();
  PlayerCreated();
  auto* panel = dynamic_cast<DemandPlayerStatusUI*>(&Panel());
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->nickNameText->text(), "Rosa");
  EXPECT_EQ(panel->energyProgressBar->counterText->text(), "0/50");
  // The energy stays at 0, so the new maximum is what shows that the event refreshed the bar:
  // "0/60", neither 42 nor the old 50.
  demand.remoteData.maxEnergy = 60;
  demand.OnEnergyChanged.Invoke(42);  // the handler reads the service, not the event's value
  EXPECT_EQ(panel->energyProgressBar->counterText->text(), "0/60");
  // Removes the panel and runs a step while demand still exists; it is a local and is gone by the
  // time TearDown runs.
  PlayerStatusUIProvider::Despawn();
  Step();
}

}  // namespace
}  // namespace GameStarsTests
