// The wardrobe's button, window, tabs, cells and preview as the player meets them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WardrobeFixture.h"
#include "engine/core/World.h"
#include "game/Core/ConsumableItems/SkinConsumableItem.h"

namespace WardrobeTest {
namespace {

using Engine::Vector3;

// Male: the default skin, a locked pirate and a sport skin; female: the default and the sport
// skin. The player owns the default and the sport skin and wears the sport one. Accessories: the
// no-accessory entry, two hats and glasses; the player owns hat_b.
class WardrobeScreensTest : public WardrobeFixture {
 protected:
  // The order of these calls fixes the indexes the tests use: preset 0 is the male default skin
  // and preset 2 the male sport skin. The accessories likewise appear in this order as long as
  // none is owned. The service gets its settings here but is not registered yet.
  void SetUp() override {
    WardrobeFixture::SetUp();
    cap = &Part("cap", SkinPartType::Hat);
    Skin("default_gd_skin", PersonType::Male);
    Skin("pirate", PersonType::Male);
    Skin("sport", PersonType::Male, {cap});
    Skin("default_gd_skin", PersonType::Female);
    Skin("sport", PersonType::Female);
    none = &Accessory("none", SkinPartType::None);
    Accessory("hat_a", SkinPartType::Hat);
    Accessory("hat_b", SkinPartType::Hat);
    Accessory("glasses", SkinPartType::Glasses);
    RegisterSkins();
    MakeProvider();
    // The free entry must be the very object in the registry, so the pointer kept from Accessory
    // is used again.
    wardrobe.noneAccessoriesData = Ptr<AccessoriesData>(none);
    wardrobe.ownedPlayerSkins = {Ptr<PlayerSkinPreset>(skins.playerSkinPresets[0].get())};
  }
  // Writes straight into the saved data, so it has to run before the window opens. The hat is
  // owned but not worn, which leaves the free accessory entry selected.
  void OwnSportAndWearIt() {
    globalData.saveData->playerOwnedSkins.Add("default_gd_skin");
    globalData.saveData->playerOwnedSkins.Add("sport");
    globalData.saveData->playerEquippedSkin.SetValue("sport");
    globalData.saveData->playerOwnedAccessories.Add("hat_b");
  }
  // Not part of SetUp, because many tests look at the window alone. Those that expect a choice to
  // be saved, or the preview to be dressed, call this after filling the saved data and before
  // opening the window.
  void AddWardrobe() {
    locator.Register(&wardrobe);
    wardrobe.OnServiceCreated();
  }
  // Goes through the button and not through the cell's event, so that a button hidden by the
  // cell's state counts.
  static void Press(W::Wardrobe_Item& cell) { cell.selectButton->Press(); }

