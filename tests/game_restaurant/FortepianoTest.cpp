/*
 * Covers the piano as a place where guests are served and, apart from it, the spot that plays
 * music while somebody stands by it. Both are driven through an interactable area, whose Interact
 * and StopInteract calls stand for a worker coming and leaving. The piano tests watch the guest's
 * animator state and the slot announcements. The audio tests watch the notes, the number of sound
 * players under the source and the character that started the music. Animation and sound are read
 * after a step, since they follow the call by a frame.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../game_seats/SeatFixture.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/ParticleSystem.h"
#include "game/Core/Audio/AudioPlayer.h"
#include "game/Core/Audio/AudioService.h"
#include "game/Core/Businesses/UpgradableStuff.h"
#include "game/Core/Interactions/InteractableArea.h"
#include "game/Core/Locations/RS_Restaurant/RS_Fortepiano.h"
#include "game/Core/Locations/RS_Restaurant/RS_FortepianoAudioSpot.h"

namespace RestaurantTests {
namespace {

using namespace Engine;
using namespace SeatTests;
using Core::Interactable::InteractablePlace;
using Core::Interactions::InteractableArea;
using Core::Locations::RS_Restaurant::RS_Fortepiano;
using Core::Locations::RS_Restaurant::RS_FortepianoAudioSpot;

// Makes an area that answers to players and assistants alike, so either kind of worker can drive
// it. Without a parent it stays a root object; with one, the false argument keeps its local
// position, so it sits at the parent's origin.
Ptr<InteractableArea> MakeArea(Transform* parent, const std::string& name) {
  auto go = GameObject::Create(name);
  if (parent) go->transform()->SetParent(parent, false);
  auto area = go->AddComponent<InteractableArea>();
  area->interactionType = InteractableArea::InteractionType::InteractWhenTriggered;
  area->interactableCharacters = CharacterType::Player | CharacterType::Assistant;
  return area;
}

class FortepianoTest : public SeatTest {
 protected:
  void SetUp() override {
    SeatTest::SetUp();
    auto tableGo = GameObject::Create("Table");
    // Inactive until its holder is assigned, so that the component does not wake without its
    // slots. The piano below is wired in the same way.
    tableGo->SetActive(false);
    tableGo->transform()->SetPosition(Vector3(5, 0, 0));
    tableSlots = Slots(tableGo->transform(), "Table", 1);
    table = tableGo->AddComponent<InteractablePlace>();
    table->actorsHolder = tableSlots;
    tableGo->SetActive(true);

    auto stuffGo = GameObject::Create("Piano equipment");
    // Never activated in this fixture: the piano needs just its upgrade event, which the test
    // raises by hand.
    stuffGo->SetActive(false);
    stuff = stuffGo->AddComponent<Core::UpgradableStuff>();

    auto root = GameObject::Create("Fortepiano");
    root->SetActive(false);
    // Two slots, so with a single guest queued one is still free to be announced.
    holder = Slots(root->transform(), "Fortepiano", 2);
    area = MakeArea(root->transform(), "Fortepiano Area");
    bar = MakeBar(root->transform());
    piano = root->AddComponent<RS_Fortepiano>();
    piano->actorsHolder = holder;
    piano->interactableArea = area;
    piano->progressBar = bar;
    piano->interactionTime = 1.0f;
    piano->nextPlaces = {table};
    piano->upgradableStuff = stuff;
    piano->dancingAnimation.StateName = "Dance";
    piano->stayingAnimatin.StateName = "Stay";
    // Subscribed before the piano is activated, so announcements made while it wakes are counted
    // too. A test must compare with an earlier count rather than with zero.
    piano->OnSlotAvailable.Add([this](InteractablePlace*) { ++announced; });
    root->SetActive(true);
    worker = MakeWorker();
  }

  // A guest at the front slot whose animator knows the two states.
  Ptr<Actor> Queue() {
    Ptr<ActorSlot> slot;
    EXPECT_TRUE(holder->TryGetEmptySlot(slot));
    auto guest = MakeCustomer(slot->transform()->position() + Vector3(0, 0, -0.5f));
    auto controller = std::make_shared<AnimatorController>();
    auto& layer = controller->AddLayer("Base");
    layer.AddState("Idle", 1.0f, true);
    layer.AddState("Dance", 1.0f, true);
    layer.AddState("Stay", 1.0f, true);
    guest->gameObject()->GetComponent<Animator>()->SetRuntimeAnimatorController(controller);
    guest->TaskManager()->SetDestinationTask(slot.get(), false, nullptr);
    Step(2);
    return guest;
  }
  // Reads the state on the base layer. A change requested in this frame shows after the animator
  // has updated, so callers step first.
  static bool Plays(const Actor& guest, const std::string& state) {
    return guest.gameObject()->GetComponent<Animator>()->GetCurrentAnimatorStateInfo(0).IsName(state);
  }

  Ptr<ActorHolder> holder, tableSlots;
  Ptr<InteractableArea> area;
  Ptr<Core::UI::ProgressBar> bar;
  Ptr<RS_Fortepiano> piano;
  Ptr<InteractablePlace> table;
  Ptr<Core::UpgradableStuff> stuff;
  Ptr<Worker> worker;
  int announced = 0;
};

TEST_F(FortepianoTest, TheServedGuestDancesWhileTheServiceRunsAndStandsWhenItStops) {
  auto guest = Queue();
  // A worker entering the area starts the service at once, while the dance follows with the next
  // step.
  area->Interact(worker.get());
  ASSERT_TRUE(piano->interactionProceed);
  Step();
  EXPECT_TRUE(Plays(*guest, "Dance"));
  EXPECT_FALSE(bar->IsRed());

  // Stopping the service from the piano's side does not end it while the worker remains in the
  // area; the guest goes on dancing. Leaving the area, further down, is what ends it.
  piano->StopInteraction();
  EXPECT_TRUE(piano->interactionProceed) << "the worker still stands there";
  Step();
  EXPECT_TRUE(Plays(*guest, "Dance"));

  area->StopInteract(worker.get());
  EXPECT_FALSE(piano->interactionProceed);
  Step();
  EXPECT_TRUE(Plays(*guest, "Stay"));
}

TEST_F(FortepianoTest, AnUpgradeDuringPlayAnnouncesAFreeSlotOnce) {
  Queue();
  area->Interact(worker.get());
  // Taken after the guest and the worker are in place, so that just the upgrade's own announcement
  // is measured.
  const int before = announced;
  stuff->onUpgradeComplete.Invoke(2);
  EXPECT_EQ(announced, before + 1);
  // The piano drops its subscription with the first upgrade, so a second one with a free slot
  // still there adds nothing.
  stuff->onUpgradeComplete.Invoke(3);
  EXPECT_EQ(announced, before + 1) << "it stopped listening";
}

class AudioSpotTest : public SeatTest {
 protected:
  void SetUp() override {
    SeatTest::SetUp();
    ::Infrastructure::Services::AudioService::Instance = &audio;
    // Two tracks of 60 s, far longer than these tests run, so a sound that disappears was stopped.
    // Which track is chosen is not checked.
    for (const char* name : {"waltz", "march"}) {
      auto data = std::make_shared<::Audio::AudioData>();
      data->audioClip = AudioClip::Create(name, 60.0f);
      music.push_back(data);
    }
    auto go = GameObject::Create("Piano audio");
    go->SetActive(false);
    area = MakeArea(go->transform(), "Audio Area");
    source = GameObject::Create("Sound source")->transform();
    notes = GameObject::Create("Notes")->AddComponent<ParticleSystem>();
    // Otherwise the notes could play by themselves and hide a spot that never started them.
    notes->main.playOnAwake = false;
    spot = go->AddComponent<RS_FortepianoAudioSpot>();
    // The spot gets raw pointers; the music list owns the data and must outlive its use.
    for (const auto& data : music) spot->sounds.push_back(data.get());
    spot->notes = notes;
    spot->soundSource = source;
    spot->interactableArea = area;
    go->SetActive(true);
    a = MakeWorker();
    b = MakeWorker(CharacterType::Assistant);
  }
  // The service is a member of this fixture while Instance is static, so the pointer has to be
  // cleared before the member is destroyed.
  void TearDown() override {
    ::Infrastructure::Services::AudioService::Instance = nullptr;
    SeatTest::TearDown();
  }
  // Counts the players parented to the source. One means that the music runs once, two would mean
  // that a second visitor started it again.
  int SoundsAtSource() const { return static_cast<int>(source->GetComponentsInChildren<::Audio::AudioPlayer>().size()); }

  ::Infrastructure::Services::AudioService audio;
  std::vector<std::shared_ptr<::Audio::AudioData>> music;
  Ptr<InteractableArea> area;
  Ptr<Transform> source;
  Ptr<ParticleSystem> notes;
  Ptr<RS_FortepianoAudioSpot> spot;
  Ptr<Worker> a, b;
};

TEST_F(AudioSpotTest, TheFirstToComeStartsTheMusicAndTheOthersDoNotRestartIt) {
  area->Interact(a.get());
  Step();
  EXPECT_TRUE(spot->IsPlaying());
  EXPECT_TRUE(notes->isPlaying());
  EXPECT_EQ(SoundsAtSource(), 1);
  EXPECT_EQ(spot->CurrentInteractionCharacter(), a.get());
  area->Interact(b.get());
  Step();
  EXPECT_EQ(SoundsAtSource(), 1);
  // The second visitor joins without taking over: the starter stays recorded as the current
  // character.
  EXPECT_EQ(spot->CurrentInteractionCharacter(), a.get());
}

TEST_F(AudioSpotTest, TheMusicStopsOnlyWhenBothHaveLeftInEitherOrder) {
  // Both rounds use the same spot, so the second also shows that the music can start again after a
  // full stop. In the first round the starter leaves first and the music must go on for the one
  // who remains.
  for (bool starterFirst : {true, false}) {
    area->Interact(a.get());
    area->Interact(b.get());
    Step();
    area->StopInteract(starterFirst ? a.get() : b.get());
    Step();
    EXPECT_TRUE(spot->IsPlaying()) << starterFirst;
    EXPECT_EQ(SoundsAtSource(), 1) << starterFirst;
    area->StopInteract(starterFirst ? b.get() : a.get());
    Step();
    EXPECT_FALSE(spot->IsPlaying()) << starterFirst;
    // Asks for emission rather than playing, because particles already in the air may live on
    // after a stop.
    EXPECT_FALSE(notes->isEmitting()) << starterFirst;
    EXPECT_EQ(SoundsAtSource(), 0) << starterFirst;
    EXPECT_EQ(spot->CurrentInteractionCharacter(), nullptr);
  }
}

TEST_F(AudioSpotTest, ADisabledSpotNoLongerListens) {
  // Disabled after it was activated and had begun listening, so this checks that the subscription
  // is removed.
  spot->SetEnabled(false);
  area->Interact(a.get());
  Step();
  EXPECT_FALSE(spot->IsPlaying());
  EXPECT_EQ(SoundsAtSource(), 0);
}

}  // namespace
}  // namespace RestaurantTests
