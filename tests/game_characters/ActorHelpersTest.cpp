/*
 * Exercises the helper components that sit beside an Actor: hair, body, dress, extra item holders,
 * income, effects and random looks. Customer builds an inactive customer carrying the helper under
 * test and keeps its model, mover and actor in the fixture. A test then fills the helper's
 * authored fields, calls Activate and triggers the behaviour either on the helper or through the
 * actor's Init and InvokeOnDespawn. Looks are read back mainly from the renderers' shared mesh and
 * material, so the tests see what would be drawn. Tests with a table of cases build a fresh
 * customer for each row.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CharacterFixture.h"
#include "engine/core/Pool.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "game/Core/Characters/Actors/Actor.h"
#include "game/Core/Characters/Actors/ActorMover.h"
#include "game/Core/Characters/Actors/Helpers/ActorAdditionalHolder.h"
#include "game/Core/Characters/Actors/Helpers/ActorIncomeHolder.h"
#include "game/Core/Characters/Actors/Helpers/ActorVFXListener.h"
#include "game/Core/Characters/Actors/Helpers/BS_ActorHelper.h"
#include "game/Core/Characters/Actors/Helpers/BS_VIPActorDressHelper.h"
#include "game/Core/Characters/Actors/Helpers/BS_VIPActorHairHelper.h"
#include "game/Core/Characters/Actors/Helpers/RandomSkinPresetHelper.h"
#include "game/Core/Characters/CharacterModel.h"
#include "game/Core/InteractableItems/ItemHolder.h"
#include "game/Core/InteractableItems/Item_DespawnableBehavior.h"
#include "game/Core/Skins/SkinPartData.h"
#include "game/Core/Skins/SkinPreset.h"

namespace CharacterTest {
namespace {

namespace H = Core::Characters::Actors::Helpers;
using Core::Characters::CharacterModel;
using Core::Characters::SkinPartHolder;
using Core::Characters::Actors::Actor;
using Engine::Color;
using Engine::Ptr;
using Engine::Rendering::Material;

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};
constexpr Color kCut{0.5f, 0.25f, 0, 1};
constexpr Color kTransparentBlack{0, 0, 0, 0};

// Compares exactly, without a tolerance, because the tests expect an authored colour to come back
// unblended. The fractions in kCut, 0.5 and 0.25, are values a float holds exactly.
bool Same(const Color& a, const Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

// A customer whose model has a hair and a body part, each drawn with its own authored material;
// components are added while it is inactive, as on a template.
class ActorHelpersTest : public CharacterFixture {
 protected:
  // Builds the hierarchy from the root down: Customer, then Model, then one child per skin part.
  // The object is still inactive on return, so the caller sets authored fields first and calls
  // Activate after. A second call overwrites go, model, mover and actor but leaves the earlier
  // customer in the world, so a helper from an earlier call must not be mixed with the current
  // members.
  template <class T>
  Ptr<T> Customer(PersonType sex = PersonType::Male) {
    go = Engine::GameObject::Create("Customer");
    go->SetActive(false);
    auto modelObject = Engine::GameObject::Create("Model");
    modelObject->transform()->SetParent(go->transform(), false);
    model = modelObject->AddComponent<CharacterModel>();
    // The model has these two parts and no others, so Renderer is meant for Hair and Body alone.
    for (SkinPartType type : {SkinPartType::Hair, SkinPartType::Body}) {
      auto part = Engine::GameObject::Create(type == SkinPartType::Hair ? "Hair" : "Body");
      part->transform()->SetParent(modelObject->transform(), false);
      auto holder = part->AddComponent<SkinPartHolder>();
      holder->skinnedMeshRenderer = part->AddComponent<Engine::SkinnedMeshRenderer>();
      // Named after the part, HairMat or BodyMat, which differs from names such as LongMat that
      // come with a part made by Hair. A test can therefore tell by name which material is on.
      holder->skinnedMeshRenderer->SetSharedMaterial(Material::Create(part->name() + "Mat"));
      holder->type = type;
      model->skinPartHolders.push_back(holder);
    }
    mover = go->AddComponent<Core::Characters::Actors::ActorMover>();
    actor = go->AddComponent<Actor>();
    actor->CharacterSexType = sex;
    auto helper = go->AddComponent<T>();
    return helper;
  }
  void Activate() { go->SetActive(true); }

  Engine::SkinnedMeshRenderer& Renderer(SkinPartType type) {
    return *model->GetSkitPartHolder(type)->SkinnedMeshRenderer();
  }
  // Customer assigns no mesh to the renderer, so a missing mesh is a normal state here and is
  // reported as a word instead of being dereferenced.
  std::string HairMesh() {
    auto mesh = Renderer(SkinPartType::Hair).sharedMesh();
    return mesh ? mesh->name() : "none";
  }
  // Goes through the shared material, so it reports on whatever the renderer holds at that moment,
  // be it an authored material or an instance.
  Color HairColor() { return Renderer(SkinPartType::Hair).sharedMaterial()->GetColor("_Color"); }
  // The true argument brings the part's materials along with its mesh, which is why tests can
  // expect LongMat after showing the long hair.
  void ShowHair(const SkinPartData& part) { model->SetSkinPart(part, true); }

  // The fixture owns the part through the parts vector and the returned pointer only refers to it.
  // Each part sits in its own unique_ptr, so its address stays the same when the vector grows and
  // pointers from earlier calls remain valid.
  Ptr<SkinPartData> Hair(const std::string& name) {
    auto& data = *parts.emplace_back(std::make_unique<SkinPartData>());
    data.type = SkinPartType::Hair;
    data.mesh = Engine::Mesh::Create(name);
    data.materials = {Material::Create(name + "Mat")};
    return Ptr<SkinPartData>(&data);
  }

  Engine::Ptr<Engine::GameObject> go;
  Ptr<CharacterModel> model;
  Ptr<Actor> actor;
  Ptr<Core::Characters::Actors::ActorMover> mover;
  std::vector<std::unique_ptr<SkinPartData>> parts;
};

// ---- hair ----

TEST_F(ActorHelpersTest, HairCutPicksTheSettingByPersonTypeAndCurrentHair) {
  auto shortA = Hair("ShortA"), shortB = Hair("ShortB"), longA = Hair("LongA"), longB = Hair("LongB");
  auto bob = Hair("Bob"), bald = Hair("Bald");
  struct Case {
    const char* what;
    PersonType sex;
    Ptr<SkinPartData> current;
    // Holds several meshes where more than one output is acceptable; the row passes on any of
    // them.
    std::vector<std::string> expectedAnyOf;
  };
  // The rows are judged against the three settings filled in below. For a male with longB, the
  // first male setting wants longA and is passed over, so the second gives ShortB. With bob
  // neither male input matches, and the first male setting gives ShortA.
  const std::vector<Case> cases = {
      {"the male setting whose input is the current hair", PersonType::Male, longB, {"ShortB"}},
      {"no input matches: the first male setting", PersonType::Male, bob, {"ShortA"}},
      {"the female setting for a female customer", PersonType::Female, longA, {"Bob"}},
      {"no setting of the person type: any setting's output", PersonType::Other, longA, {"ShortA", "ShortB", "Bob"}},
  };
  for (const Case& c : cases) {
    auto hair = Customer<H::BS_ActorHairHelper>(c.sex);
    hair->hairCutSettings = {
        {PersonType::Male, longA, {shortA}},
        {PersonType::Male, longB, {shortB}},
        {PersonType::Female, longA, {bob}},
    };
    Activate();
    // The current hair has to be on the model before the cut, because it is what the settings'
    // inputs are compared with.
    ShowHair(*c.current);
    hair->HairCut(false);
    const std::string mesh = HairMesh();
    EXPECT_NE(std::find(c.expectedAnyOf.begin(), c.expectedAnyOf.end(), mesh), c.expectedAnyOf.end())
        << c.what << ": got " << mesh;
  }
  (void)bald;
}

// Each flag value gets its own customer. False must swap the mesh and leave LongMat in place, true
// must bring ShortMat along with the mesh.
TEST_F(ActorHelpersTest, HairCutChangesTheMaterialsOnlyWhenAsked) {
  auto longHair = Hair("Long"), shortHair = Hair("Short");
  for (bool changeMaterials : {false, true}) {
    auto hair = Customer<H::BS_ActorHairHelper>();
    hair->hairCutSettings = {{PersonType::Male, longHair, {shortHair}}};
    Activate();
    ShowHair(*longHair);
    hair->HairCut(changeMaterials);
    EXPECT_EQ(HairMesh(), "Short");
    EXPECT_EQ(Renderer(SkinPartType::Hair).sharedMaterial()->name(), changeMaterials ? "ShortMat" : "LongMat");
  }
}

// A cut or dye with nothing authored to use leaves the hair as it was, with a log line.
TEST_F(ActorHelpersTest, HairWithoutUsableSettingsStaysAsItIs) {
  auto longHair = Hair("Long");
  struct Case {
    const char* what;
    std::vector<H::HairCutChangePart> cuts;
    std::vector<H::HairPaintChangePart> paints;
  };
  // The rows reach the same outcome by different routes: empty lists, a setting that matches but
  // offers no hair, and a fallback setting that offers none either.
  const std::vector<Case> cases = {
      {"no cut and no paint settings", {}, {}},
      {"a matching cut setting without output hair", {{PersonType::Male, longHair, {}}}, {}},
      {"an unmatched cut setting without output hair", {{PersonType::Female, longHair, {}}}, {}},
  };
  for (const Case& c : cases) {
    auto hair = Customer<H::BS_ActorHairHelper>();
    hair->hairCutSettings = c.cuts;
    hair->hairPaintSettings = c.paints;
    Activate();
    ShowHair(*longHair);
    // Gives the hair a known colour, so that an unchanged colour can be told from one that the dye
    // or the cut wrote.
    hair->PaintHair(kGreen);
    // Drops what was logged during setup, so the warning found below comes from the cut or the
    // dye. One matching warning is enough for the check.
    log.Clear();
    hair->HairCut(true);
    hair->HairPaint(static_cast<ItemType>(300));
    EXPECT_EQ(HairMesh(), "Long") << c.what;
    EXPECT_TRUE(Same(HairColor(), kGreen)) << c.what;
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "stays as it is")) << c.what;
  }
}

// The hair starts green, which is in no expected list, so a dye that does nothing fails its row.
// No setting names the unknown dye, so the output of any of the three settings is accepted for it,
// including the transparent black of the empty one.
TEST_F(ActorHelpersTest, HairPaintUsesTheDyesColoursAndEmptyColourListsGiveTransparentBlack) {
  const ItemType pinkDye = static_cast<ItemType>(301), blueDye = static_cast<ItemType>(302);
  const ItemType unknownDye = static_cast<ItemType>(303), emptyDye = static_cast<ItemType>(304);
  struct Case {
    ItemType dye;
    std::vector<Color> expectedAnyOf;
  };
  const std::vector<Case> cases = {
      {pinkDye, {kRed}},
      {blueDye, {kBlue}},
      {emptyDye, {kTransparentBlack}},
      {unknownDye, {kRed, kBlue, kTransparentBlack}},
  };
  for (const Case& c : cases) {
    auto hair = Customer<H::BS_ActorHairHelper>();
    hair->hairPaintSettings = {{pinkDye, {kRed}}, {blueDye, {kBlue}}, {emptyDye, {}}};
    Activate();
    hair->PaintHair(kGreen);
    hair->HairPaint(c.dye);
    bool found = false;
    for (const Color& expected : c.expectedAnyOf) found = found || Same(HairColor(), expected);
    EXPECT_TRUE(found) << "dye " << static_cast<int>(c.dye);
  }
}

// The test itself asks for neither the cut nor the colour; actor->Init alone must lead to both.
// Each of the two rounds starts from long, varnished hair, so a result left over from the first
// spawn cannot pass for the second.
TEST_F(ActorHelpersTest, EverySpawnCutsColoursAndUnvarnishesTheHair) {
  auto longHair = Hair("Long"), shortHair = Hair("Short");
  auto hair = Customer<H::BS_ActorHairHelper>();
  hair->hairCutSettings = {{PersonType::Male, longHair, {shortHair}}};
  hair->startHairColors = {kBlue};
  Activate();
  for (int spawn = 0; spawn < 2; ++spawn) {
    ShowHair(*longHair);
    hair->HairVarnish();
    actor->Init();
    EXPECT_EQ(HairMesh(), "Short");
    // A spawn cut changes the materials, and the colour goes onto the hair's own copy of them.
    EXPECT_EQ(Renderer(SkinPartType::Hair).sharedMaterial()->name(), "ShortMat (Instance)");
    EXPECT_TRUE(Same(HairColor(), kBlue));
    EXPECT_FLOAT_EQ(Renderer(SkinPartType::Hair).sharedMaterial()->GetFloat("_Glossiness"), 0.0f);
  }
  // Varnishing once more moves the same property to 0.8, which shows that the zero read after each
  // spawn was a real reset.
  hair->HairVarnish();
  EXPECT_FLOAT_EQ(Renderer(SkinPartType::Hair).sharedMaterial()->GetFloat("_Glossiness"), 0.8f);
  // The authored part keeps its own colour.
  EXPECT_FALSE(shortHair->materials[0]->HasProperty("_Color"));
}

// A VIP's spawn works the other way round from an ordinary customer's: it puts on the setting's
// input hair instead of its output. Short hair is shown beforehand, so finding Long after Init can
// only be the helper's doing.
TEST_F(ActorHelpersTest, VipArrivesUncutAndItsCutTakesTheCutColourUnlessDyedFirst) {
  auto longHair = Hair("Long"), shortHair = Hair("Short");
  const ItemType dye = static_cast<ItemType>(301);
  struct Case {
    const char* what;
    bool dyeFirst;
    Color expected;
  };
  for (const Case& c : {Case{"cut without dye", false, kCut}, Case{"dyed before the cut", true, kRed}}) {
    auto hair = Customer<H::BS_VIPActorHairHelper>();
    hair->hairCutSettings = {{PersonType::Male, longHair, {shortHair}}};
    hair->hairPaintSettings = {{dye, {kRed}}};
    hair->startHairColors = {kBlue};
    hair->onCutColor = kCut;
    Activate();
    ShowHair(*shortHair);
    actor->Init();
    EXPECT_EQ(HairMesh(), "Long") << c.what;
    // The name carries no instance suffix, so the blue in startHairColors was not painted onto a
    // copy at spawn.
    EXPECT_EQ(Renderer(SkinPartType::Hair).sharedMaterial()->name(), "LongMat") << c.what;
    EXPECT_FALSE(hair->isPaintHair) << c.what;
    if (c.dyeFirst) hair->HairPaint(dye);
    // Passing false keeps the cut from bringing materials, so the colour read next comes from
    // painting: kCut when no dye was used, and the dye's red when it was.
    hair->HairCut(false);
    EXPECT_EQ(HairMesh(), "Short") << c.what;
    EXPECT_TRUE(Same(HairColor(), c.expected)) << c.what;
    // The next spawn forgets the dye.
    actor->Init();
    EXPECT_FALSE(hair->isPaintHair) << c.what;
  }
}

// ---- body ----

TEST_F(ActorHelpersTest, BodyIsPaintedOnItsOwnCopyOfTheSunburnMaterial) {
  // Follows one customer through a spawn, a sunburn and a second spawn. The colour must land on
  // the same material instance each time, so repeated visits do not pile up copies.
  auto body = Customer<H::BS_ActorBodyHelper>();
  body->sunBurnMaterial = Material::Create("Sunburn");
  body->startBodyColors = {kGreen};
  body->bodySunburnParts = {{kRed}};
  Activate();
  actor->Init();
  auto& renderer = Renderer(SkinPartType::Body);
  // Stops the test here when there is no instance, because the lines below dereference it.
  ASSERT_TRUE(body->materialInstance);
  EXPECT_NE(body->materialInstance, body->sunBurnMaterial);
  EXPECT_EQ(renderer.materialCount(), 1);
  EXPECT_EQ(renderer.sharedMaterial(), body->materialInstance);
  EXPECT_TRUE(Same(body->materialInstance->GetColor("_BaseColor"), kGreen));
  // The authored material must not even gain the property; painting it would tint whoever else
  // shares it.
  EXPECT_FALSE(body->sunBurnMaterial->HasProperty("_BaseColor"));
  const auto instance = body->materialInstance;
  body->BodySunburn();
  EXPECT_EQ(body->materialInstance, instance);
  EXPECT_TRUE(Same(instance->GetColor("_BaseColor"), kRed));
  // An empty colour list is an authoring error: transparent black.
  body->startBodyColors.clear();
  actor->Init();
  EXPECT_TRUE(Same(instance->GetColor("_BaseColor"), kTransparentBlack));
}

TEST_F(ActorHelpersTest, BeautySalonHelperLinksBothLookComponents) {
  auto helper = Customer<H::BS_ActorHelper>();
  auto hair = go->AddComponent<H::BS_ActorHairHelper>();
  auto body = go->AddComponent<H::BS_ActorBodyHelper>();
  helper->SetBS_ActorHairHelper(hair.get());
  helper->SetBS_ActorBodyHelper(body.get());
  Activate();
  // Reads through the base type. No progress bar was given to this helper, and null is the
  // expected answer.
  H::ItemActorHelper* base = helper.get();
  EXPECT_EQ(base->ProgressBar(), nullptr);
  EXPECT_EQ(helper->BS_ActorHairHelper(), hair.get());
  EXPECT_EQ(helper->BS_ActorBodyHelper(), body.get());
}

// ---- dress ----

TEST_F(ActorHelpersTest, VipDressChangeStopsSpinsAndDressesHalfwayThenWalksOn) {
  auto dress = Customer<H::BS_VIPActorDressHelper>();
  Activate();
  auto swimHair = Hair("SwimCap");
  // Both vipActorSwimCloth and currentDress point at this local preset, so it has to stay in scope
  // through the whole sequence.
  SkinPreset swim;
  swim.skinParts.resize(1);
  swim.skinParts[0].type = SkinPartType::Hair;
  swim.skinParts[0].data = {swimHair};
  dress->vipActorSwimCloth = &swim;
  dress->ChangeDressToSwim(actor.get());
  // The stop shows as a multiplier of zero, and it is expected at once, before any time has
  // passed.
  EXPECT_FLOAT_EQ(mover->lastSpeedMultiplier, 0.0f);
  // The checks bracket the change without fixing its exact moment: nothing at 0.7 s, dressed by
  // 0.8 s, and walking again by 1.6 s in total.
  Advance(0.7);
  EXPECT_FALSE(dress->currentDress);
  EXPECT_NE(HairMesh(), "SwimCap");
  Advance(0.1);
  EXPECT_EQ(dress->currentDress.get(), &swim);
  EXPECT_EQ(HairMesh(), "SwimCap");
  EXPECT_FLOAT_EQ(mover->lastSpeedMultiplier, 0.0f);
  Advance(0.8);
  EXPECT_FLOAT_EQ(mover->lastSpeedMultiplier, 1.0f);
}

// ---- extra holders, income ----

TEST_F(ActorHelpersTest, ExtraHoldersAreFoundByKeyAndEmptiedOnEveryDespawn) {
  auto extra = Customer<H::ActorAdditionalHolder>();
  auto makeHolder = [&](const std::string& name) {
    auto holderObject = Engine::GameObject::Create(name);
    holderObject->transform()->SetParent(go->transform(), false);
    auto holder = holderObject->AddComponent<Core::InteractableItems::ItemHolder>();
    auto cell = Engine::GameObject::Create("cell");
    cell->transform()->SetParent(holderObject->transform(), false);
    // One slot gives the holder room for the single item that a visit puts in it.
    holder->slots.push_back(cell->AddComponent<Core::InteractableItems::ItemSlot>());
    return holder;
  };
  auto tray = makeHolder("Tray"), bag = makeHolder("Bag"), second = makeHolder("Second");
  // Additional_3 is listed twice with different holders, so the lookup has to settle on the first
  // entry, the tray.
  extra->holders = {{H::AdditionalHolderKey::Additional_3, tray},
                    {H::AdditionalHolderKey::Additional_10, bag},
                    {H::AdditionalHolderKey::Additional_3, second}};
  Activate();
  // Pins the number behind the key: the name says 10 but the value is 9, so the number must not be
  // read off the name.
  EXPECT_EQ(static_cast<int>(H::AdditionalHolderKey::Additional_10), 9);
  EXPECT_EQ(extra->GetHolder(H::AdditionalHolderKey::Additional_3), tray.get());
  EXPECT_EQ(extra->GetHolder(H::AdditionalHolderKey::Additional_10), bag.get());
  // A key without an entry gives null, which callers have to check for.
  EXPECT_EQ(extra->GetHolder(H::AdditionalHolderKey::Additional_1), nullptr);

  ItemData kind;
  kind.type = static_cast<ItemType>(150);
  kind.itemTemplate = Engine::Template("helpers_towel", [](Engine::GameObject& root) {
    root.AddComponent<Core::InteractableItems::Items::Item>()->SetType(static_cast<ItemType>(150));
    root.AddComponent<Core::InteractableItems::Items::Item_DespawnableBehavior>();
  });
  // The second visit shows that the reaction to a despawn stays in place after its first use.
  for (int visit = 0; visit < 2; ++visit) {
    auto towel = Engine::Pool::Spawn<Core::InteractableItems::Items::Item>(kind.itemTemplate, Engine::Vector3(0.0f),
                                                                           Engine::Quat::identity);
    towel->Init();
    tray->AddItem(towel.get());
    // Without this check, an AddItem that did nothing would leave the tray empty and let the test
    // pass for the wrong reason.
    ASSERT_FALSE(tray->IsEmpty());
    actor->InvokeOnDespawn();
    EXPECT_TRUE(tray->IsEmpty()) << "visit " << visit;
    EXPECT_FALSE(Engine::Pool::IsSpawned(towel->gameObject())) << "visit " << visit;
  }
}

TEST_F(ActorHelpersTest, IncomeTravelsWithTheCustomerUntilCleared) {
  auto income = Customer<H::ActorIncomeHolder>();
  Activate();
  income->AddIncome(40);
  income->AddIncome(2);
  // Switching the object off and on must not touch the total, 40 + 2 = 42; Clear is what brings it
  // to zero.
  go->SetActive(false);
  go->SetActive(true);
  EXPECT_EQ(income->CurrentIncome(), 42u);
  income->Clear();
  EXPECT_EQ(income->CurrentIncome(), 0u);
}

// ---- effects ----

TEST_F(ActorHelpersTest, EffectsAnswerTheChannelsTheyShareBitsWith) {
  struct Case {
    int mask;
    std::string playing;  // listeners with masks 1, 2, 3 in order
  };
  // A listener plays when its mask and the sent one have a bit in common. Mask 2 misses listener 1
  // but meets 2 and 3, giving -xx; mask 4 meets none of them.
  const std::vector<Case> cases = {{0, "---"}, {1, "x-x"}, {2, "-xx"}, {3, "xxx"}, {4, "---"}};
  for (const Case& c : cases) {
    auto vfx = Customer<H::ActorVFXListener>();
    for (int mask : {1, 2, 3}) {
      auto effect = Engine::GameObject::Create("fx" + std::to_string(mask));
      effect->transform()->SetParent(go->transform(), false);
      H::VFXListener listener;
      listener.ChannelMask = {mask};
      listener.VFX = effect->AddComponent<Engine::ParticleSystem>();
      // Keeps the effect silent on activation, so a playing one can only be the result of Receive.
      listener.VFX->main.playOnAwake = false;
      listener.stopBehavior = Engine::ParticleSystemStopBehavior::StopEmittingAndClear;
      vfx->listeners.push_back(listener);
    }
    Activate();
    auto playing = [&] {
      std::string out;
      for (const auto& l : vfx->listeners) out += l.VFX->isPlaying() ? "x" : "-";
      return out;
    };
    vfx->Receive(c.mask);
    EXPECT_EQ(playing(), c.playing) << "mask " << c.mask;
    // 7 has the bits 1, 2 and 4 set, so all three listeners play before Cancel is judged.
    vfx->Receive(7);
    vfx->Cancel(c.mask);
    std::string left;
    // Cancel must stop the same listeners that the mask would start, so the expected rest is the
    // inverse: for mask 2, -xx turns into x--.
    for (char ch : c.playing) left += ch == 'x' ? '-' : 'x';
    EXPECT_EQ(playing(), left) << "cancel mask " << c.mask;
  }
}

// ---- random looks ----

TEST_F(ActorHelpersTest, RandomPresetComesFromAPartOfTheAskedPersonType) {
  auto helper = Customer<H::RandomSkinPresetHelper>();
  SkinPreset manLook, womanLook;
  Core::Generation::SkinPreset_WeightedGenerator men, women;
  // Each generator holds a single preset, so its weighted choice has one possible outcome and
  // chance plays no part in the typed checks.
  men.default_DataToGeneration->push_back({Ptr<SkinPreset>(&manLook), 1.0f});
  women.default_DataToGeneration->push_back({Ptr<SkinPreset>(&womanLook), 1.0f});
  Activate();
  // No presets are set yet, so both forms of the call must give an empty pointer.
  EXPECT_FALSE(helper->GetSkinPreset());
  EXPECT_FALSE(helper->GetSkinPreset(PersonType::Male));
  helper->skinPresets = {{PersonType::Male, &men}, {PersonType::Female, &women}};
  EXPECT_EQ(helper->GetSkinPreset(PersonType::Male).get(), &manLook);
  EXPECT_EQ(helper->GetSkinPreset(PersonType::Female).get(), &womanLook);
  // There is no fallback to another person type here, unlike the haircut, which then takes any
  // setting.
  EXPECT_FALSE(helper->GetSkinPreset(PersonType::Other));
  const SkinPreset* any = helper->GetSkinPreset().get();
  EXPECT_TRUE(any == &manLook || any == &womanLook);
}

}  // namespace
}  // namespace CharacterTest