  SkinPartData* cap = nullptr;
  AccessoriesData* none = nullptr;
  Svc::Wardrobe_Service wardrobe;
};

// The pirate is registered before the sport skin but shown after it, because owned skins move to
// the front. Three male skins would fill a single row. The least count of four rows leaves nine
// more cells, and those show the unknown picture.
TEST_F(WardrobeScreensTest, TheSkinTabListsOwnedSkinsFirstAndTheUnknownPictureOfThePersonAfter) {
  OwnSportAndWearIt();
  Open();
  const std::vector<std::string> male = {"default_gd_skin:unlocked", "sport:selected", "pirate:locked", "?:unknown"};
  auto cells = Cells(*SkinTab());
  ASSERT_EQ(cells.size(), 12u) << "three skins at most per person, raised to four rows of three";
  EXPECT_EQ(std::vector<std::string>(cells.begin(), cells.begin() + 4), male);
  EXPECT_EQ(cells.back(), "?:unknown");
  EXPECT_EQ(SkinTab()->items[3]->icon->sprite(), SkinTab()->maleUnknownIcon);
  EXPECT_EQ(SkinTab()->items[2]->grayscaleEffects[0]->enabled(), true) << "a locked skin is greyed out";
  EXPECT_EQ(SkinTab()->items[1]->grayscaleEffects[0]->enabled(), false);
  EXPECT_FALSE(SkinTab()->items[2]->selectButton->gameObject()->activeSelf()) << "a locked skin cannot be chosen";

  // The other person: both tabs are drawn anew for that body, and the worn skin id stays.
  globalData.saveData->selectedPerson.SetValue(PersonType::Female);
  // Nothing is redrawn by hand here: the change of the saved person alone must reach the tab. The
  // female list has two skins, so the unknown picture starts at cell 2 instead of cell 3.
  cells = Cells(*SkinTab());
  EXPECT_EQ(std::vector<std::string>(cells.begin(), cells.begin() + 3),
            (std::vector<std::string>{"default_gd_skin:unlocked", "sport:selected", "?:unknown"}));
  EXPECT_EQ(SkinTab()->items[2]->icon->sprite(), SkinTab()->femaleUnknownIcon);
  EXPECT_EQ(globalData.saveData->playerEquippedSkin.value(), "sport");
}

// With nothing owned the cells keep the order of registration. Once hat_b is owned it moves behind
// the glasses, from cell 2 to cell 3, while the free entry stays first.
TEST_F(WardrobeScreensTest, TheAccessoryTabShowsTheFreeEntryFirstAndTheOwnedOnesAfterTheOthers) {
  Open();
  auto cells = Cells(*AccessoryTab());
  EXPECT_EQ(std::vector<std::string>(cells.begin(), cells.begin() + 5),
            (std::vector<std::string>{"none:selected", "hat_a:locked", "hat_b:locked", "glasses:locked", "?:unknown"}))
      << "nothing owned: the first cell is free and, with nothing worn, selected";
  Wardrobe_UIProvider::MainUI_Hide();
  // Lets the first window fade out fully, so that the next Open is not mixed up with a close that
  // is still running.
  Advance(1.0);

  globalData.saveData->playerOwnedAccessories.Add("hat_b");
  globalData.saveData->playerEquippedAccessories.Add("hat_b");
  Open();
  cells = Cells(*AccessoryTab());
  EXPECT_EQ(std::vector<std::string>(cells.begin(), cells.begin() + 5),
            (std::vector<std::string>{"none:unlocked", "hat_a:locked", "glasses:locked", "hat_b:selected", "?:unknown"}));
}

// Follows a press all the way to the stored text, so it covers the cell, the tab, the service and
// the saving together.
TEST_F(WardrobeScreensTest, PressingCellsAsksTheWardrobeWhichSavesTheChoice) {
  OwnSportAndWearIt();
  AddWardrobe();
  Open();
  auto* skinTab = SkinTab();
  Press(*skinTab->items[0]);
  EXPECT_EQ(store->GetString("PlayerSkin", ""), R"({"currentValue":"default_gd_skin","uniqueID":"PlayerSkin"})");
  EXPECT_EQ(Cells(*skinTab)[0], "default_gd_skin:selected");
  EXPECT_EQ(Cells(*skinTab)[1], "sport:unlocked") << "the cell worn before lets go";

  // A locked cell's button is hidden, so a press reaches nothing; an unknown cell names no skin.
  Press(*skinTab->items[2]);
  // The button of an unknown cell is hidden as well, so the event is raised by hand to prove that
  // even then the worn skin stays.
  skinTab->items[3]->OnSelectButtonPressed.Invoke(skinTab->items[3].get());
  EXPECT_EQ(globalData.saveData->playerEquippedSkin.value(), "default_gd_skin");

  // The accessory tab: the owned hat goes on, the free entry takes every accessory off.
  auto* accessoryTab = AccessoryTab();
  // The scroll view of this tab starts switched off, so the tab is selected before its cells are
  // pressed.
  accessoryTab->selectButton->Press();
  // Cell 3 is hat_b: the free entry, hat_a and the glasses come before the owned hat.
  Press(*accessoryTab->items[3]);
  EXPECT_EQ(*globalData.saveData->playerEquippedAccessories.items, std::vector<std::string>{"hat_b"});
  Press(*accessoryTab->items[0]);
  EXPECT_EQ(store->GetString("PlayerEquippedAccessories", ""), R"({"items":[],"uniqueID":"PlayerEquippedAccessories"})");
}

// A punch that started from a half-scaled cell would return to that wrong scale, and each quick
// press would leave the cell a little more off. The exact comparison with 1 right after the second
// press rules that out.
TEST_F(WardrobeScreensTest, ACellPressedTwiceShakesTwiceFromItsRestScale) {
  OwnSportAndWearIt();
  Open();
  auto& cell = *SkinTab()->items[0];
  Press(cell);
  // Short enough to land in the middle of the punch, whose preset in the fixture is far longer.
  Advance(0.05);
  EXPECT_NE(cell.content->localScale(), Vector3(1.0f)) << "the first punch runs";
  Press(cell);
  EXPECT_EQ(cell.content->localScale(), Vector3(1.0f)) << "the first punch completes before the second starts";
  Advance(0.05);
  EXPECT_NE(cell.content->localScale(), Vector3(1.0f));
  Advance(1.0);
  EXPECT_EQ(cell.content->localScale(), Vector3(1.0f));
}

TEST_F(WardrobeScreensTest, TheWindowTakesInputAndInterstitialsWhileItsTurnLastsAndGoesWithThePreview) {
  OwnSportAndWearIt();
  Wardrobe_UIProvider::MainUI_Init();
  auto* window = Window();
  ASSERT_TRUE(window);
  // Kept as an engine pointer and not a raw one, since it must read as null after the preview is
  // destroyed.
  auto preview = provider.spawnedWardrobe_RenderScene;
  ASSERT_TRUE(preview);
  EXPECT_FALSE(preview->IsShown()) << "made, not shown";
  Wardrobe_UIProvider::MainUI_Init();
  EXPECT_EQ(Window(), window) << "a second init reuses the window";
  EXPECT_EQ(provider.spawnedWardrobe_RenderScene, preview);

  // No time passes between this call and the checks below, so the turn in the chain, the input
  // block, the window and the preview all have to change within the call itself.
  Wardrobe_UIProvider::MainUI_Show();
  ASSERT_TRUE(chain.curActionData);
  EXPECT_FLOAT_EQ(chain.curActionData->order, 5.9f);
  // The chain knows a popup by the address of its template, so this compares pointers and not
  // contents.
  EXPECT_EQ(chain.curActionData->chainUI, &provider.wardrobe_UIPrefab);
  EXPECT_FALSE(InputOn());
  EXPECT_TRUE(InterstitialBlocked());
  EXPECT_TRUE(window->isDisplayed);
  EXPECT_TRUE(preview->IsShown());
  EXPECT_FALSE(SoundsOn());
  EXPECT_FLOAT_EQ(window->content->alpha(), 1.0f);

  window->closeButton->Press();
  EXPECT_TRUE(InputOn()) << "the stick comes back at once, before the fade";
  EXPECT_FALSE(InterstitialBlocked());
  EXPECT_FALSE(chain.curActionData);
  // The two waits bracket the fade: the window must still exist after 0.35 s and be gone after
  // 0.45 s.
  Advance(0.35);
  EXPECT_TRUE(Window()) << "still fading out";
  Advance(0.1);
  EXPECT_FALSE(Window());
  EXPECT_FALSE(preview) << "the preview goes with the window";
  EXPECT_TRUE(SoundsOn());
}

// The second press runs the opening path on a window that is already up. It must neither hide the
// content nor add cells, so the tab still has 12 of them.
TEST_F(WardrobeScreensTest, TheOpenButtonPressedAgainWhileTheWindowShowsKeepsItOnScreen) {
  OwnSportAndWearIt();
  Open();
  Wardrobe_UIProvider::OpenButtonUI_Show(false);
  provider.spawnedWardrobe_OpenButton->button->Press();
  Advance(0.5);
  EXPECT_TRUE(Window()->content->gameObject()->activeSelf()) << "the close button stays within reach";
  EXPECT_EQ(SkinTab()->items.size(), 12u);
  Window()->closeButton->Press();
  Advance(0.5);
  EXPECT_FALSE(Window());
  EXPECT_TRUE(InputOn());
}

// Both blocks are set by hand, as if something else held them. A hide with no window of its own
// must not release them.
TEST_F(WardrobeScreensTest, HidingWithoutAWindowLeavesInputAndInterstitialsAsTheyAre) {
  Svc::InputSystem::InputEnable(false);
  Svc::AdsProvider::IsInterstitialForceDisabled = true;
  Wardrobe_UIProvider::MainUI_Hide();
  EXPECT_FALSE(InputOn());
  EXPECT_TRUE(InterstitialBlocked());
}

// Another chained window, more urgent than the wardrobe.
class UrgentProvider : public Engine::DataAsset, public Core::UI::Providers::UIChainEvents {
 public:
  int32_t GeneralOrder() const override { return 10; }
  // The order of 11 beats the wardrobe's 5.9. The first callback counts how often the popup gets
  // its turn.
  void Queue() { addToChain_.Invoke(AddToChainData(this, &window, 11.0f, [this] { ++shown; }, {}, {})); }
  // Must pass the same address as Queue, because that is how the entry is found again.
  void Clear() { clearFromChain_.Invoke(&window); }
  Engine::Template window{"urgent", [](GameObject&) {}};
  int shown = 0;
};

TEST_F(WardrobeScreensTest, AMoreUrgentPopupHidesTheWindowWhileThePreviewAndTheInputBlockStay) {
  UrgentProvider urgent;
  chain.allUIChainProviders_Editor.push_back(Ptr<Engine::DataAsset>(&urgent));
  // The chain has to wake again to take in the provider just added to its list.
  chain.ManualAwake();
  Open();
  urgent.Queue();
  // The popup gets its turn within the Queue call, before any time passes.
  EXPECT_EQ(urgent.shown, 1);
  Advance(0.5);
  EXPECT_FALSE(Window()->isDisplayed);
  EXPECT_TRUE(provider.spawnedWardrobe_RenderScene->IsShown());
  EXPECT_FALSE(InputOn());
  urgent.Clear();
  EXPECT_TRUE(Window()->isDisplayed) << "the wardrobe's turn comes again";
  // The urgent provider goes before the chain: the chain lets go of it first.
  chain.allUIChainProviders_Editor = {Ptr<Engine::DataAsset>(&provider)};
  chain.ManualAwake();
}

TEST_F(WardrobeScreensTest, TheOpenButtonIsMadeOnceAndItsPressOpensTheWardrobeAndClearsTheBadge) {
  Wardrobe_UIProvider::OpenButtonUI_Show(true);
  Wardrobe_UIProvider::OpenButtonUI_Show(true);
  // The second call with the badge must reuse the first button, so the count over the whole world
  // stays at one.
  EXPECT_EQ(Engine::World::Current().FindObjectsOfType<W::Wardrobe_OpenButton>(true).size(), 1u);
  auto button = provider.spawnedWardrobe_OpenButton;
  EXPECT_EQ(button->OnScreenUIPanelType(), Core::UI::Providers::OnScreenUIProvider::OnScreenUIPanelType::TopAngle_Right);
  EXPECT_EQ(button->SiblingIndex(), 1);
  EXPECT_TRUE(button->IsAlertShown());
  button->button->Press();
  EXPECT_FALSE(button->IsAlertShown());
  ASSERT_TRUE(Window());
  EXPECT_TRUE(Window()->isDisplayed);
  EXPECT_FALSE(InputOn());
  Wardrobe_UIProvider::OpenButtonUI_Hide();
  EXPECT_FALSE(Wardrobe_UIProvider::IsOpenButtonShown());
  // Hiding counts at once, but the object itself is gone only after a frame has run.
  Step();
  EXPECT_FALSE(button);
}

// The player starts with just the default skin given to the service, too little for the button to
// show. Using the item adds a second one, and that brings the button up with its badge.
TEST_F(WardrobeScreensTest, ASkinItemUsedDuringPlayShowsTheHiddenButtonWithItsBadge) {
  AddWardrobe();
  EXPECT_FALSE(Wardrobe_UIProvider::IsOpenButtonShown()) << "one skin and no accessory: nothing to choose";
  Core::ConsumableItems::SkinConsumableItem item;
  item.skinPreset = Ptr<SkinPreset>(skins.playerSkinPresets[2].get());
  // Fills the item's id from the skin it carries, so the preset has to be set first.
  item.OnValidate();
  EXPECT_EQ(item.uniqueID, "consumable_item_sport");
  item.Use();
  EXPECT_EQ(store->GetString("PlayerOwnedSkins", ""), R"({"items":["default_gd_skin","sport"],"uniqueID":"PlayerOwnedSkins"})");
  ASSERT_TRUE(Wardrobe_UIProvider::IsOpenButtonShown());
  EXPECT_TRUE(provider.spawnedWardrobe_OpenButton->IsAlertShown());
  item.Use();
  EXPECT_EQ(globalData.saveData->playerOwnedSkins.Count(), 2) << "an owned skin is not owned twice";
}

TEST_F(WardrobeScreensTest, ThePreviewWearsTheSavedLookAndShakesBackToRestOnEveryChange) {
  OwnSportAndWearIt();
  AddWardrobe();
  Open();
  auto& scene = *provider.spawnedWardrobe_RenderScene;
  for (auto* character : {scene.frontCharacter.get(), scene.backCharacter.get()}) {
    EXPECT_EQ(Shown(*character->characterModel, SkinPartType::Body), "sport_1");
    EXPECT_EQ(Shown(*character->characterModel, SkinPartType::Hat), "cap");
  }
  // The rest pose is read before the first press, while nothing shakes yet.
  const Vector3 restScale = scene.frontCharacter->transform()->localScale();
  const Vector3 restPosition = scene.frontCharacter->transform()->localPosition();
  Press(*SkinTab()->items[0]);
  for (auto* character : {scene.frontCharacter.get(), scene.backCharacter.get()}) {
    EXPECT_EQ(Shown(*character->characterModel, SkinPartType::Body), "default_gd_skin_1");
    EXPECT_EQ(Shown(*character->characterModel, SkinPartType::Hat), "hidden") << "the default skin has no hat";
  }
  Advance(0.1);
  EXPECT_NE(scene.frontCharacter->transform()->localScale(), restScale);
  AccessoryTab()->selectButton->Press();
  // The hat is chosen 0.1 s into the first shake, so a second shake begins in the middle of the
  // first. Scale and position must still end exactly at rest.
  Press(*AccessoryTab()->items[3]);
  EXPECT_EQ(Shown(*scene.backCharacter->characterModel, SkinPartType::Hat), "mesh_hat_b");
  Advance(1.0);
  EXPECT_EQ(scene.frontCharacter->transform()->localScale(), restScale);
  EXPECT_EQ(scene.frontCharacter->transform()->localPosition(), restPosition);
}

}  // namespace
}  // namespace WardrobeTest
