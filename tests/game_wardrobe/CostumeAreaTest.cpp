// A costume area dresses the hero while it stands inside and gives the player's look back.
#include <gtest/gtest.h>

#include "WardrobeFixture.h"
#include "engine/render/ParticleSystem.h"
#include "game/Core/Characters/Player/Hero.h"
#include "game/Core/Characters/Player/PlayerEffects.h"
#include "game/Core/Wardrobe/Wardrobe_ForceChangeSkin.h"

namespace WardrobeTest {
namespace {

using Core::Characters::Player::Hero;
using Core::Wardrobe::Wardrobe_ForceChangeSkin;

// The player wears "street" (no hat of its own) with a top hat on; the area's costumes are a
// male and a female chef without hats.
class CostumeAreaTest : public WardrobeFixture {
 protected:
  void SetUp() override {
    WardrobeFixture::SetUp();
    Skin("street", PersonType::Male);
    Skin("street", PersonType::Female);
    Skin("suit", PersonType::Male);
    Accessory("top_hat", SkinPartType::Hat);
    // Kept as pointers so that a test can choose which costumes the area offers.
    maleChef = &Skin("chef", PersonType::Male, {}, false);
    femaleChef = &Skin("chef", PersonType::Female, {}, false);
    RegisterSkins();
    auto& save = *globalData.saveData;
    // The saved look has to be complete before WearOwnLook reads it below. selectedPerson is not
    // set here; the tests count on it being male at the start.
    save.playerEquippedSkin.SetValue("street");
    save.playerEquippedAccessories.Add("top_hat");

    auto heroGo = GameObject::Create("Hero");
    BuildModel(*heroGo);
    effects = heroGo->AddComponent<Core::Characters::Player::PlayerEffects>();
    effects->changeSkin = heroGo->AddComponent<Engine::ParticleSystem>();
    // Stopped and cleared, so that isPlaying can later be true only because the costume started
    // the effect.
    effects->changeSkin->Stop(true, Engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    hero = heroGo->AddComponent<Hero>();
    WearOwnLook();

    auto areaGo = GameObject::Create("CostumeArea");
    // Kept asleep until Wake(), which leaves a test room to change the options or to add listeners
    // ahead of the area.
    areaGo->SetActive(false);
    area = areaGo->AddComponent<Core::Interactions::InteractableArea>();
    costume = areaGo->AddComponent<Wardrobe_ForceChangeSkin>();
    costume->interactableArea = area;
    // The female costume comes first on purpose: taking the first entry instead of matching the
    // person would put chef_2 on a male hero.
    costume->skinPresets = {Ptr<PlayerSkinPreset>(femaleChef), Ptr<PlayerSkinPreset>(maleChef)};
  }
  void Wake() { area->gameObject()->SetActive(true); }
  // The hero's own re-dress on saved changes, as the hero listens to them.
  void WearOwnLook() {
    // The skin goes on first and the accessories over it, so the saved hat ends up on a skin that
    // has none. Ids are looked up in `skins`, so they must be registered by then.
    auto* model = hero->Visual();
    model->SetSkin(*skins.GetPlayerSkinPreset(globalData.saveData->playerEquippedSkin.value(), globalData.saveData->selectedPerson.value()));
    for (const auto& id : globalData.saveData->playerEquippedAccessories) model->SetAccessories(*skins.GetAccessoriesData(id));
  }
  // Raises the area's event directly, so no movement or collision is involved and the effect is
  // immediate.
  void Enter() { area->OnEnterArea.Invoke(hero.get()); }
  void Exit() { area->OnExitArea.Invoke(hero.get()); }
  // A body reads as the skin's id and the person's number: chef_1 is the male chef, chef_2 the
  // female one.
  std::string Body() const { return Shown(*hero->Visual(), SkinPartType::Body); }
  std::string Hat() const { return Shown(*hero->Visual(), SkinPartType::Hat); }

  PlayerSkinPreset* maleChef = nullptr;
  PlayerSkinPreset* femaleChef = nullptr;
  Ptr<Hero> hero;
  Ptr<Core::Characters::Player::PlayerEffects> effects;
  Ptr<Core::Interactions::InteractableArea> area;
  Ptr<Wardrobe_ForceChangeSkin> costume;
};

TEST_F(CostumeAreaTest, TheCostumeOfThePersonCoversTheHatInsideAndTheOwnLookComesBackOutside) {
  Wake();
  EXPECT_EQ(Hat(), "mesh_top_hat");
  Enter();
  EXPECT_EQ(costume->currentCharacter, hero);
  EXPECT_EQ(Body(), "chef_1") << "the male costume, although the female one is listed first";
  EXPECT_EQ(Hat(), "hidden") << "the costume has no hat and overrides the accessories";
  EXPECT_TRUE(effects->changeSkin->isPlaying());
  Exit();
  EXPECT_FALSE(costume->currentCharacter);
  EXPECT_EQ(Body(), "street_1");
  EXPECT_EQ(Hat(), "mesh_top_hat");
}

TEST_F(CostumeAreaTest, AccessoriesStayOnWhenTheAreaDoesNotOverrideThem) {
  // Both options are set before Wake(), so the area has them from its first moment.
  costume->isOverrideAccessories = false;
  costume->withVFX = false;
  Wake();
  Enter();
  EXPECT_EQ(Body(), "chef_1");
  EXPECT_EQ(Hat(), "mesh_top_hat");
  EXPECT_FALSE(effects->changeSkin->isPlaying());
}

TEST_F(CostumeAreaTest, AChangeOfTheSavedLookInsideKeepsTheCostumeAndLeavingShowsTheNewLook) {
  // The hero listens before the area wakes, as the hero is made before any location.
  auto& save = *globalData.saveData;
  save.playerEquippedSkin.OnValueChanged.Add([this](std::string) { WearOwnLook(); });
  save.selectedPerson.OnValueChanged.Add([this](PersonType) { WearOwnLook(); });
  Wake();
  Enter();
  // Two listeners answer this change: the hero's puts on street_2, and the costume must then cover
  // it again with chef_2.
  save.selectedPerson.SetValue(PersonType::Female);
  EXPECT_EQ(Body(), "chef_2") << "the costume follows the person";
  // Changes the saved list while the costume is on; nothing may show until the hero leaves.
  save.playerEquippedAccessories.Clear();
  EXPECT_EQ(Body(), "chef_2");
  // Leaving dresses the hero from the data as saved now, not from a look remembered on entry:
  // street_2 without the hat, instead of street_1 with it.
  Exit();
  EXPECT_EQ(Body(), "street_2");
  EXPECT_EQ(Hat(), "hidden") << "the accessory taken off inside stays off";
}

TEST_F(CostumeAreaTest, TheCostumeStaysOnWhenTheHeroStartsListeningAfterTheArea) {
  Wake();
  // A hero set up after the area woke hears the change first otherwise.
  globalData.saveData->playerEquippedSkin.OnValueChanged.Add([this](std::string) { WearOwnLook(); });
  Enter();
  // Here the hero's listener was added after the area woke. If it simply ran last, suit_1 would
  // end up over the costume, so chef_1 shows that the order of listening does not matter.
  globalData.saveData->playerEquippedSkin.SetValue("suit");
  EXPECT_EQ(Body(), "chef_1");
  Exit();
  EXPECT_EQ(Body(), "suit_1");
}

TEST_F(CostumeAreaTest, OnlyTheHeroIsDressedAndAnAreaWithoutThePersonsCostumeLeavesTheLook) {
  Wake();
  // A visitor that is no hero arrives as null and must leave currentCharacter empty.
  area->OnEnterArea.Invoke(nullptr);
  EXPECT_FALSE(costume->currentCharacter);
  // Leaves no costume for the male person. The look must then stay whole, hat included, although
  // overriding accessories is still on.
  costume->skinPresets = {Ptr<PlayerSkinPreset>(femaleChef)};
  Enter();
  EXPECT_EQ(Body(), "street_1");
  EXPECT_EQ(Hat(), "mesh_top_hat");
  // Person 1 is the male one, the same number that ends street_1.
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "has no costume for person 1"));
}

}  // namespace
}  // namespace WardrobeTest
