/*
 * Checks what purchased looks and income multipliers do to the player's state. Skins and
 * accessories are recorded in the saved player data, and when a player exists they also spawn an
 * effect and request a spin. Multipliers load their modifier asynchronously and hand it to the
 * helper that keeps one multiplier in force. Items are used directly or put into the fixture's
 * products and bought, which covers the path from the store answer to the grant. Failures are
 * judged by the error log together with unchanged state.
 */
#include <string>
#include <vector>

#include "IAPFixture.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/assets/Assets.h"
#include "engine/assets/AssetSystem.h"
#include "engine/render/ParticleSystem.h"
#include "game/Core/Characters/Actors/CharacterAnimatorController.h"
#include "game/Core/Characters/Player/Hero.h"
#include "game/Core/IAP/Items/IAPAccessoryItem.h"
#include "game/Core/IAP/Items/IAPModifierItem.h"
#include "game/Core/IAP/Items/IAPSkinItem.h"
#include "game/Core/IAP/Products/ModifiersProductsHelper.h"
#include "game/Core/Skins/AccessoriesData.h"
#include "game/Core/Skins/SkinPreset.h"
#include "game/Core/StatsSystem/Stats/Modifiers/FloatModifier.h"
#include "game/Core/StatsSystem/Stats/StatBase.h"
#include "game/Core/StatsSystem/Stats/StatModifier.h"
#include "game/Infrastructure/Services/GameFactory.h"

namespace IAPTesting {
namespace {

using Core::IAP::IAPAccessoryItem;
using Core::IAP::IAPModifierItem;
using Core::IAP::IAPSkinItem;
using Core::IAP::ProductKey;
using Core::StatsSystem::Stats::StatModifier;
using Strings = std::vector<std::string>;

class LookItemsTest : public IAPTest {
 protected:
  void SetUp() override {
    IAPTest::SetUp();
    cowboy.uniqueID = "cowboy";
    hat.uniqueID = "hat";
    skinItem.skinPreset = Ptr<PlayerSkinPreset>(&cowboy);
    accessoryItem.data = Ptr<AccessoriesData>(&hat);
  }
  // Only the saved player data, for the looks granted directly.
  void StartSavedData() {
    // The old locator is dropped before the GlobalData registered with it is replaced. Each call
    // therefore starts a new run that reads the preferences again.
    locator.reset();
    locator = std::make_unique<Infrastructure::Services::ServiceLocator>();
    locator->Init();
    globalData = std::make_unique<Infrastructure::Services::GlobalData>();
    locator->Register(globalData.get());
  }
  // Valid only after StartSavedData or Start, which create the GlobalData.
  Infrastructure::Services::GlobalData::SaveData& Saved() { return *globalData->saveData; }
  // What the next run reads back.
  static Strings Reloaded(const char* key) {
    // A fresh list loads from the key alone, so a change made in memory but not saved would show
    // up as a difference.
    StoredList<std::string> list{key};
    list.Load();
    return *list.items;
  }

