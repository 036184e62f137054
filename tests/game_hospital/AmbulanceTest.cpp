#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Core.h"
#include "engine/core/Pool.h"
#include "engine/math/SplinePath.h"
#include "game/Core/Businesses/IBuildedCallbackOwner.h"
#include "game/Core/Characters/Actors/Actor.h"
#include "game/Core/Characters/Actors/ActorMover.h"
#include "game/Core/Characters/Actors/ActorTaskManager.h"
#include "game/Core/Characters/Actors/ActorsPresetsData.h"
#include "game/Core/Characters/Actors/CharacterAnimatorController.h"
#include "game/Core/InteractableItems/ItemSlot.h"
#include "game/Core/InteractableItems/TransferableCharacter.h"
#include "game/Core/Locations/HS_Hospital/AmbulanceTrackSpawner.h"
#include "game/Core/Locations/HS_Hospital/AmbulanceTrackSpawnerInvoke_InteractionBehavior.h"
#include "game/Core/Skins/AllSkinsData.h"
#include "game/Infrastructure/Services/ServiceLocator.h"
#include "test_support/SceneBuilders.h"
#include "test_support/WorldFixture.h"

using namespace Core::Locations::HS_Hospital;
using Core::Interactable::InteractionBehavior::InteractionBehaviorBase;
using Core::Interactable::InteractionBehavior::Path_InteractionBehavior;
using Core::InteractableItems::Tools::TransferableCharacter;
using Core::Locations::PO_PostOffice::ParcelTrack;
using Engine::Vector3;

namespace {

class Building : public Engine::Behaviour, public Core::IBuildedCallbackOwner {
 public:
  Engine::Event<Core::IBuildedCallbackOwner*>& OnBuildComplete() override { return complete; }
  Engine::Event<Core::IBuildedCallbackOwner*>& OnBuildImmediately() override { return immediately; }
  Engine::Event<Core::IBuildedCallbackOwner*> complete, immediately;
};

// Seconds each leg takes: a 20 m road at 10 m/s, a 2 m stretcher path at 2 m/s.
constexpr double kDrive = 2.0;
constexpr double kRoll = 1.0;
constexpr double kFrame = 1.0 / 60.0;

Engine::Template AmbulanceTemplate(const std::string& key) {
  return Engine::Template(key, [](Engine::GameObject& root) {
    auto child = [&](const std::string& name, Vector3 at = Vector3(0.0f)) {
      auto go = Engine::GameObject::Create(name);
      go->transform()->SetParent(root.transform(), false);
      go->transform()->SetLocalPosition(at);
      return go->transform();
    };
    auto cargo = child("Cargo")->gameObject()->AddComponent<Core::InteractableItems::ItemHolder>();
    auto cell = Engine::GameObject::Create("Cell");
    cell->transform()->SetParent(cargo->transform(), false);
    cell->transform()->SetLocalPosition(Vector3(0.0f, 0.5f, -1.0f));
    cargo->slots.push_back(cell->AddComponent<Core::InteractableItems::ItemSlot>());
    auto track = root.AddComponent<ParcelTrack>();
    track->itemHolder = cargo;
    track->leftDoor = child("LeftDoor");
    track->rightDoor = child("RightDoor");
    track->leftDoorOpenTarget = child("LeftOpen");
    track->leftDoorOpenTarget->SetParent(track->leftDoor.get(), false);
    track->leftDoorOpenTarget->SetLocalEulerAngles(Vector3(0.0f, -100.0f, 0.0f));
    track->rightDoorOpenTarget = child("RightOpen");
    track->rightDoorOpenTarget->SetParent(track->rightDoor.get(), false);
    track->rightDoorOpenTarget->SetLocalEulerAngles(Vector3(0.0f, 100.0f, 0.0f));
  });
}

Engine::Template StretcherTemplate() {
  return Engine::Template("hospital_stretcher", [](Engine::GameObject& root) {
    auto stretcher = root.AddComponent<HS_StretcherEmergancy>();
    auto point = Engine::GameObject::Create("PatientPoint");
    point->transform()->SetParent(root.transform(), false);
    point->transform()->SetLocalPosition(Vector3(0.0f, 0.8f, 0.0f));
    stretcher->patientPoint = point->transform();
    auto bar = Engine::GameObject::Create("Bar");
    bar->transform()->SetParent(root.transform(), false);
    stretcher->progressBar = bar->AddComponent<Core::UI::ProgressBar>();
    TestSupport::BuildBarParts(*stretcher->progressBar.get(), {.name = "StretcherBar"});
  });
}

std::shared_ptr<Engine::AnimatorController> PatientController() {
  auto c = std::make_shared<Engine::AnimatorController>();
  c->parameters.push_back({"Laying", Engine::AnimatorControllerParameterType::Trigger, 0.0f, 0, false});
  c->AddLayer("Base Layer").AddState("Idle", 1.0f, true);
  return c;
}

Engine::Template PatientTemplate() {
  return Engine::Template("hospital_patient", [](Engine::GameObject& root) {
    root.AddComponent<Core::Characters::Actors::ActorMover>();
    root.AddComponent<Core::Characters::Actors::ActorTaskManager>();
    root.AddComponent<Core::Characters::Actors::Actor>();
    auto model = Engine::GameObject::Create("Model");
    model->transform()->SetParent(root.transform(), false);
    model->AddComponent<Engine::Animator>()->SetRuntimeAnimatorController(PatientController());
    root.AddComponent<Core::Characters::Actors::CharacterAnimatorController>();
    root.AddComponent<TransferableCharacter>();
  });
}

class AmbulanceTest : public TestSupport::WorldTest {
 protected:
  Engine::Ptr<Building> building;
  Engine::Ptr<AmbulanceTrackSpawner> entrance;
  Engine::Ptr<Core::InteractableItems::ItemHolder> patients;
  Engine::Ptr<Core::Interactions::InteractableArea> pickUp;
  std::unique_ptr<Core::Generation::String_WeightedGenerator> generator;
  Engine::Template ambulance = AmbulanceTemplate("hospital_ambulance");
  std::vector<ItemType> announced;

