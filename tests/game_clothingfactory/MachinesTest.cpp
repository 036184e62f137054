/*
 * Runs four production machines of the clothing factory on simulated time: the fabric cutter, the
 * dye mixer, the sewing machine and the dyeing machine. A fixture for each builds the item holders
 * and the moving parts, configures the machine and hands it over live. The tests then drop items
 * into the input holders, advance the clock and compare scales, positions, sounds and output
 * counts with a timeline added up from the phase durations. The machines differ in when they
 * consume their inputs, so several tests check that moment as closely as the product. Destroying a
 * machine partway through a batch must leave its output empty.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "FactoryFixture.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "game/Core/Businesses/UpgradableStuff.h"
#include "game/Core/Characters/Player/Hero.h"
#include "game/Core/Effects/LoopShakeEffect.h"
#include "game/Core/InteractableItems/ItemProvider.h"
#include "game/Core/Interactions/InteractableArea.h"
#include "game/Core/Locations/CF_ClothingFactory/CF_ClotherDyeing_ProduceMachine.h"
#include "game/Core/Locations/CF_ClothingFactory/CF_FabricCutter_ProduceMachine.h"
#include "game/Core/Locations/CF_ClothingFactory/CF_FabricTape.h"
#include "game/Core/Locations/CF_ClothingFactory/CF_Sewing_ProduceMachine.h"
#include "game/Core/Locations/CF_ClothingFactory/DyeMixerMachine.h"

namespace FactoryTests {
namespace {

using Core::Characters::Assistants::ItemsCarrierTask;
using Core::Locations::CF_ClothingFactory::CF_ClotherDyeing_ProduceMachine;
using Core::Locations::CF_ClothingFactory::CF_FabricCutter_ProduceMachine;
using Core::Locations::CF_ClothingFactory::CF_FabricTape;
using Core::Locations::CF_ClothingFactory::CF_Sewing_ProduceMachine;
using Core::Locations::CF_ClothingFactory::DyeMixerMachine;
using Engine::Vector3;

// ---- Fabric cutter -----------------------------------------------------------------------------------

// Tape 0.3 s (scale 0.2 s, move from 0.1 s for 0.2 s), cutting 1 s in two legs, one tape part
// wrapped in 0.1 s, hidden in 0.1 s, the tape shrinks in 0.35 s.
constexpr double kCut = 0.3 + 1.0 + 0.1 + 0.1 + 0.35;

// Sets up a cutter whose timeline is easy to add up: the tape is out at 0.3 s, two cutting legs of
// 0.5 s end at 1.3 s, and the cut piece appears at 1.85 s. The input has room for one fabric and
// the output for two pieces, so a second batch can start while the first piece still lies there.
class CutterTest : public FactoryTest {
 protected:
  Engine::Ptr<ItemHolder> input, output;
  Engine::Ptr<Core::UpgradableStuff> stuff;
  Engine::Ptr<Engine::Transform> tapeParent, tapePart, wrapped, device, head, sheet;
  std::shared_ptr<::Audio::AudioData> saw = Sound("saw");

  Engine::Ptr<CF_FabricCutter_ProduceMachine> MakeCutter() {
    input = TestSupport::BuildItemHolder("fabric", 1);
    output = TestSupport::BuildItemHolder("cut", 2);
    stuff = Engine::GameObject::Create("cutter equipment")->AddComponent<Core::UpgradableStuff>();
    auto tapeGo = Engine::GameObject::Create("tape");
    // The tape is configured while its object is inactive and switched on once the list of parts
    // is complete, so anything the component does on activation sees the finished setup.
    tapeGo->SetActive(false);
    tapeParent = Part("tape roll", tapeGo->transform());
    // Starts as a child of the roll. Wrapping moves it under the separate holder, so its parent
    // tells the tests whether this piece is on the roll or wrapped.
    tapePart = Part("tape part", tapeParent.get());
    wrapped = Part("wrapped");
    auto tape = tapeGo->AddComponent<CF_FabricTape>();
    tape->parent = tapeParent;
    CF_FabricTape::FabricPart part;
    part.ReferenceTransform = tapePart;
    part.Angle = Vector3(90.0f, 0.0f, 0.0f);
    part.PositionOffset = Vector3(0.0f, 0.5f, 0.0f);
    part.Parent = wrapped;
    part.RotationDuration = 0.1f;
    part.ChangePositionDuration = 0.1f;
    tape->parts = {part};
    tape->hideDuration = 0.1f;
    tapeGo->SetActive(true);
    device = Part("device");
    head = Part("head");
    // The limits expected later, 1.5 and 2.5, lie 0.5 on either side of this starting z, so
    // changing it shifts every head check.
    head->SetLocalPosition(Vector3(0.0f, 0.0f, 2.0f));
    sheet = Part("sheet");
    // Hidden at first, so a scale of 1 after the fabric lands must have been set by the machine.
    sheet->SetLocalScale(Vector3(0.0f));
    return MakeMachine<CF_FabricCutter_ProduceMachine>(input, output, {{&fabric, 1}}, &cut, [&](CF_FabricCutter_ProduceMachine& c) {
      c.produceDuration = 1.0f;
      c.iterations = 2;
      c.tapeTargetScale = 3.0f;
      c.tapeScaleDuration = 0.2f;
      c.tapeTargetLocalPosition = Vector3(0.0f, 0.0f, 1.0f);
      c.tapeMoveDuration = 0.2f;
      c.tapeMoveTransitionTime = 0.1f;
      c.fabricScaleDuration = 0.2f;
      c.upgradableStuff = stuff;
      c.animatedItem = sheet;
      c.fabricTape = tape;
      c.cutterDevice = device;
      c.cutterHead = head;
      c.produceSFX = {saw.get()};
    });
  }
  int Cuts() const { return output->GetItemCount(cut.type); }
};

// Follows one batch from landing to product, then starts a second to see that the tape was reset.
// The clock is compared as an absolute time, so nothing may advance it before the fabric is
// dropped.
TEST_F(CutterTest, TakesTheFabricOnlyOnceTheTapeIsWrappedAndHidden) {
  auto m = MakeCutter();
  // 1 s of production divided by 2 iterations gives 0.5 s for each leg.
  EXPECT_EQ(m->headAnimationSettings.Duration, 0.5f);
  EXPECT_EQ(m->headAnimationSettings.Limits, Engine::Vector2(1.5f, 2.5f));
  auto item = TestSupport::DropItem(*input, fabric);
  ASSERT_TRUE(m->isPlayingAnimation);
  EXPECT_EQ(input->slots[0]->transform()->localScale(), Vector3(0.0f)) << "the fabric hides in its slot";
  EXPECT_EQ(sheet->localScale(), Vector3(1.0f));
  // At 0.5 s the tape phase has been over for 0.2 s. The sheet's 0.2 s scaling is therefore
  // finished, and the device is 0.2 / 0.5 of the way to 2.5, which is x = 1.0.
  Advance(0.5);
  EXPECT_EQ(sheet->localScale(), Vector3(1.0f, 0.0f, 0.0f));
  EXPECT_NEAR(m->fabricTape->transform()->localScale().z, 3.0f, 0.001f);
  EXPECT_NEAR(device->localPosition().x, 2.5f * 0.2f / 0.5f, 0.1f) << "first leg out";
  float lowest = 10.0f, highest = -10.0f;
  // Samples the head on each frame until the cutting ends at about 1.3 s. The 2 s cap keeps the
  // loop from running forever if the animation flag never clears.
  while (m->isPlayingAnimation && Engine::Time::timeAsDouble() < 2.0) {
    lowest = std::min(lowest, head->localPosition().z);
    highest = std::max(highest, head->localPosition().z);
    Step();
  }
  // The head may land anywhere within its limits, so the test checks the bounds and a minimum
  // spread of 0.4 out of a possible 1.0 instead of exact positions.
  EXPECT_GE(lowest, 1.5f - 1e-4f);
  EXPECT_LE(highest, 2.5f + 1e-4f);
  EXPECT_GT(highest - lowest, 0.4f) << "the head jumps from side to side";
  EXPECT_NEAR(device->localPosition().x, 0.0f, 0.05f) << "the second leg comes back";
  EXPECT_TRUE(input->HasItem(fabric.type)) << "still on the table while the tape wraps";
  EXPECT_EQ(Cuts(), 0);

  // From 1.3 s there are 0.1 + 0.1 + 0.35 = 0.55 s left for wrapping, hiding and shrinking, so a
  // wait of 1 s leaves some slack.
  EXPECT_TRUE(RunUntil([&] { return Cuts() == 1; }, 1.0));
  EXPECT_NEAR(Engine::Time::timeAsDouble(), kCut, 0.05);
  EXPECT_TRUE(input->IsEmpty());
  EXPECT_EQ(input->slots[0]->transform()->localScale(), Vector3(1.0f)) << "the slot is shown again";
  EXPECT_FALSE(Engine::Pool::IsSpawned(item->gameObject()));
  EXPECT_EQ(tapePart->parent(), wrapped.get()) << "the wrapped part went under its holder";
  EXPECT_EQ(tapeParent->localScale(), Vector3(0.0f));
  EXPECT_EQ(m->fabricTape->transform()->localScale(), Vector3(0.0f));

  // The next batch unrolls the tape again.
  TestSupport::DropItem(*input, fabric);
  // No frame passes between the drop and these checks, so the reset has to happen as the fabric
  // lands. Without it the second batch would start with a part still under the wrapped holder and
  // a roll of zero scale.
  EXPECT_EQ(tapePart->parent(), tapeParent.get());
  EXPECT_EQ(tapeParent->localScale(), Vector3(1.0f));
  EXPECT_EQ(m->fabricTape->transform()->localPosition(), Vector3(0.0f));
}

// Two conditions decide whether the saw is heard: the equipment has been shown since the last
// upgrade began, and the cutting animation is running. The test switches each one separately.
TEST_F(CutterTest, SoundsAreOffUntilTheEquipmentIsShownAndFromAnUpgradeUntilItIsShownAgain) {
  auto m = MakeCutter();
  TestSupport::DropItem(*input, fabric);
  EXPECT_TRUE(Playing(*m).empty()) << "not shown yet";
  Advance(0.2);
  stuff->onStuffDisplayed.Invoke(true);
  EXPECT_EQ(Playing(*m), (std::vector<std::string>{"saw"})) << "back on mid-batch: the loop restarts";
  stuff->onUpgradeStart.Invoke();
  EXPECT_TRUE(Playing(*m).empty());
  Advance(0.2);
  stuff->onStuffDisplayed.Invoke(true);
  EXPECT_EQ(Playing(*m).size(), 1u);
  // Waits for the end of the animation, not of the batch, because the saw stops at about 1.3 s
  // while the product comes at 1.85 s.
  ASSERT_TRUE(RunUntil([&] { return !m->isPlayingAnimation; }, kCut));
  EXPECT_TRUE(Playing(*m).empty()) << "the loop ends with the cutting";
  stuff->onStuffDisplayed.Invoke(true);
  EXPECT_TRUE(Playing(*m).empty()) << "shown with nothing running: silent";
  // The single input slot keeps the fabric until the product is out, so the next one can't be
  // dropped earlier.
  ASSERT_TRUE(RunUntil([&] { return Cuts() == 1; }, 1.0));
  TestSupport::DropItem(*input, fabric);
  EXPECT_EQ(Playing(*m).size(), 1u) << "the next batch plays from its start";
}

TEST_F(CutterTest, ADestroyedCutterMidBatchTakesNothingAndPutsNothingOut) {
  auto m = MakeCutter();
  auto item = TestSupport::DropItem(*input, fabric);
  // 0.8 s is 0.5 s into the cutting, before the fabric is taken. The item must therefore stay
  // spawned, unlike the mixer's powders, which are gone by the time its routine starts.
  Advance(0.8);
  Engine::Object::Destroy(m->gameObject());
  Advance(kCut);
  EXPECT_EQ(Cuts(), 0);
  EXPECT_TRUE(Engine::Pool::IsSpawned(item->gameObject()));
}

// ---- Dye mixer ---------------------------------------------------------------------------------------

class DyeMixerTest : public FactoryTest {
 protected:
  Engine::Ptr<ItemHolder> input, output;
  Engine::Ptr<Engine::Transform> body, lid, openAt;
  Engine::Ptr<Engine::ParticleSystem> vfx;
  Engine::Ptr<Core::UI::ProgressBar> powderBar, inputBar;
  std::shared_ptr<Engine::Rendering::Sprite> three = std::make_shared<Engine::Rendering::Sprite>();
  std::shared_ptr<::Audio::AudioData> whirr = Sound("whirr", 3.0f);

  // Builds a mixer for a recipe of three powders, which exactly fills the input holder. The lid,
  // mixing and settling times are not set here, so the tests rely on the machine's defaults of 0.5
  // s, 1 s, 0.5 s and 0.5 s.
  Engine::Ptr<DyeMixerMachine> MakeMixer() {
    input = TestSupport::BuildItemHolder("powders", 3);
    output = TestSupport::BuildItemHolder("dye", 1);
    body = Part("mixer");
    auto lidParent = Part("lid hinge");
    lid = Part("lid", lidParent.get());
    // Not created under the lid's hinge. The first test expects the machine to move it there, so
    // that both local rotations are measured against the same parent.
    openAt = Part("lid open");
    openAt->SetLocalRotation(Engine::Euler(-90.0f, 0.0f, 0.0f));
    vfx = Part("vfx")->gameObject()->AddComponent<Engine::ParticleSystem>();
    // Without auto-play, a running effect points to the machine having started it.
    vfx->main.playOnAwake = false;
    powderBar = TestSupport::BuildBar({.name = "PowderBar"});
    inputBar = TestSupport::BuildBar({.name = "InputBar"});
    auto m = MakeMachine<DyeMixerMachine>(input, output, {{&powder, 3}}, &dye, [&](DyeMixerMachine& d) {
      d.inputs.front().progressBar = inputBar;
      d.mixer = body;
      d.mixerTop = lid;
      d.mixerTopOpenTarget = openAt;
      d.powderBar = powderBar;
      d.threePowderIcon = three;
      d.workVFX = vfx;
      d.machineSounds = {whirr.get()};
    });
    return m;
  }
  // Degrees in -180..180.
  float LidAngle() const {
    // Euler angles may come back as 0 to 360, so a lid turned by -90 can read 270, and 270 - 360
    // gives -90 again. The checks for an open lid take the absolute value and accept either sign.
    const float x = Engine::EulerAngles(lid->localRotation()).x;
    return x > 180.0f ? x - 360.0f : x;
  }
  int Dyes() const { return output->GetItemCount(dye.type); }
};

// The expected timeline is: lid closed at 0.5 s, mixing until 1.5 s, settling until 2.0 s, lid
// open and dye out at 2.5 s. Each step below lands just past one of these borders or in the middle
// of a phase.
TEST_F(DyeMixerTest, ThePowdersGoInAtOnceAndTheDyeComesOutAfterTheLidShakeSettleAndLid) {
  auto m = MakeMixer();
  EXPECT_EQ(openAt->parent(), lid->parent()) << "the open target sits beside the lid";
  EXPECT_NEAR(std::abs(LidAngle()), 90.0f, 0.1f) << "open while it waits";
  EXPECT_EQ(powderBar->icon->sprite(), three);
  std::vector<Engine::Ptr<Item>> powders;
  // The first two powders only fill the holder. The third completes the recipe and starts the
  // mixer within the same drop, so the checks below need no frame in between.
  for (int i = 0; i < 3; ++i) powders.push_back(TestSupport::DropItem(*input, powder));
  EXPECT_TRUE(input->IsEmpty()) << "consumed before the routine";
  EXPECT_TRUE(m->IsMixing());
  EXPECT_EQ(Playing(*m), (std::vector<std::string>{"whirr"}));

  Advance(0.5 + 0.02);
  EXPECT_NEAR(LidAngle(), 0.0f, 0.5f) << "closed after 0.5 s";
  EXPECT_TRUE(vfx->isPlaying());
  // Now at about 1.02 s, the middle of the mixing second.
  Advance(0.5);
  EXPECT_NE(body->localScale(), Vector3(1.0f)) << "shaking";
  // Now at about 1.54 s, just past the end of mixing at 1.5 s.
  Advance(0.52);
  EXPECT_FALSE(vfx->isEmitting()) << "the mixing second is over";
  // Now at about 2.04 s, when settling has ended and the lid has just begun to open.
  Advance(0.5);
  EXPECT_EQ(Dyes(), 0) << "the lid is still opening";
  EXPECT_TRUE(RunUntil([&] { return Dyes() == 1; }, 0.6));
  EXPECT_NEAR(Engine::Time::timeAsDouble(), 0.5 + 1.0 + 0.5 + 0.5, 0.1);
  EXPECT_NEAR(std::abs(LidAngle()), 90.0f, 0.5f);
  EXPECT_FALSE(m->IsMixing());
  EXPECT_FALSE(m->isBusy);
  for (const auto& p : powders) {
    Advance(0.0);
    EXPECT_FALSE(Engine::Pool::IsSpawned(p->gameObject()));
  }
  EXPECT_EQ(powderBar->icon->sprite(), three) << "the powder bar keeps the three powders";
}

// At 1 s the powders are already consumed and the mixer is shaking. The further 3 s run well past
// the 2.5 s at which the dye would have appeared.
TEST_F(DyeMixerTest, ADestroyedMixerMidRoutinePutsNoDyeOut) {
  auto m = MakeMixer();
  for (int i = 0; i < 3; ++i) TestSupport::DropItem(*input, powder);
  Advance(1.0);
  Engine::Object::Destroy(m->gameObject());
  Advance(3.0);
  EXPECT_EQ(Dyes(), 0);
}

// ---- Sewing machine ----------------------------------------------------------------------------------

class SewingTest : public FactoryTest {
 protected:
  Engine::Ptr<ItemHolder> input, output;
  Engine::Ptr<Engine::Transform> piece, decal;
  Engine::Ptr<Core::Effects::LoopShakeEffect> shake;

  // A 1 s process, then the needle: 0.35 s in, 0.5 s forward, 0.5 s back, 0.35 s out.
  Engine::Ptr<CF_Sewing_ProduceMachine> MakeSewing() {
    input = TestSupport::BuildItemHolder("cut", 1);
    output = TestSupport::BuildItemHolder("dresses", 1);
    piece = Part("cut piece");
    piece->SetLocalScale(Vector3(0.0f));
    decal = Part("decal");
    decal->SetLocalScale(Vector3(0.0f));
    auto shaken = Part("body");
    shake = shaken->gameObject()->AddComponent<Core::Effects::LoopShakeEffect>();
    shake->shakeAnimPreset.scale = Vector3(0.1f);
    return MakeMachine<CF_Sewing_ProduceMachine>(input, output, {{&cut, 1}}, &dress, [&](CF_Sewing_ProduceMachine& s) {
      s.produceTime = 1.0f;
      s.cutFabric = piece;
      s.decal = decal;
      s.shakeEffect = shake;
      // Length of one needle leg. It applies once forward and once back, so the whole needle part
      // takes 0.35 + 0.5 + 0.5 + 0.35 = 1.7 s.
      s.duration = 0.5f;
    });
  }
};

TEST_F(SewingTest, PlaysTheNeedleAfterTheProcessAndOnlyThenPutsTheGarmentOut) {
  auto m = MakeSewing();
  TestSupport::DropItem(*input, cut);
  Advance(1.0);
  EXPECT_EQ(output->GetItemCount(dress.type), 0);
  // Now at 1.45 s, 0.1 s into the forward leg. The piece travels from z = 0.2 to -0.2, so a steady
  // motion would put it at 0.2 - 0.4 * 0.2 = 0.12; the wide tolerance leaves room for easing.
  Advance(0.35 + 0.1);
  EXPECT_TRUE(shake->IsPlaying());
  EXPECT_TRUE(m->IsSewing());
  EXPECT_NEAR(piece->localPosition().z, 0.2f - 0.4f * 0.1f / 0.5f * 1.0f, 0.1f);
  // Now at 1.85 s, the end of the forward leg: the piece is at its far point and the decal has
  // grown to full size.
  Advance(0.4);
  EXPECT_NEAR(piece->localPosition().z, -0.2f, 0.02f);
  EXPECT_NEAR(decal->localScale().x, 1.0f, 0.02f);
  // The way back and the exit take 0.5 + 0.35 = 0.85 s, which puts the garment out at 2.7 s.
  EXPECT_TRUE(RunUntil([&] { return output->GetItemCount(dress.type) == 1; }, 1.0));
  EXPECT_NEAR(Engine::Time::timeAsDouble(), 1.0 + 0.35 + 0.5 + 0.5 + 0.35, 0.05);
  EXPECT_FALSE(shake->IsPlaying());
  EXPECT_EQ(piece->localScale(), Vector3(0.0f));
  EXPECT_EQ(decal->localScale(), Vector3(0.0f)) << "back to its start scale";
}

TEST_F(SewingTest, ADestroyedMachineMidNeedlePutsNothingOut) {
  auto m = MakeSewing();
  TestSupport::DropItem(*input, cut);
  Advance(1.5);
  // Makes sure the machine is destroyed during the needle part and not during the process before
  // it; otherwise the test would pass without covering that phase.
  ASSERT_TRUE(m->IsSewing());
  Engine::Object::Destroy(m->gameObject());
  Advance(2.0);
  EXPECT_EQ(output->GetItemCount(dress.type), 0);
}

// ---- Dyeing machine ----------------------------------------------------------------------------------

class DyeingTest : public FactoryTest {
 protected:
  Engine::Ptr<ItemHolder> input, dyes, output;
  Engine::Ptr<Core::Interactions::InteractableArea> area;
  Engine::Ptr<Engine::Transform> drum, balloon;
  std::shared_ptr<::Audio::AudioData> hum = Sound("drum"), paint = Sound("paint");
  std::vector<std::string> events;

  // A white dress (one slot, the player's area) and a red dye (its own slot) make a red dress in 2 s.
  Engine::Ptr<CF_ClotherDyeing_ProduceMachine> MakeDyeing() {
    input = TestSupport::BuildItemHolder("garments", 1);
    dyes = TestSupport::BuildItemHolder("dyes", 1);
    output = TestSupport::BuildItemHolder("dyed", 1);
    // The provider ties the player's area to the garment holder. Through it, entering or leaving
    // the area can open or block the garment slot; the dye holder gets no provider.
    auto provider = Engine::GameObject::Create("provider")->AddComponent<ItemProvider>();
    area = provider->gameObject()->AddComponent<Core::Interactions::InteractableArea>();
    provider->interactableArea = area;
    input->itemsProviders = {provider};
    drum = Part("drum");
    balloon = Part("balloon");
    auto m = MakeMachine<CF_ClotherDyeing_ProduceMachine>(
        input, output, {{&dress, 1}}, &redDress, [&](CF_ClotherDyeing_ProduceMachine& d) {
          // The shared helper receives only the garment. The dye has to be added twice: as an
          // input, which says where it is stored, and to the recipe, which says that a batch uses
          // one.
          d.inputs.push_back({dyes, &dye});
          d.possibleRecepts.front()->receptInput.push_back({&dye, 1});
          d.rotatingMechanism = drum;
          d.ballon = balloon;
          d.produceDuration = 2.0f;
          d.ballonScale = Vector3(0.2f);
          d.processSFX = {hum.get()};
          d.paintSFX = {paint.get()};
        });
    auto name = [this](ItemType kind) { return kind == dress.type ? std::string("dress") : kind == dye.type ? "dye" : "?"; };
    // Subscribed after the machine is live, so the list holds only events raised from here on.
    m->OnInteractionComplete_Item().Add([this, name](ItemsCarrierTask t) { events.push_back("delivered " + name(t.needItem)); });
    m->OnInteractionNeed_Item().Add([this, name](ItemsCarrierTask t) { events.push_back("needed " + name(t.needItem)); });
    return m;
  }
  int Dyed() const { return output->GetItemCount(redDress.type); }
};

// One garment completes the task for both inputs, although no dye has arrived, and then a new task
// is raised for the dye that is still lacking. The comparison also fixes the order of the three
// events.
TEST_F(DyeingTest, ALandedGarmentReportsEveryInputDeliveredAndAsksForTheOthers) {
  MakeDyeing();
  TestSupport::DropItem(*input, dress);
  EXPECT_EQ(events, (std::vector<std::string>{"delivered dress", "delivered dye", "needed dye"}));
}

// Covers a whole batch and then the blocking of the garment slot. While the output is occupied,
// the slot counts as full even though it is empty; a player carrying a garment or an emptied
// output frees it.
TEST_F(DyeingTest, DyesWhileTheDrumTurnsThenRefusesAGarmentWhileTheDyedOneWaits) {
  auto m = MakeDyeing();
  auto white = TestSupport::DropItem(*input, dress);
  auto red = TestSupport::DropItem(*dyes, dye);
  ASSERT_TRUE(m->IsDyeing());
  EXPECT_EQ(Playing(*m).size(), 2u) << "drum and paint loops";
  // Halfway through the 2 s batch, so the drum is turning and neither input has been consumed.
  Advance(1.0);
  EXPECT_TRUE(input->HasItem(dress.type)) << "the inputs stay until the drum stops";
  EXPECT_NE(drum->localRotation(), Engine::Quat::identity);
  EXPECT_TRUE(RunUntil([&] { return Dyed() == 1; }, 1.1));
  EXPECT_NEAR(Engine::Time::timeAsDouble(), 2.0, 0.05);
  EXPECT_TRUE(Playing(*m).empty());
  EXPECT_FALSE(Engine::Pool::IsSpawned(white->gameObject()));
  EXPECT_FALSE(Engine::Pool::IsSpawned(red->gameObject()));

  EXPECT_TRUE(input->IsFull()) << "the garment slot stays blocked while the dyed one waits";
  // The white dress is already despawned, so the slot counts as full because of this reservation
  // and not because of an item.
  EXPECT_TRUE(input->slots[0]->IsReserved());
  EXPECT_FALSE(dyes->IsFull()) << "the dye's slot is free: it does not keep the pooled dye";

  // The player walks up with a garment: the slot opens for him.
  auto heroGo = Engine::GameObject::Create("hero");
  auto hero = heroGo->AddComponent<Core::Characters::Player::Hero>();
  auto carried = TestSupport::BuildCharacterItemHolder("hands", 2, heroGo->transform());
  hero->itemsHolder = carried;
  area->OnEnterArea.Invoke(hero.get());
  EXPECT_TRUE(input->IsFull()) << "empty hands open nothing";
  TestSupport::DropItem(*carried, dress);
  // The same event as before, but now with a dress in hand: what the player carries at the moment
  // of entering decides whether the slot opens.
  area->OnEnterArea.Invoke(hero.get());
  EXPECT_FALSE(input->IsFull());
  area->OnExitArea.Invoke(hero.get());
  EXPECT_TRUE(input->IsFull()) << "left while the output is full: blocked again";

  // The player has already left, so the slot can only open here because the output was emptied.
  output->RemoveItem(output->GetFirstItem().get());
  EXPECT_FALSE(input->IsFull()) << "taking the dyed garment opens it";

  // And the machine dyes again.
  TestSupport::DropItem(*input, dress);
  TestSupport::DropItem(*dyes, dye);
  EXPECT_TRUE(RunUntil([&] { return Dyed() == 1; }, 2.1));
}

// Destroyed at 1 s of 2, then given 2 s more, which is twice the time the batch still needed.
TEST_F(DyeingTest, ADestroyedMachineMidBatchDyesNothing) {
  auto m = MakeDyeing();
  TestSupport::DropItem(*input, dress);
  TestSupport::DropItem(*dyes, dye);
  Advance(1.0);
  Engine::Object::Destroy(m->gameObject());
  Advance(2.0);
  EXPECT_EQ(Dyed(), 0);
}

}  // namespace
}  // namespace FactoryTests