  PlayerSkinPreset cowboy;
  AccessoriesData hat;
  IAPSkinItem skinItem;
  IAPAccessoryItem accessoryItem;
};

struct LookCase {
  const char* name;
  bool accessory;
  Strings ownedBefore, equippedBefore;  // equippedBefore: accessories only
  Strings ownedAfter, equippedAfter;    // for a skin, equippedAfter is the one worn
};

TEST_F(LookItemsTest, APurchasedLookIsWornAndOwnedOnceAndSaved) {
  // A new id is appended behind those owned before, and an id already present leaves list and
  // order alone. The comparisons are exact, so both duplicates and reordering fail.
  const LookCase cases[] = {
      {"a new skin", false, {"default_gd_skin"}, {}, {"default_gd_skin", "cowboy"}, {"cowboy"}},
      {"a skin owned already", false, {"cowboy", "default_gd_skin"}, {}, {"cowboy", "default_gd_skin"}, {"cowboy"}},
      {"a new accessory", true, {}, {}, {"hat"}, {"hat"}},
      {"an owned accessory not worn", true, {"hat"}, {}, {"hat"}, {"hat"}},
      // Worn under another one: it stays where it is, nothing is listed twice.
      {"an accessory worn already", true, {"hat", "glasses"}, {"hat", "glasses"}, {"hat", "glasses"}, {"hat", "glasses"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The preferences are emptied before the GlobalData is made; the other way round, it could
    // start with the looks of the previous case.
    Engine::PlayerPrefs::DeleteAll();
    StartSavedData();
    // Taken after StartSavedData because the reference points into the GlobalData of this pass.
    auto& owned = c.accessory ? Saved().playerOwnedAccessories : Saved().playerOwnedSkins;
    owned.AddRange(c.ownedBefore);
    Saved().playerEquippedAccessories.AddRange(c.equippedBefore);
    if (c.accessory)
      accessoryItem.Use();
    else
      skinItem.Use();
    EXPECT_EQ(*owned.items, c.ownedAfter);
    EXPECT_EQ(Reloaded(c.accessory ? "PlayerOwnedAccessories" : "PlayerOwnedSkins"), c.ownedAfter);
    if (c.accessory) {
      EXPECT_EQ(*Saved().playerEquippedAccessories.items, c.equippedAfter);
      EXPECT_EQ(Reloaded("PlayerEquippedAccessories"), c.equippedAfter);
      EXPECT_EQ(Saved().playerEquippedSkin.value(), "default_gd_skin");
    } else {
      EXPECT_EQ(Saved().playerEquippedSkin.value(), c.equippedAfter.front());
      // Searches for the id inside the stored text, so the check does not depend on the format
      // around it.
      EXPECT_TRUE(Engine::PlayerPrefs::GetString("PlayerSkin").find("cowboy") != std::string::npos);
      EXPECT_TRUE(Saved().playerEquippedAccessories.items->empty());
    }
    // No game factory is registered here, so there is no player to show the look on, and that must
    // not count as an error.
    EXPECT_FALSE(log.Contains(Engine::LogLevel::Error, "Something went wrong"));
  }
}

TEST_F(LookItemsTest, AMissingLookOrMissingSavedDataIsLoggedAndGrantsNothing) {
  IAPSkinItem noSkin;
  IAPAccessoryItem noAccessory;
  // There is no locator at this point, so the item has to cope with finding no services at all.
  noSkin.Use();  // before anything is registered
  StartSavedData();
  noSkin.Use();
  noAccessory.Use();
  EXPECT_EQ(Saved().playerEquippedSkin.value(), "default_gd_skin");
  EXPECT_TRUE(Saved().playerOwnedSkins.items->empty());
  EXPECT_TRUE(Saved().playerOwnedAccessories.items->empty());
  EXPECT_TRUE(Saved().playerEquippedAccessories.items->empty());
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "The skin item has no skin preset"));
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "The accessory item has no accessory"));

  // Valid items are used this time. The GlobalData object still exists but can no longer be found
  // through the locator, which is what the logged error reports.
  locator.reset();
  skinItem.Use();
  accessoryItem.Use();
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "GlobalData is not registered"));
}