  void SetUp() override {
    WorldTest::SetUp();
    locator.Init();
    locator.Register(&skins);
    preset.characterType = PersonType::Male;
    presets.actorsPresets = {&preset};
    building = Engine::GameObject::Create("Building")->AddComponent<Building>();
  }

  static Engine::Ptr<Path_InteractionBehavior> NewPath(const std::string& name, Vector3 from, Vector3 to, float speed) {
    auto step = Engine::GameObject::Create(name)->AddComponent<Path_InteractionBehavior>();
    step->path = std::make_shared<Engine::WaypointPath>(std::vector<Engine::WaypointPath::Waypoint>{
        {from, Vector3(0.0f), 0.0f}, {to, Vector3(0.0f), 0.0f}});
    step->PathReferenceChanged();
    step->defaultSpeedSettings = {speed, speed, Engine::AnimationCurve::Constant(0.0f, 1.0f, 0.0f)};
    return step;
  }

  // The entrance of the hospital; `configure` runs before it wakes.
  void MakeEntrance(const std::function<void(AmbulanceTrackSpawner&)>& configure = {}) {
    auto go = Engine::GameObject::Create("Entrance");
    go->SetActive(false);
    // Off the road's end, so arriving there is a move.
    go->transform()->SetPosition(Vector3(25, 0, 0));
    entrance = go->AddComponent<AmbulanceTrackSpawner>();
    entrance->buildedCallbackOwner_editor = building->gameObject();
    entrance->roadPath = NewPath("Road", Vector3(20, 0, 0), Vector3(0, 0, 0), 10.0f);
    entrance->revertRoadPath = NewPath("RoadOut", Vector3(0, 0, 0), Vector3(-20, 0, 0), 10.0f);
    entrance->stretcherPath = NewPath("StretcherOut", Vector3(0, 0, -1), Vector3(0, 0, -3), 2.0f);
    entrance->revertStretcherPath = NewPath("StretcherIn", Vector3(0, 0, -3), Vector3(0, 0, -1), 2.0f);
    auto spawner = Engine::GameObject::Create("Patients")->AddComponent<Core::Spawners::ActorSpawner>();
    spawner->actorsPresetsData = &presets;
    spawner->actorTemplate = PatientTemplate();
    entrance->actorSpawner = spawner;
    patients = TestSupport::BuildItemHolder("PatientHolder", 1);
    entrance->charactersItemsHolder = patients;
    pickUp = Engine::GameObject::Create("PickUp")->AddComponent<Core::Interactions::InteractableArea>();
    entrance->interactableArea = pickUp;
    generator = std::make_unique<Core::Generation::String_WeightedGenerator>();
    generator->default_DataToGeneration->emplace_back("ambulance", 100.0f);
    entrance->trackPrefabGenerator = generator.get();
    entrance->trackPrefabSettings = {{"ambulance", ambulance}};
    entrance->stretcherPrefab = StretcherTemplate();
    if (configure) configure(*entrance);
    go->SetActive(true);
    entrance->OnItemSpawned().Add([this](Core::Interactions::IItemSpawner*, ItemType kind) { announced.push_back(kind); });
  }

