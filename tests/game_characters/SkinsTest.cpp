#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CharacterFixture.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "game/Core/Characters/CharacterModel.h"
#include "game/Core/Characters/Player/PlayerProvider.h"
#include "game/Core/Skins/AllSkinsData.h"
#include "game/Core/UI/UIProvider/Wardrobe_UIProvider.h"
#include "game/Core/UI/Wardrobe/Wardrobe_OpenButton.h"
#include "game/Core/Wardrobe/Wardrobe_Service.h"
#include "test_support/CharacterModels.h"

namespace CharacterTest {
namespace {

using Core::Characters::CharacterModel;
using Core::Characters::SkinPartHolder;
using Core::UI::Providers::Wardrobe_UIProvider;

class SkinsTest : public CharacterFixture {
 protected:
  void SetUp() override {
    CharacterFixture::SetUp();
    // A male and a female "default_gd_skin" (body and hair), a hat-wearing "pirate" skin for men,
    // and two hats.
    for (PersonType person : {PersonType::Male, PersonType::Female}) {
      presets.push_back(Preset("default_gd_skin", person, {Part("Body", SkinPartType::Body, person), Part("Hair", SkinPartType::Hair, person)}));
    }
    presets.push_back(Preset("pirate", PersonType::Male, {Part("PirateBody", SkinPartType::Body, PersonType::Male), Part("Tricorn", SkinPartType::Hat, PersonType::Male)}));
    for (const char* id : {"hat_a", "hat_b"}) {
      auto& hat = Own<AccessoriesData>();
      hat.uniqueID = id;
      hat.type = SkinPartType::Hat;
      hat.mesh = Engine::Mesh::Create(std::string("Mesh_") + id);
      skins.accessoriesData.emplace_back(&hat);
    }
    none.uniqueID = "none";
    skins.accessoriesData.emplace_back(&none);
    Add(skins);
    provider.ManualAwake();
    provider.wardrobe_OpenButtonPrefab = Engine::Template("wardrobe_button", [](Engine::GameObject& button) {
      button.AddComponent<Core::UI::Wardrobe::Wardrobe_OpenButton>()->alert =
          Engine::GameObject::Create("Alert")->AddComponent<Engine::UI::Image>();
    });
    wardrobe.noneAccessoriesData = &none;
    wardrobe.ownedPlayerSkins = {presets[0]};
  }

  template <class T>
  T& Own() {
    owned.push_back(std::make_unique<T>());
    return static_cast<T&>(*owned.back());
  }
  SkinPart Part(const std::string& name, SkinPartType type, PersonType person) {
    auto& data = Own<SkinPartData>();
    data.type = type;
    data.mesh = Engine::Mesh::Create(name + "_" + std::to_string(static_cast<int>(person)));
    skins.skinsPartData.emplace_back(&data);
    SkinPart part;
    part.type = type;
    part.data = {Engine::Ptr<SkinPartData>(&data)};
    return part;
  }
  Engine::Ptr<PlayerSkinPreset> Preset(const std::string& id, PersonType person, std::vector<SkinPart> parts) {
    auto& preset = Own<PlayerSkinPreset>();
    preset.uniqueID = id;
    preset.characterType = person;
    preset.skinParts = std::move(parts);
    skins.playerSkinPresets.emplace_back(&preset);
    return Engine::Ptr<PlayerSkinPreset>(&preset);
  }
  Engine::Ptr<CharacterModel> Model() {
    return TestSupport::BuildCharacterModel({SkinPartType::Hair, SkinPartType::Hat, SkinPartType::Body});
  }
  static std::string Shown(const CharacterModel& model, SkinPartType type) { return TestSupport::ShownMesh(model, type); }
  // The player's look applied as the hero applies it.
  void ApplyLook(CharacterModel& model) {
    auto& save = *globalData.saveData;
    PlayerSkinPreset* preset = skins.GetPlayerSkinPreset(save.playerEquippedSkin.value(), save.selectedPerson.value());
    ASSERT_NE(preset, nullptr);
    model.SetSkin(*preset);
    for (const auto& id : save.playerEquippedAccessories) model.SetAccessories(*skins.GetAccessoriesData(id));
  }

  std::vector<std::unique_ptr<Engine::DataAsset>> owned;
  std::vector<Engine::Ptr<PlayerSkinPreset>> presets;
  AccessoriesData none;
  AllSkinsData skins;
  Wardrobe_UIProvider provider;
  Svc::Wardrobe_Service wardrobe;
};

TEST_F(SkinsTest, SkinsAreFoundByIdAndPersonAndFillOnlyTheirKinds) {
  EXPECT_EQ(skins.GetPlayerSkinPreset("default_gd_skin", PersonType::Female), presets[1].get());
  EXPECT_EQ(skins.GetPlayerSkinPreset("pirate", PersonType::Female), nullptr);
  EXPECT_EQ(skins.GetAccessoriesData("hat_b")->uniqueID, "hat_b");
  EXPECT_EQ(skins.GetAccessoriesData("missing"), nullptr);
  auto model = Model();
  model->SetSkin(*presets[2]);
  EXPECT_EQ(Shown(*model, SkinPartType::Hat), "Tricorn_1");
  EXPECT_EQ(Shown(*model, SkinPartType::Hair), "hidden") << "a kind the preset lacks is hidden";
  // A random skin changes only the kinds the preset lists: the hair stays.
  model->SetSkin(*presets[0]);
  model->SetRandomSkin(*presets[2]);
  EXPECT_EQ(Shown(*model, SkinPartType::Hair), "Hair_1");
  EXPECT_EQ(Shown(*model, SkinPartType::Hat), "Tricorn_1");
}

TEST_F(SkinsTest, APresetVariantOfAnotherKindIsDroppedWithItsError) {
  auto& hat = Own<SkinPartData>();
  hat.type = SkinPartType::Hat;
  SkinPreset preset;
  SkinPart hair;
  hair.type = SkinPartType::Hair;
  hair.data = {Engine::Ptr<SkinPartData>(&hat)};
  preset.skinParts = {hair};
  preset.OnValidate();
  EXPECT_TRUE(preset.skinParts[0].data.empty());
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "You trying to set type Hat to list with type Hair! It won't work."));
}