// The player exists (made by the game factory) with an animator that knows the spin.
class LookItemsWithPlayerTest : public LookItemsTest {
 protected:
  void SetUp() override {
    LookItemsTest::SetUp();
    Engine::Assets::AssetRegistry::Clear();
    Engine::Assets::AssetRegistry::RegisterTemplate("T/Player", [](Engine::GameObject& root) {
      root.SetName("Player");
      auto controller = std::make_shared<Engine::AnimatorController>();
      // The trigger must exist under this name for a spin request to be recorded on the animator.
      controller->parameters.push_back({"Spin", Engine::AnimatorControllerParameterType::Trigger, 0.0f, 0, false});
      controller->AddLayer("Base Layer").AddState("Idle", 1.0f, true);
      root.AddComponent<Engine::Animator>()->SetRuntimeAnimatorController(controller);
      root.AddComponent<Core::Characters::Actors::CharacterAnimatorController>();
      root.AddComponent<Core::Characters::Player::Hero>()->playerStatsReference = Engine::Assets::AssetReference("T/Stats");
    });
    Engine::Assets::AssetRegistry::RegisterDataAsset<Engine::DataAsset>("T/Stats");
    factory.cameraTargetTemplate = Engine::Template("T/CameraTarget", [](Engine::GameObject& root) {
      root.AddComponent<Core::Interactions::CameraTarget>();
    });
    factory.playerTemplate = Engine::Assets::AssetReferenceT<Engine::Template>("T/Player");
    sparkles = Engine::Template("T/Sparkles", [](Engine::GameObject& root) {
      auto particles = root.AddComponent<Engine::ParticleSystem>();
      particles->main.duration = 1.0f;
      particles->main.startLifetime = 0.5f;
      // The template gets a rotation of its own, so the test can tell that the effect takes the
      // player's position but keeps its rotation.
      root.transform()->SetRotation(kOwnRotation);
    });
    skinItem.equipVfx = sparkles;
    accessoryItem.equipVfx = sparkles;
    // Replaces the money and gems of "pack", so a single purchase grants both looks.
    pack.items = {Ptr<Core::IAP::IAPItem>(&skinItem), Ptr<Core::IAP::IAPItem>(&accessoryItem)};
  }
  void TearDown() override {
    // The registry is static and its templates would remain for the next test.
    Engine::Assets::AssetRegistry::Clear();
    LookItemsTest::TearDown();
  }
  // The hero stands in the world; its own set-up (which needs the whole game) stays pending.
  Engine::Ptr<Core::Characters::Player::Hero> CreatePlayer() {
    // Needs the locator, so Start has to run before this.
    locator->Register(&factory);
    // Set before the player is created, because the hero refers to "T/Stats". A delay of 1000
    // seconds outlasts the test and keeps the stats from arriving.
    world->System<Engine::Assets::AssetSystem>().SetLoadDelay("T/Stats", 1000.0);
    bool created = false;
    factory.CreatePlayer([&] { created = true; });
    EXPECT_TRUE(RunUntil([&] { return created; }, 1.0));
    auto hero = factory.Player();
    hero->transform()->SetPosition(kStand);
    return hero;
  }
  // Reads the trigger and not a playing state. The test controller has only the idle state and no
  // transition that would consume the trigger, so the request stays visible.
  bool SpinRequested(const Engine::Ptr<Core::Characters::Player::Hero>& hero) const {
    return hero->GetComponent<Engine::Animator>()->IsTriggerSet(
        Core::Characters::Actors::CharacterAnimatorController::SpinHash);
  }

  static inline const Engine::Vector3 kStand{3.0f, 0.0f, -2.0f};
  static inline const Engine::Quaternion kOwnRotation = Engine::Euler(Engine::Vector3(0.0f, 90.0f, 0.0f));
  Infrastructure::Services::GameFactory factory;
  Engine::Template sparkles;
};

TEST_F(LookItemsWithPlayerTest, ABoughtLookShowsTheEffectOnThePlayerAndSpinsThem) {
  Start();
  auto hero = CreatePlayer();
  ASSERT_TRUE(hero);
  EXPECT_FALSE(SpinRequested(hero));
  Buy("pack", "buy");
  // The callback is the last thing traced for a purchase, so both items have been granted when
  // this entry appears.
  ASSERT_TRUE(RunUntil([&] { return !trace.empty() && trace.back() == "buy true"; }, 2.0));
  EXPECT_EQ(Saved().playerEquippedSkin.value(), "cowboy");
  EXPECT_EQ(*Saved().playerEquippedAccessories.items, Strings{"hat"});
  EXPECT_TRUE(SpinRequested(hero));
  const auto effects = Engine::FindObjectsOfType<Engine::ParticleSystem>();
  ASSERT_EQ(effects.size(), 2u) << "one effect per look";
  for (const auto& effect : effects) {
    EXPECT_EQ(effect->transform()->position(), kStand);
    EXPECT_LT(Engine::Angle(effect->transform()->rotation(), kOwnRotation), 0.01f);
  }
  // An effect emits for 1.0 second and its particles live 0.5 seconds, so one cycle is over after
  // 1.5 seconds and 1.6 leaves a small margin.
  Advance(1.6);
  EXPECT_TRUE(Engine::FindObjectsOfType<Engine::ParticleSystem>().empty()) << "gone after one cycle";
}