  double Now() const { return Engine::Time::timeAsDouble(); }
  // Seconds until `predicate` holds.
  double Until(const std::function<bool()>& predicate, double maxSeconds) {
    const double start = Now();
    EXPECT_TRUE(RunUntil(predicate, maxSeconds));
    return Now() - start;
  }
  bool HasAmbulance() const { return static_cast<bool>(entrance->currentTrack); }
  int Ambulances() const { return world->System<Engine::PoolSystem>().SpawnedCount("hospital_ambulance"); }
  TransferableCharacter* Patient() const {
    auto first = patients->GetFirstItem();
    return dynamic_cast<TransferableCharacter*>(first.get());
  }
  // The player takes the patient, as the pick-up point moves it out of the holder.
  void TakePatient() { patients->RemoveItem(Patient(), true, true, true); }

  Infrastructure::Services::ServiceLocator locator;
  AllSkinsData skins;
  SkinPreset preset;
  Core::ActorsPresetsData presets;
};

TEST_F(AmbulanceTest, TheFirstAmbulanceComesOneToFiveSecondsAfterTheBuildingIsBuilt) {
  for (bool immediately : {false, true}) {
    MakeEntrance();
    EXPECT_FALSE(pickUp->gameObject()->activeSelf()) << "hidden from the start";
    Advance(6.0);
    EXPECT_FALSE(HasAmbulance()) << "nothing before the building reports";
    immediately ? building->immediately.Invoke(building.get()) : building->complete.Invoke(building.get());
    const double waited = Until([&] { return HasAmbulance(); }, 6.0);
    EXPECT_GE(waited, 1.0);
    EXPECT_LE(waited, 5.0 + kFrame);
    Engine::Object::Destroy(entrance->gameObject());
    Step();
  }
}

TEST_F(AmbulanceTest, ThePatientLiesOnTheStretcherAsACarriedKindAndCannotBeTakenUntilTheStretcherIsOut) {
  MakeEntrance();
  entrance->TryToSpawnCar();
  ASSERT_TRUE(HasAmbulance());
  auto stretcher = entrance->currentStretcher;
  ASSERT_TRUE(stretcher);
  EXPECT_EQ(stretcher->transform()->parent(), entrance->transform()) << "rides on its own paths";
  EXPECT_FALSE(stretcher->ProgressBar()->IsShown());
  TransferableCharacter* patient = Patient();
  ASSERT_NE(patient, nullptr);
  EXPECT_EQ(patient->Type(), ItemType::EmergancyCharacter);
  EXPECT_EQ(patient->transform()->parent(), stretcher->PatientPoint());
  EXPECT_EQ(patient->transform()->localPosition(), Vector3(0.0f));
  auto* actor = patient->Actor();
  EXPECT_FALSE(actor->Mover()->IsNavMeshAgentEnabled());
  EXPECT_TRUE(actor->AnimatorController()->animator->IsTriggerSet(Core::Characters::Actors::CharacterAnimatorController::Laying));
  EXPECT_FALSE(patients->IsWork());

  EXPECT_NEAR(Until([&] { return entrance->currentTrack->transform()->position().x < 1e-3f; }, 3.0), kDrive, 2 * kFrame);
  Advance(0.5 + 2 * kFrame);
  EXPECT_FALSE(patients->IsWork()) << "the stretcher is still rolling out";
  EXPECT_LT(Engine::Angle(entrance->currentTrack->leftDoor->localRotation(), Engine::Euler(Vector3(0, -100, 0))), 0.5f)
      << "the doors opened on arrival";
  Advance(kRoll - 0.5 + kFrame);
  EXPECT_TRUE(patients->IsWork());
  EXPECT_TRUE(stretcher->ProgressBar()->IsShown());
  EXPECT_NEAR(stretcher->transform()->position().z, -3.0f, 1e-3f);
  EXPECT_TRUE(announced.empty()) << "the chain announces the patient";
}

TEST_F(AmbulanceTest, TakingThePatientSendsTheAmbulanceAwayAndTheNextOneComesAfterItHasGone) {
  MakeEntrance();
  entrance->TryToSpawnCar();
  auto first = entrance->currentTrack;
  auto stretcher = entrance->currentStretcher;
  Advance(kDrive + kRoll + 0.2);
  ASSERT_TRUE(patients->IsWork());
  pickUp->Show();
  Advance(0.5);
  const double taken = Now();
  TakePatient();
  Advance(0.5);
  EXPECT_FALSE(pickUp->gameObject()->activeSelf()) << "hidden again after the pick-up";
  EXPECT_FALSE(stretcher->ProgressBar()->IsShown());
  Advance(kRoll - 0.5 + 0.6);
  EXPECT_NEAR(stretcher->transform()->position().z, -1.0f, 1e-3f) << "rolled back in";
  EXPECT_LT(Engine::Angle(first->leftDoor->localRotation(), Engine::Quat::identity), 0.5f) << "the doors closed";
  EXPECT_TRUE(HasAmbulance());

  entrance->TryToSpawnCar();
  building->complete.Invoke(building.get());
  EXPECT_EQ(entrance->currentTrack, first) << "one ambulance at a time";
  EXPECT_EQ(Ambulances(), 1);
  Until([&] { return !HasAmbulance(); }, 3.0);
  EXPECT_NEAR(Now() - taken, kRoll + kDrive, 4 * kFrame) << "rolled in, then driven off";
  EXPECT_FALSE(Engine::Pool::IsSpawned(first->gameObject()));
  EXPECT_FALSE(Engine::Pool::IsSpawned(stretcher->gameObject()));
  EXPECT_FALSE(entrance->currentStretcher);

  // The building's call and the one after the departure are both due within 5 s; each finds at
  // most one ambulance on the road.
  const double next = Until([&] { return HasAmbulance(); }, 6.0);
  EXPECT_LE(next, 5.0 + kFrame);
  auto second = entrance->currentTrack;
  Advance(5.0);
  EXPECT_EQ(entrance->currentTrack, second);
  EXPECT_EQ(Ambulances(), 1);
  EXPECT_NE(Patient(), nullptr);
}

TEST_F(AmbulanceTest, AnInactiveEntranceCallsNoAmbulance) {
  MakeEntrance();
  entrance->SetEnabled(false);
  entrance->TryToSpawnCar();
  EXPECT_FALSE(HasAmbulance());
}

TEST_F(AmbulanceTest, AnUnloadedEntranceDropsItsPendingCallAndItsBuilding) {
  MakeEntrance();
  building->complete.Invoke(building.get());
  Advance(0.5);
  Engine::Object::Destroy(entrance->gameObject());
  Step();
  building->complete.Invoke(building.get());
  Advance(6.0);
  EXPECT_EQ(Ambulances(), 0);
}

// The ambulance drives outside the location's objects; when the location unloads while it is out,
// it goes back to its pool and stops where it is, whether driving in or parked for the patient.
TEST_F(AmbulanceTest, AnAmbulanceOutWhenTheLocationUnloadsGoesBackToItsPool) {
  for (const double out : {kDrive / 2, kDrive + kRoll + 0.5}) {
    SCOPED_TRACE(out);
    MakeEntrance();
    entrance->TryToSpawnCar();
    auto track = entrance->currentTrack;
    ASSERT_TRUE(track);
    Advance(out);
    Engine::Object::Destroy(entrance->gameObject());
    Step();
    EXPECT_EQ(Ambulances(), 0);
    ASSERT_TRUE(track);
    EXPECT_FALSE(track->gameObject()->activeInHierarchy());
    const Vector3 at = track->transform()->position();
    Advance(kDrive);
    EXPECT_EQ(track->transform()->position(), at) << "its road no longer moves it";
  }
}

TEST_F(AmbulanceTest, TheGeneratorsPartIdPicksTheAmbulanceAndAnUnknownIdTakesTheFirst) {
  struct Case {
    std::string drawn;
    std::string expectedKey;
    bool logged;
  };
  const Engine::Template other = AmbulanceTemplate("hospital_ambulance_b");
  for (const Case& c : {Case{"b", "hospital_ambulance_b", false}, Case{"unknown", "hospital_ambulance", true}}) {
    log.Clear();
    MakeEntrance([&](AmbulanceTrackSpawner& e) { e.trackPrefabSettings = {{"a", ambulance}, {"b", other}}; });
    generator->default_DataToGeneration->clear();
    generator->default_DataToGeneration->emplace_back(c.drawn, 100.0f);
    entrance->TryToSpawnCar();
    ASSERT_TRUE(HasAmbulance());
    EXPECT_EQ(entrance->currentTrack->gameObject()->name(), c.expectedKey) << c.drawn;
    EXPECT_EQ(log.Contains(Engine::LogLevel::Error, "no ambulance for part id \"" + c.drawn + "\""), c.logged);
    Engine::Object::Destroy(entrance->gameObject());
    Step();
  }
}

TEST_F(AmbulanceTest, TheInvokeStepAnnouncesTheWaitingPatientAndAlwaysCompletes) {
  MakeEntrance();
  auto step = Engine::GameObject::Create("Announce")->AddComponent<AmbulanceTrackSpawnerInvoke_InteractionBehavior>();
  step->ambulanceTrackSpawner = entrance;
  int completions = 0;
  step->OnCompleteInteraction.Add([&](InteractionBehaviorBase*) { ++completions; });
  step->Init();

  step->DoNeedInteraction();
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(announced.empty()) << "no patient waits";

  entrance->TryToSpawnCar();
  step->DoNeedInteraction();
  EXPECT_EQ(completions, 2);
  EXPECT_EQ(announced, std::vector<ItemType>{ItemType::EmergancyCharacter});
}

}  // namespace
