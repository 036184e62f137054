/*
 * Tests the cotton loom as a group of parts: weaving places that share one cotton holder, threads
 * matched to the holder's slots, and a loom that hands out cotton and runs one shake and one sound
 * for all its places. Build assembles the scene, and a dropped cotton sets it going. Tests then
 * watch fabrics, reservations and effects as time passes or as cotton and fabric are taken away.
 * The last test works on the thread resources alone, driving them with slot events.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FactoryFixture.h"
#include "game/Core/Businesses/UpgradableStuff.h"
#include "game/Core/Businesses/UpgradableStuff_ItemsHolderChanger.h"
#include "game/Core/Effects/LoopShakeEffect.h"
#include "game/Core/Interactable/MeshHolder.h"
#include "game/Core/Locations/CF_ClothingFactory/CF_CottonLoom.h"
#include "game/Core/Locations/CF_ClothingFactory/CottonLoomResources.h"

namespace FactoryTests {
namespace {

using Core::Locations::CF_ClothingFactory::CF_CottonLoom;
using Core::Locations::CF_ClothingFactory::CF_CottonLoom_ProducePlace;
using Core::Locations::CF_ClothingFactory::CottonLoomResources;
using Core::Locations::CF_ClothingFactory::CottonThread;
using Engine::Vector3;

// Thread in 0.35 s, weaving 1 s, output set 0.1 s, output 0.5 s: 1.95 s a fabric.
constexpr double kWeave = 0.35 + 1.0 + 0.1 + 0.5;

class LoomTest : public FactoryTest {
 protected:
  Engine::Ptr<ItemHolder> subject;
  // Outputs and places run in parallel: outputs[i] receives the fabric of places[i], and
  // Fabrics(i) counts it.
  std::vector<Engine::Ptr<ItemHolder>> outputs;
  std::vector<Engine::Ptr<CF_CottonLoom_ProducePlace>> places;
  Engine::Ptr<CottonLoomResources> resources;
  Engine::Ptr<Core::UpgradableStuff> stuff;
  Engine::Ptr<Core::Interactable::MeshHolder> mesh;
  Engine::Ptr<Core::Effects::LoopShakeEffect> shake;
  Engine::Ptr<CF_CottonLoom> loom;
  std::shared_ptr<::Audio::AudioData> hum = Sound("hum");

  // `count` weaving places sharing one cotton holder of `slots` slots, each with a fabric output of
  // `outputSlots`; every slot has its thread.
  void Build(int count, int slots = 2, int outputSlots = 1) {
    // Call it once per test, since outputs and places are added to and not cleared. The order
    // follows the references: the holder and its threads come first, then the places that use
    // them, and the loom last.
    subject = TestSupport::BuildItemHolder("cotton", slots);
    auto resourcesRoot = Engine::GameObject::Create("threads");
    resources = resourcesRoot->AddComponent<CottonLoomResources>();
    resources->threadPrefab = Engine::Template("cf_thread", [](Engine::GameObject& root) { root.AddComponent<CottonThread>(); });
    for (const auto& slot : subject->slots) {
      auto thread = Engine::Instantiate<CottonThread>(resources->threadPrefab, resourcesRoot->transform());
      // Scale zero hides the thread until a weaving stretches it out. The pair stored below is how
      // a slot's thread is found.
      thread->thread->SetLocalScale(Vector3(0.0f));
      resources->inputs.push_back({slot, thread});
    }
    for (int i = 0; i < count; ++i) {
      outputs.push_back(TestSupport::BuildItemHolder("fabric" + std::to_string(i), outputSlots));
      // Every place takes one cotton from the same holder, so it is up to the loom which place
      // gets it.
      places.push_back(MakeMachine<CF_CottonLoom_ProducePlace>(
          subject, outputs.back(), {{&cotton, 1}}, &fabric,
          [&](CF_CottonLoom_ProducePlace& p) {
            p.resources = resources;
            p.loomFabric = Part("loomFabric" + std::to_string(i));
            p.outputFabric = Part("outputFabric" + std::to_string(i));
            p.produceAnimationTime = 1.0f;
            p.outputAnimationTime = 0.5f;
          },
          "place" + std::to_string(i)));
    }
    stuff = Engine::GameObject::Create("equipment")->AddComponent<Core::UpgradableStuff>();
    auto meshGo = Engine::GameObject::Create("loom mesh");
    mesh = meshGo->AddComponent<Core::Interactable::MeshHolder>();
    shake = meshGo->AddComponent<Core::Effects::LoopShakeEffect>();
    // Gives the shake a size before the loom can start it.
    shake->shakeAnimPreset.scale = Vector3(0.1f);
    auto go = Engine::GameObject::Create("loom");
    // The loom stays inactive until its places, holder, equipment, mesh and sound are set, so that
    // it wakes with all of them in hand.
    go->SetActive(false);
    loom = go->AddComponent<CF_CottonLoom>();
    loom->places = places;
    loom->subjectHolder = subject;
    loom->upgradableStuff = stuff;
    loom->shakeMesh = mesh;
    loom->processSFX = {hum.get()};
    go->SetActive(true);
  }
  int Fabrics(int place) const { return outputs[static_cast<size_t>(place)]->GetItemCount(fabric.type); }
  Engine::Ptr<Item> Drop() { return TestSupport::DropItem(*subject, cotton); }
  // Looks for players under the loom's own object, not under the places.
  bool Humming() const { return !Playing(*loom).empty(); }
};

TEST_F(LoomTest, OneCottonGoesToTheFirstIdlePlaceInListOrder) {
  Build(2);
  Drop();
  EXPECT_TRUE(places[0]->IsBusy());
  EXPECT_FALSE(places[1]->IsBusy());
  EXPECT_TRUE(shake->IsPlaying());
  EXPECT_EQ(Playing(*loom), (std::vector<std::string>{"hum"}));

  // The second cotton goes to the second place: the first is weaving.
  Drop();
  EXPECT_TRUE(places[1]->IsBusy());
  EXPECT_EQ(Playing(*loom).size(), 1u) << "one loop for the loom";
}

TEST_F(LoomTest, WeavingShowsTheThreadShrinksTheCottonAndPutsTheFabricOutAtTheEnd) {
  Build(1);
  auto item = Drop();
  ItemSlot* slot = subject->slots[0].get();
  EXPECT_TRUE(slot->IsReserved()) << "the woven slot is kept for its cotton";
  Engine::Transform* thread = resources->inputs[0].ThreadLine->thread.get();
  // The thread takes 0.35 s, so it is fully out just after that.
  Advance(0.36);
  EXPECT_NEAR(thread->localScale().x, 1.0f, 0.01f);
  Advance(0.5);
  // About 0.51 s of the 1 s weaving has passed by now, which leaves the cotton near half its
  // width.
  EXPECT_NEAR(item->transform()->localScale().x, 0.5f, 0.05f);
  EXPECT_NEAR(item->transform()->localScale().y, 1.0f, 0.001f) << "only its x and z thin out";
  EXPECT_EQ(Fabrics(0), 0);
  EXPECT_TRUE(RunUntil([&] { return Fabrics(0) == 1; }, kWeave));
  // The whole run takes 0.35 + 1.0 + 0.1 + 0.5 = 1.95 s from the drop; the 0.04 s of tolerance
  // covers the step size.
  EXPECT_NEAR(Engine::Time::timeAsDouble(), kWeave, 0.04);
  EXPECT_EQ(thread->localScale().x, 0.0f);
  EXPECT_EQ(places[0]->loomFabric->localScale(), Vector3(1.0f)) << "the loom's fabric is put back";
  EXPECT_EQ(places[0]->outputFabric->localScale(), Vector3(1.0f));
}

TEST_F(LoomTest, TheWovenCottonLeavesTheHolderAndGoesBackToItsPool) {
  Build(1);
  auto item = Drop();
  ASSERT_TRUE(RunUntil([&] { return Fabrics(0) == 1; }, kWeave + 0.1));
  EXPECT_TRUE(subject->IsEmpty());
  // The reservation made for the weaving must go with the cotton, or the slot would stay closed to
  // new cotton.
  EXPECT_FALSE(subject->slots[0]->IsReserved());
  EXPECT_FALSE(Engine::Pool::IsSpawned(item->gameObject())) << "not left hidden at scale zero";
  EXPECT_EQ(world->System<Engine::PoolSystem>().SpawnedCount("cf_cotton"), 0);
}

TEST_F(LoomTest, TheShakeAndSoundStopOnlyWhenNoPlaceWeaves) {
  Build(1);
  Drop();
  auto waiting = Drop();
  ASSERT_TRUE(places[0]->IsBusy());
  // Someone takes the waiting cotton away while the place still weaves.
  subject->RemoveItem(waiting.get());
  // A removal from the holder is a moment at which the loom might stop its effects, but the place
  // is still busy, so they must go on.
  EXPECT_TRUE(shake->IsPlaying());
  EXPECT_TRUE(Humming());
  ASSERT_TRUE(RunUntil([&] { return Fabrics(0) == 1; }, kWeave + 0.1));
  EXPECT_FALSE(shake->IsPlaying()) << "the woven cotton's removal ends it";
  EXPECT_FALSE(Humming());
}

TEST_F(LoomTest, AnUpgradeStopsTheShakeWhenNothingWeaves) {
  // Two output slots, so room for the fabric plays no part in this test.
  Build(1, 2, 2);
  Drop();
  stuff->onUpgradeStart.Invoke();
  EXPECT_TRUE(shake->IsPlaying()) << "still weaving";
  // The weaving is cut off here without finishing, so no cotton is removed and it takes the next
  // upgrade event to make the loom look at its places again.
  places[0]->SetEnabled(false);
  stuff->onUpgradeStart.Invoke();
  EXPECT_FALSE(shake->IsPlaying()) << "an inactive place does not count";
  EXPECT_FALSE(Humming());
}

TEST_F(LoomTest, AFullPlaceIsSkippedAndTakingItsFabricStartsTheWaitingCotton) {
  Build(2, 2, 1);
  Drop();
  ASSERT_TRUE(RunUntil([&] { return Fabrics(0) == 1; }, kWeave + 0.1));
  ASSERT_TRUE(places[0]->IsFull());
  // With the second place disabled and the first one full, the new cotton has nowhere to go and
  // waits in the holder.
  places[1]->SetEnabled(false);
  Drop();
  EXPECT_FALSE(places[0]->IsBusy()) << "no room for its fabric";
  EXPECT_FALSE(places[1]->IsBusy());
  // Nothing is dropped after this, so the removal of the fabric must itself set the waiting cotton
  // going.
  outputs[0]->RemoveItem(outputs[0]->GetFirstItem().get());
  EXPECT_TRUE(places[0]->IsBusy()) << "its fabric was taken";
  EXPECT_TRUE(shake->IsPlaying());
}

TEST_F(LoomTest, ASecondCottonAtTheSamePlaceWeavesOnceTheFirstIsDone) {
  // The second output slot lets the place carry on while its first fabric is still there; with one
  // slot it would be full.
  Build(1, 2, 2);
  Drop();
  Drop();
  ASSERT_TRUE(RunUntil([&] { return Fabrics(0) == 1; }, kWeave + 0.1));
  EXPECT_TRUE(places[0]->IsBusy()) << "the place goes on with the cotton left";
  // Either slot will do: what counts is that the cotton now being woven has its slot reserved.
  EXPECT_TRUE(subject->slots[1]->IsReserved() || subject->slots[0]->IsReserved());
  EXPECT_TRUE(RunUntil([&] { return Fabrics(0) == 2; }, kWeave + 0.1));
  EXPECT_TRUE(subject->IsEmpty());
}

TEST_F(LoomTest, ADestroyedPlaceMidWeavingPutsNothingOut) {
  Build(1);
  auto item = Drop();
  // At 0.5 s the thread is out and the weaving is about 0.15 s old. Waiting a full 1.95 s more
  // would bring out a fabric if any of the work had outlived the place.
  Advance(0.5);
  Engine::Object::Destroy(places[0]->gameObject());
  Advance(kWeave);
  EXPECT_EQ(Fabrics(0), 0);
  EXPECT_TRUE(Engine::Pool::IsSpawned(item->gameObject())) << "nor takes the cotton";
}

TEST_F(LoomTest, ThreadsFollowTheSlotsTheEquipmentAddsAndMoves) {
  // Builds its own holder, changer and resources instead of calling Build, so the slot events
  // alone create the threads. The resources wake only after the changer is set.
  auto holder = TestSupport::BuildItemHolder("cotton", 1);
  auto changerGo = Engine::GameObject::Create("changer");
  auto changer = changerGo->AddComponent<Core::UpgradableStuff_ItemsHolderChanger>();
  auto go = Engine::GameObject::Create("threads");
  go->SetActive(false);
  auto res = go->AddComponent<CottonLoomResources>();
  res->upgradableStuff = changer;
  res->threadPrefab = Engine::Template("cf_thread2", [](Engine::GameObject& root) { root.AddComponent<CottonThread>(); });
  go->SetActive(true);

  ItemSlot* existing = holder->slots[0].get();
  // This slot never had an OnSlotAdded, so the move has to create its entry as well as place the
  // thread.
  changer->OnSlotMoved.Invoke(existing, Vector3(1.0f, 2.0f, 3.0f), Engine::Quat::identity);
  ASSERT_EQ(res->inputs.size(), 1u) << "a slot moved before it was announced gets its thread";
  ASSERT_EQ(res->GetInput(existing), &res->inputs[0]);
  EXPECT_EQ(res->inputs[0].ThreadLine->transform()->position(), Vector3(1.0f, 2.0f, 3.0f));
  EXPECT_EQ(res->inputs[0].ThreadLine->thread->localScale(), Vector3(0.0f)) << "hidden until a weaving shows it";

  auto added = Engine::GameObject::Create("new slot")->AddComponent<ItemSlot>();
  // An added slot gets its thread at once, under the resources' own object, before any move is
  // reported.
  changer->OnSlotAdded.Invoke(added.get());
  ASSERT_EQ(res->inputs.size(), 2u);
  EXPECT_EQ(res->inputs[1].ThreadLine->transform()->parent(), res->transform());
  changer->OnSlotMoved.Invoke(added.get(), Vector3(4.0f, 0.0f, 0.0f), Engine::Quat::identity);
  // The slot is already known, so the move shifts its thread and adds no second entry.
  EXPECT_EQ(res->inputs.size(), 2u);
  EXPECT_EQ(res->inputs[1].ThreadLine->transform()->position(), Vector3(4.0f, 0.0f, 0.0f));
  // Looking up no slot gives null, even though the list has two entries.
  EXPECT_EQ(res->GetInput(nullptr), nullptr);
}

}  // namespace
}  // namespace FactoryTests