TEST_F(LookItemsWithPlayerTest, WithoutAPlayerTheLookIsRecordedWithoutEffect) {
  Start();
  // With the factory registered but no player made, saving the look must not depend on showing it.
  locator->Register(&factory);  // the player is not created yet
  skinItem.Use();
  accessoryItem.Use();
  EXPECT_EQ(Saved().playerEquippedSkin.value(), "cowboy");
  EXPECT_EQ(*Saved().playerOwnedAccessories.items, Strings{"hat"});
  EXPECT_TRUE(Engine::FindObjectsOfType<Engine::ParticleSystem>().empty());
  EXPECT_FALSE(log.Contains(Engine::LogLevel::Error, "Something went wrong"));
}

// Multiplier products whose modifiers are loaded on demand from "T/x2" and "T/x3"; "T/x2" takes
// a second to load.
class ModifierItemTest : public IAPTest {
 protected:
  void SetUp() override {
    IAPTest::SetUp();
    Engine::Assets::AssetRegistry::Clear();
    stat.uniqueId = "income_multiplier";
    stat.defaultStatValue = 1.0f;
    stat.maxValue = 10.0f;
    stat.Init();
    x2.Construct(2.0f, Core::StatsSystem::Stats::ModifierValueType::Multiply);
    x2.uniqueID = "x2";
    x3.Construct(3.0f, Core::StatsSystem::Stats::ModifierValueType::Multiply);
    x3.uniqueID = "x3";
    RegisterModifier("T/x2", &x2);
    RegisterModifier("T/x3", &x3);
    // The delay separates the purchase answer from the arrival of the modifier; "T/x3" has none.
    world->System<Engine::Assets::AssetSystem>().SetLoadDelay("T/x2", 1.0);
    buyX2.modifierRef = Engine::Assets::AssetReferenceT<StatModifier>("T/x2");
    buyX3.modifierRef = Engine::Assets::AssetReferenceT<StatModifier>("T/x3");
    gems.items = {Ptr<Core::IAP::IAPItem>(&buyX2)};
    pack.items = {Ptr<Core::IAP::IAPItem>(&buyX3)};
    helper.OnCurrentModifierChanged.Add([this](ProductKey k) { changes.push_back(k); });
  }
  void TearDown() override {
    // The registered set-up functions hold pointers to members of this fixture, so they are
    // removed before it goes away.
    Engine::Assets::AssetRegistry::Clear();
    IAPTest::TearDown();
  }
  // The modifier is filled in when the asset is loaded. Both products target the same stat, so two
  // multipliers in force at once would show in its value.
  void RegisterModifier(const std::string& address, Core::StatsSystem::Stats::ModifierBase* m) {
    Engine::Assets::AssetRegistry::RegisterDataAsset<StatModifier>(address, [this, m](StatModifier& asset) {
      asset.modifierToAdd = Ptr<Core::StatsSystem::Stats::ModifierBase>(m);
      asset.addToStat = Ptr<Core::StatsSystem::Stats::StatBase>(&stat);
    });
  }
  // The helper lists the very assets the items load, as the shipped content does.
  void RegisterHelper() {
    Ptr<StatModifier> loadedX2, loadedX3;
    Engine::Assets::LoadAssetAsync<StatModifier>("T/x2").OnCompleted([&](const auto& h) { loadedX2 = h.Result(); });
    Engine::Assets::LoadAssetAsync<StatModifier>("T/x3").OnCompleted([&](const auto& h) { loadedX3 = h.Result(); });
    // Three seconds cover the one-second delay of "T/x2". A failing ASSERT leaves only this
    // function, not the calling test, and requires it to return void.
    ASSERT_TRUE(RunUntil([&] { return loadedX2 && loadedX3; }, 3.0));
    helper.modifierProducts = {{ProductKey::Income_Multiplier_x2, loadedX2}, {ProductKey::Income_Multiplier_x3, loadedX3}};
    locator->Register(&helper);
  }