TEST_F(SkinsTest, ANewPlayerOwnsTheDefaultSkinAndTheButtonShowsOnceThereIsAChoice) {
  Add(wardrobe);
  EXPECT_EQ(*globalData.saveData->playerOwnedSkins.items, std::vector<std::string>{"default_gd_skin"});
  EXPECT_FALSE(provider.IsOpenButtonShown()) << "one skin and no accessory: nothing to choose";
  globalData.saveData->playerOwnedAccessories.Add("hat_a");
  ASSERT_TRUE(provider.IsOpenButtonShown());
  EXPECT_TRUE(provider.spawnedWardrobe_OpenButton->IsAlertShown());
}

TEST_F(SkinsTest, AWardrobeSwitchedOffNeverShowsItsButton) {
  wardrobe._disableWardrobeUI = true;
  globalData.saveData->playerOwnedAccessories.Add("hat_a");
  Add(wardrobe);
  globalData.saveData->playerOwnedSkins.Add("pirate");
  EXPECT_FALSE(provider.IsOpenButtonShown());
}

TEST_F(SkinsTest, ChoosingAWornAccessoryAgainPutsItOnTopAndNoneTakesAllOff) {
  Add(wardrobe);
  auto model = Model();
  auto choose = [&](const char* id) {
    Wardrobe_UIProvider::Wardrobe_AccessoryChangeRequest.Invoke(id);
    ApplyLook(*model);
  };
  int changes = 0;
  globalData.saveData->playerEquippedAccessories.OnCollectionChanged.Add([&](std::vector<std::string>&) { ++changes; });
  choose("hat_a");
  choose("hat_b");
  EXPECT_EQ(Shown(*model, SkinPartType::Hat), "Mesh_hat_b");
  choose("hat_a");
  EXPECT_EQ(Shown(*model, SkinPartType::Hat), "Mesh_hat_a") << "the chosen hat shows";
  EXPECT_EQ(*globalData.saveData->playerEquippedAccessories.items, (std::vector<std::string>{"hat_b", "hat_a"}));
  EXPECT_EQ(changes, 3);
  choose("hat_a");
  EXPECT_EQ(changes, 3) << "the hat on top already: nothing changes";
  EXPECT_EQ(store->GetString("PlayerEquippedAccessories", ""), "{\"items\":[\"hat_b\",\"hat_a\"],\"uniqueID\":\"PlayerEquippedAccessories\"}");

  choose("none");
  EXPECT_TRUE(globalData.saveData->playerEquippedAccessories.items->empty());
  EXPECT_EQ(Shown(*model, SkinPartType::Hat), "hidden") << "the default skin has no hat of its own";
}

TEST_F(SkinsTest, ASeatHidesTheWornAccessoriesAndShowsThemAgainInOrder) {
  Add(wardrobe);
  auto model = Model();
  Wardrobe_UIProvider::Wardrobe_AccessoryChangeRequest.Invoke("hat_b");
  Wardrobe_UIProvider::Wardrobe_AccessoryChangeRequest.Invoke("hat_a");
  ApplyLook(*model);
  model->HideAllAccessories();
  EXPECT_EQ(Shown(*model, SkinPartType::Hat), "hidden");
  model->ShowAllAccessories();
  EXPECT_EQ(Shown(*model, SkinPartType::Hat), "Mesh_hat_a");
}

TEST_F(SkinsTest, SkinAndPersonRequestsAreSavedAndTheSkinIdStaysAcrossPersons) {
  Add(wardrobe);
  Svc::PlayerProvider portraits;
  portraits.maleIcon = std::make_shared<Engine::Rendering::Sprite>();
  portraits.femaleIcon = std::make_shared<Engine::Rendering::Sprite>();
  Add(portraits);
  EXPECT_EQ(portraits.GetCharacterIcon(), portraits.maleIcon);
  auto model = Model();
  Wardrobe_UIProvider::Wardrobe_PersonChangeRequest.Invoke(PersonType::Female);
  ApplyLook(*model);
  EXPECT_EQ(Shown(*model, SkinPartType::Body), "Body_2");
  EXPECT_EQ(globalData.saveData->playerEquippedSkin.value(), "default_gd_skin");
  EXPECT_EQ(portraits.GetCharacterIcon(), portraits.femaleIcon);
  Wardrobe_UIProvider::Wardrobe_SkinChangeRequest.Invoke("pirate");
  EXPECT_NE(store->GetString("PlayerSkin", "").find("\"pirate\""), std::string::npos);
}

}  // namespace
}  // namespace CharacterTest