  Core::StatsSystem::Stats::StatBase stat;
  Core::StatsSystem::Stats::FloatModifier x2, x3;
  IAPModifierItem buyX2, buyX3;
  Core::IAP::ModifiersProductsHelper helper;
  std::vector<ProductKey> changes;
};

TEST_F(ModifierItemTest, ABoughtMultiplierAppliesOnceLoadedAndReplacesTheOwnedOne) {
  Start();
  RegisterHelper();
  Buy("gems", "x2");
  // The limit of 0.5 seconds is shorter than the one-second load, so the callback cannot have
  // waited for the modifier.
  ASSERT_TRUE(RunUntil([&] { return !trace.empty() && trace.back() == "x2 true"; }, 0.5));
  EXPECT_FALSE(buyX2.modifier) << "the purchase answers before the modifier has loaded";
  EXPECT_EQ(helper.CurrentProduct(), ProductKey::None);
  ASSERT_TRUE(RunUntil([&] { return helper.CurrentProduct() == ProductKey::Income_Multiplier_x2; }, 2.0));
  // The loaded asset and the one listed by the helper are the same object, which lets the helper
  // tell which product was bought.
  EXPECT_EQ(buyX2.modifier.get(), helper.modifierProducts[0].statModifier.get());
  EXPECT_FLOAT_EQ(stat.StatValue(), 2.0f);

  Buy("pack");
  ASSERT_TRUE(RunUntil([&] { return helper.CurrentProduct() == ProductKey::Income_Multiplier_x3; }, 2.0));
  // The base value is 1, so x3 alone gives 3; with x2 still attached the two factors would give 6.
  EXPECT_FLOAT_EQ(stat.StatValue(), 3.0f) << "the stat carries only the new multiplier";
  // Exactly two changes are reported: the replacement goes straight from x2 to x3 without
  // announcing an empty state between them.
  EXPECT_EQ(changes, (std::vector<ProductKey>{ProductKey::Income_Multiplier_x2, ProductKey::Income_Multiplier_x3}));
}

TEST_F(ModifierItemTest, AModifierThatCannotBeHadIsLoggedAndNothingChanges) {
  struct Case {
    const char* name;
    const char* address;
    bool helperRegistered;
    const char* logged;
  };
  // The owner is registered from the second case on.
  const Case cases[] = {
      {"no owner of the multiplier products", "T/x3", false, "ModifiersProductsHelper is not registered"},
      {"no reference", "", true, "names no modifier"},
      {"an address nothing answers to", "T/missing", true, "'T/missing' did not load"},
  };
  Start();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Registers the helper once, in the first case that wants it. Once registered it stays, so the
    // case without an owner has to remain first.
    if (c.helperRegistered && helper.modifierProducts.empty()) RegisterHelper();
    IAPModifierItem item;
    item.modifierRef = Engine::Assets::AssetReferenceT<StatModifier>(c.address);
    item.Use();
    // The item is local to the pass and has to outlive its own load, so time runs on before it is
    // destroyed.
    Advance(2.0);
    // The log is not cleared between cases; the three texts differ, so an earlier message cannot
    // pass for a later one.
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, c.logged));
    EXPECT_FLOAT_EQ(stat.StatValue(), 1.0f);
    EXPECT_EQ(helper.CurrentProduct(), ProductKey::None);
    EXPECT_TRUE(changes.empty());
  }
}

}  // namespace
}  // namespace IAPTesting
