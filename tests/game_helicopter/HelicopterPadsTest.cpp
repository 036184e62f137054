#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "HelicopterFixture.h"
#include "engine/render/Material.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Renderer.h"
#include "game/Core/Interactions/InteractableArea.h"
#include "game/Core/Interactions/InteractableAreaFillHelper.h"
#include "game/Core/Locations/Player/PlayerSpawnPointsHelper.h"
#include "game/Core/Locations/Player/PlayerSpawnpoint.h"
#include "game/Core/TrafficSystem/Helicopter/HelicopterBlockCollider.h"
#include "game/Core/TrafficSystem/Helicopter/HelicopterMountSpot.h"
#include "game/Core/TrafficSystem/Helicopter/HelicopterSpotsController.h"
#include "game/Core/TrafficSystem/Helicopter/HelicopterSpotsTargetUIHelper.h"
#include "game/Core/UI/TargetUI/HelicopterSpot_TargetUIPart.h"
#include "game/Core/UI/TargetUI/HelicopterSpot_TargetUITarget.h"
#include "game/Core/UI/TargetUI/ScreenMarkersUI.h"
#include "game/Core/UI/UIProvider/ScreenMarkersUIProvider.h"
#include "engine/ui/Selectable.h"
#include "game/Infrastructure/Services/Service.h"
#include "test_support/GameTestDoubles.h"

namespace HelicopterTests {
namespace {

using Core::Characters::CharacterType;
using Core::Interactions::InteractableArea;
using Core::Interactions::InteractableAreaFillHelper;
using Core::TrafficSystem::HelicopterMountSpot;
using Core::TrafficSystem::HelicopterSpotsController;
using Core::TrafficSystem::HelicopterSpotsTargetUIHelper;
using Core::UI::Providers::ScreenMarkersUIProvider;
using Core::UI::TargetUI::HelicopterSpot_TargetUIPart;
using Core::UI::TargetUI::HelicopterSpot_TargetUITarget;
using Events = std::vector<std::string>;
using Pads = std::vector<HelicopterMountSpot*>;

class PadsTest : public HelicopterTest {
 protected:
  void SetUp() override {
    HelicopterTest::SetUp();
    heli = NewHelicopter(Vector3(0, 0, -50));
    hero = NewHero(Vector3(0, 0, 5));
    markers.ManualAwake();
    markers.screenMarkersUIPrefab = Engine::Template("T/HeliMarkersLayer", [](Engine::GameObject& root) {
      root.AddComponent<Core::UI::TargetUI::ScreenMarkersUI>();
    });
    Engine::Template::Register("T/HeliPadMarker", [](Engine::GameObject& root) {
      auto marker = root.AddComponent<HelicopterSpot_TargetUIPart>();
      auto button = Engine::GameObject::Create("Land");
      button->transform()->SetParent(root.transform(), false);
      marker->landButton = button->AddComponent<Engine::UI::Button>();
    });
  }

  // A pad at `at` with its helicopter spot, boarding area and fill ring, parked collider, spawn
  // point 3 units aside, and ground smoke and wind.
  Ptr<HelicopterMountSpot> Pad(const std::string& id, IslandTypes island, Vector3 at, float wait = 1.0f) {
    auto root = Part(id, nullptr, at);
    auto pad = root->gameObject()->AddComponent<HelicopterMountSpot>();
    pad->uniqueID = id;
    pad->islandType = island;
    pad->waitTimeToMount = wait;
    pad->helicopterSpot = Part("Spot", root.get());
    auto areaObject = Part("MountArea", root.get());
    auto ring = Part("Ring", areaObject.get());
    ring->gameObject()->AddComponent<Engine::MeshRenderer>()->SetSharedMaterial(Engine::Rendering::Material::Create("Ring"));
    pad->helicopterMountArea = areaObject->gameObject()->AddComponent<InteractableArea>();
    pad->helicopterMountArea->gfx = ring;
    pad->helicopterMountArea->interactableCharacters = CharacterType::Player;
    pad->helicopterMountAreaFillHelper = areaObject->gameObject()->AddComponent<InteractableAreaFillHelper>();
    pad->helicopterCollider = Part("Collider", root.get())->gameObject();
    Part("Spawnpoint", root.get(), Vector3(3, 0, 0))->gameObject()->AddComponent<Core::Locations::PlayerSpawnpoint>();
    pad->groundSmokeParticle = Part("Smoke", root.get())->gameObject()->AddComponent<Engine::ParticleSystem>();
    pad->groundWindParticle = Part("Wind", root.get())->gameObject()->AddComponent<Engine::ParticleSystem>();
    pad->groundSmokeParticle->main.playOnAwake = pad->groundWindParticle->main.playOnAwake = false;
    auto target = Part("Marker", root.get(), Vector3(0, 4, 0));
    pad->helicopterSpotTarget = target->gameObject()->AddComponent<HelicopterSpot_TargetUITarget>();
    pad->helicopterSpotTarget->showPlaceCamera = Part("PreviewCamera", target.get())->gameObject();
    pads.push_back(pad);
    return pad;
  }

  // Registers and starts the pads' service with the scene's pads, beside the location's spawn points.
  Ptr<HelicopterSpotsController> Controller() {
    Engine::GameObject::Create("PlayerSpawnPointsHelper")->AddComponent<Core::Locations::PlayerSpawnPointsHelper>()->ManualAwake();
    auto go = Engine::GameObject::Create("HelicopterSpotsController");
    auto controller = go->AddComponent<HelicopterSpotsController>();
    controller->playerController = hero;
    controller->light = Part("Light", nullptr);
    controller->onHelicopterLightRotation = Part("FlightLight", nullptr);
    controller->onHelicopterLightRotation->SetRotation(Engine::Euler(50, 30, 0));
    controller->helicopterTargetUIPrefab = Engine::Template::Find("T/HeliPadMarker");
    controller->ManualAwake();
    Step();
    return controller;
  }

  void Record(HelicopterMountSpot& pad) {
    const std::string id = pad.uniqueID;
    auto on = [&](Engine::Event<HelicopterMountSpot*>& event, const std::string& name) {
      event.Add([this, id, name](HelicopterMountSpot*) { events.push_back(id + " " + name); });
    };
    on(pad.OnMountStart, "OnMountStart");
    on(pad.OnMountEnd, "OnMountEnd");
    on(pad.OnDismountStart, "OnDismountStart");
    on(pad.OnDismountEnd, "OnDismountEnd");
    on(pad.OnHelicopterRisedStart, "OnHelicopterRisedStart");
    on(pad.OnHelicopterRisedEnd, "OnHelicopterRisedEnd");
    on(pad.OnHelicopterLandedStart, "OnHelicopterLandedStart");
    on(pad.OnHelicopterLandedEnd, "OnHelicopterLandedEnd");
  }
  void Record(HelicopterSpotsController& controller) {
    auto on = [&](Engine::Event<HelicopterMountSpot*>& event, const std::string& name) {
      event.Add([this, name](HelicopterMountSpot* pad) { events.push_back("service " + name + " " + pad->uniqueID); });
    };
    on(controller.OnMountStart, "OnMountStart");
    on(controller.OnMountEnd, "OnMountEnd");
    on(controller.OnDismountStart, "OnDismountStart");
    on(controller.OnDismountEnd, "OnDismountEnd");
    on(controller.OnRiseStart, "OnRiseStart");
    on(controller.OnRiseEnd, "OnRiseEnd");
    on(controller.OnLandStart, "OnLandStart");
    on(controller.OnLandEnd, "OnLandEnd");
  }

  void Enter(HelicopterMountSpot& pad, Core::Characters::IInteractableObject* who) { pad.helicopterMountArea->OnEnterArea.Invoke(who); }
  void Exit(HelicopterMountSpot& pad, Core::Characters::IInteractableObject* who) { pad.helicopterMountArea->OnExitArea.Invoke(who); }
  static float Fill(HelicopterMountSpot& pad) {
    return pad.helicopterMountAreaFillHelper->WorkMaterial()->GetFloat(InteractableAreaFillHelper::shaderFillAmountKey);
  }
  // The pads whose targets have a screen marker now.
  Pads Marked() const {
    Pads marked;
    for (const auto& pad : pads) {
      if (markers.MarkerOf(pad->HelicopterSpotTarget())) marked.push_back(pad.get());
    }
    return marked;
  }
  HelicopterSpot_TargetUIPart* MarkerOf(HelicopterMountSpot& pad) const {
    return dynamic_cast<HelicopterSpot_TargetUIPart*>(markers.MarkerOf(pad.HelicopterSpotTarget()));
  }
  static bool Offers(HelicopterMountSpot& pad) { return pad.helicopterMountArea->gameObject()->activeSelf(); }
  static bool Parked(HelicopterMountSpot& pad) { return pad.helicopterCollider->activeSelf(); }
  std::string SavedIsland() const { return store->GetString("PlayerIsland"); }
  std::string SavedSpawnpoint() const { return store->GetString("PlayerSpawnpoint"); }
  static std::string Json(const char* key, const std::string& value) {
    return std::string(R"({"currentValue":)") + value + R"(,"uniqueID":")" + key + "\"}";
  }

  ScreenMarkersUIProvider markers;
  Helicopter heli;
  Ptr<Hero> hero;
  std::vector<Ptr<HelicopterMountSpot>> pads;
  Events events;
};

TEST_F(PadsTest, AFlightFromOnePadToAnotherRaisesEveryEventInOrderAndSavesTheDestination) {
  auto a = Pad("A", IslandTypes::Island_A, Vector3(0, 0, 0));
  auto b = Pad("B", IslandTypes::Island_B, Vector3(40, 0, 0));
  Record(*a);
  Record(*b);
  auto controller = Controller();
  Record(*controller);
  ASSERT_TRUE(Parked(*a));
  EXPECT_TRUE(Offers(*a));
  EXPECT_FALSE(Offers(*b));

  Enter(*a, hero.get());
  ASSERT_TRUE(RunUntil([&] { return heli.controller->IsControlled; }, 10.0));
  Step();
  EXPECT_EQ(events, (Events{"A OnMountStart", "service OnMountStart A", "A OnMountEnd", "service OnMountEnd A",
                            "A OnHelicopterRisedStart", "service OnRiseStart A", "A OnHelicopterRisedEnd",
                            "service OnRiseEnd A"}));
  EXPECT_EQ(Marked(), (Pads{a.get(), b.get()})) << "the departure pad's marker too";
  EXPECT_FALSE(Parked(*a));
  EXPECT_FALSE(Offers(*a));
  EXPECT_EQ(SavedSpawnpoint(), Json("PlayerSpawnpoint", "{\"x\":3.0,\"y\":0.0,\"z\":0.0}"));
  EXPECT_FALSE(hero->PlayerSaveHelper()->IsWork()) << "the flight saves its own points";
  EXPECT_EQ(globalData.saveData->playerIsland.value(), IslandTypes::Island_A) << "a run ending now starts at A";
  Advance(5.0);
  EXPECT_LT(Engine::Angle(controller->light->rotation(), controller->onHelicopterLightRotation->rotation()), 0.1f);

  events.clear();
  b->Dismount();
  EXPECT_EQ(events, (Events{"B OnDismountStart", "service OnDismountStart B", "B OnHelicopterLandedStart",
                            "service OnLandStart B"}))
      << "in the frame of the press";
  EXPECT_TRUE(Marked().empty());
  EXPECT_EQ(globalData.saveData->playerIsland.value(), IslandTypes::Island_B);
  EXPECT_EQ(SavedIsland(), Json("PlayerIsland", "5"));
  EXPECT_EQ(SavedSpawnpoint(), Json("PlayerSpawnpoint", "{\"x\":43.0,\"y\":0.0,\"z\":0.0}"));
  EXPECT_TRUE(Offers(*b));
  EXPECT_TRUE(Parked(*b));

  Enter(*b, hero.get());  // nothing boards while it lands here
  ASSERT_TRUE(RunUntil([&] { return !events.empty() && events.back() == "service OnDismountEnd B"; }, 60.0));
  EXPECT_EQ(events, (Events{"B OnDismountStart", "service OnDismountStart B", "B OnHelicopterLandedStart",
                            "service OnLandStart B", "B OnHelicopterLandedEnd", "service OnLandEnd B",
                            "B OnDismountEnd", "service OnDismountEnd B"}));
  EXPECT_LT(Engine::Distance(heli.transform()->position(), b->helicopterSpot->position()), 0.5f);
  EXPECT_EQ(hero->Type(), CharacterType::Player);
  EXPECT_TRUE(hero->IsWork());
  EXPECT_TRUE(hero->PlayerSaveHelper()->IsWork());
  Advance(5.0);
  EXPECT_LT(Engine::Angle(controller->light->rotation(), Engine::Quat::identity), 0.1f);

  events.clear();
  Advance(3.0);
  EXPECT_TRUE(events.empty()) << "the player must step into the area anew";
  Enter(*b, hero.get());
  ASSERT_TRUE(RunUntil([&] { return !events.empty(); }, 2.0));
  EXPECT_EQ(events.front(), "B OnMountStart");
}

TEST_F(PadsTest, AMarkersLandingButtonLandsAtItsPadAndTheMarkersComeAndGoWithEachFlight) {
  auto a = Pad("A", IslandTypes::Island_A, Vector3(0, 0, 0), 0.0f);
  auto b = Pad("B", IslandTypes::Island_B, Vector3(40, 0, 0), 0.0f);
  Record(*a);
  Record(*b);
  auto controller = Controller();
  auto helper = Engine::GameObject::Create("Markers")->AddComponent<HelicopterSpotsTargetUIHelper>();
  Step();
  ASSERT_TRUE(Parked(*a));

  // B from A, B again from B itself, then back to A.
  HelicopterMountSpot* from = a.get();
  for (HelicopterMountSpot* to : {b.get(), b.get(), a.get()}) {
    SCOPED_TRACE(from->uniqueID + " to " + to->uniqueID);
    EXPECT_TRUE(Marked().empty()) << "no markers on the ground";
    Enter(*from, hero.get());
    ASSERT_TRUE(RunUntil([&] { return heli.controller->IsControlled; }, 10.0));
    Advance(5.0);
    ASSERT_EQ(Marked(), (Pads{a.get(), b.get()}));
    EXPECT_EQ(helper->checkUIParts.size(), 2u);
    events.clear();
    ASSERT_NE(MarkerOf(*to), nullptr);
    MarkerOf(*to)->landButton->Press();
    ASSERT_GE(events.size(), 1u);
    EXPECT_EQ(events.front(), to->uniqueID + " OnDismountStart");
    EXPECT_TRUE(Marked().empty()) << "removed in the frame of the press";
    EXPECT_TRUE(helper->checkUIParts.empty());
    ASSERT_TRUE(RunUntil([&] { return events.back() == to->uniqueID + " OnDismountEnd"; }, 60.0))
        << ::testing::PrintToString(events);
    EXPECT_LT(Engine::Distance(heli.transform()->position(), to->helicopterSpot->position()), 0.5f);
    EXPECT_TRUE(Parked(*to));
    from = to;
  }
}

TEST_F(PadsTest, TheBlockZoneFollowsRiseAndLandingAndOnlyTheHelicopterMakesItOpaque) {
  auto a = Pad("A", IslandTypes::Island_A, Vector3(0, 0, 0), 0.0f);
  auto controller = Controller();
  auto zone = Engine::GameObject::Create("Zone")->AddComponent<Core::TrafficSystem::HelicopterBlockCollider>();
  zone->controllRenderers.push_back(Part("Wall", nullptr)->gameObject()->AddComponent<Engine::MeshRenderer>());
  Step();
  auto alpha = [&] { return zone->AlphaOf(zone->controllRenderers[0].get()); };
  EXPECT_FLOAT_EQ(alpha(), 0.0f);

  Enter(*a, hero.get());
  ASSERT_TRUE(RunUntil([&] { return heli.controller->IsControlled; }, 10.0));
  Advance(zone->showHideTime + 0.1);
  EXPECT_FLOAT_EQ(alpha(), zone->showAlpha) << "faded in after take-off";

  struct Contact {
    const char* what;
    Engine::Collider* collider;
    float inside;
  };
  auto* heroCollider = hero->gameObject()->AddComponent<Engine::SphereCollider>().get();
  auto* interactor = heli.controller->interactor->GetComponent<Engine::Collider>().get();
  for (const Contact& c : {Contact{"the helicopter", heli.move->characterController.get(), zone->collisionAlpha},
                           Contact{"the player", heroCollider, zone->showAlpha},
                           Contact{"the helicopter's interactor", interactor, zone->showAlpha}}) {
    zone->OnTriggerEnter(c.collider);
    Advance(zone->collisionAlphaChangeTime + 0.1);
    EXPECT_FLOAT_EQ(alpha(), c.inside) << c.what;
    zone->OnTriggerExit(c.collider);
    Advance(zone->collisionAlphaChangeTime + 0.1);
    EXPECT_FLOAT_EQ(alpha(), zone->showAlpha) << c.what;
  }

  a->Dismount();
  ASSERT_TRUE(RunUntil([&] { return Parked(*a) && !heli.controller->IsControlled && alpha() < zone->showAlpha; }, 60.0));
  Advance(zone->showHideTime + 0.1);
  EXPECT_FLOAT_EQ(alpha(), 0.0f) << "faded out after landing";
}

TEST_F(PadsTest, LeavingTheAreaEarlyCancelsBoardingAndDrainsTheRingInHalfTheWait) {
  auto a = Pad("A", IslandTypes::Island_A, Vector3(0, 0, 0), 2.0f);
  Record(*a);
  Controller();
  // The ring's fill eases out: 1 - (1 - t)^2 of the way at share t of its time.
  Enter(*a, hero.get());
  Advance(1.0);
  EXPECT_NEAR(Fill(*a), 0.75f, 0.02f);
  Exit(*a, hero.get());
  Advance(0.5);
  EXPECT_NEAR(Fill(*a), 0.75f * 0.25f, 0.02f);
  Advance(0.6);
  EXPECT_FLOAT_EQ(Fill(*a), 0.0f);
  Advance(3.0);
  EXPECT_TRUE(events.empty());

  Enter(*a, hero.get());
  Advance(1.9);
  EXPECT_TRUE(events.empty()) << "the full wait again";
  Advance(0.2);
  EXPECT_EQ(events, (Events{"A OnMountStart"}));
}

TEST_F(PadsTest, OnlyThePlayerCharacterCounts) {
  auto a = Pad("A", IslandTypes::Island_A, Vector3(0, 0, 0));
  Record(*a);
  Controller();
  auto other = Engine::GameObject::Create("Assistant")->AddComponent<TestSupport::TestCharacter>();
  Enter(*a, other.get());
  Advance(2.0);
  EXPECT_TRUE(events.empty());
  EXPECT_FLOAT_EQ(Fill(*a), 0.0f);
  Enter(*a, hero.get());
  Advance(0.5);
  Exit(*a, other.get());
  Advance(0.6);
  EXPECT_EQ(events, (Events{"A OnMountStart"})) << "someone else leaving does not cancel";
}

// Pads in scene order: A1 and A2 on island A, B on island B.
TEST_F(PadsTest, TheHelicopterIsParkedAtTheFirstPadOfTheSavedIsland) {
  struct Case {
    const char* name;
    IslandTypes saved;
    int parkedAt;  // -1: nowhere
  };
  const Case cases[] = {
      {"the first of two on the island", IslandTypes::Island_A, 0},
      {"the only one", IslandTypes::Island_B, 1},
      {"no pad on the island", IslandTypes::Island_C, -1},
  };
  Ptr<HelicopterSpotsController> last;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (auto& pad : pads) Engine::Object::Destroy(pad->gameObject());
    if (last) Engine::Object::Destroy(last->gameObject());
    pads.clear();
    heli.transform()->SetPosition(Vector3(0, 0, -50));
    Step();
    Pad("A1", IslandTypes::Island_A, Vector3(0, 0, 0));
    Pad("B", IslandTypes::Island_B, Vector3(40, 0, 0));
    Pad("A2", IslandTypes::Island_A, Vector3(-40, 0, 0));
    globalData.saveData->playerIsland.SetValue(c.saved);
    auto controller = last = Controller();
    ASSERT_EQ(controller->helicopterSpots.size(), 3u);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(Parked(*pads[i]), i == c.parkedAt) << pads[i]->uniqueID;
      EXPECT_EQ(Offers(*pads[i]), i == c.parkedAt) << pads[i]->uniqueID;
      EXPECT_EQ(pads[i]->GetComponentInChildren<Core::Locations::PlayerSpawnpoint>()->IslandType(), pads[i]->islandType);
    }
    const Vector3 expected = c.parkedAt < 0 ? Vector3(0, 0, -50) : pads[c.parkedAt]->helicopterSpot->position();
    EXPECT_EQ(heli.transform()->position(), expected);
  }
}

TEST_F(PadsTest, InactivePadsGetNoMarkerUntilATaskSwitchesThemOn) {
  auto a = Pad("A", IslandTypes::Island_A, Vector3(0, 0, 0));
  auto b = Pad("B", IslandTypes::Island_B, Vector3(40, 0, 0));
  b->gameObject()->SetActive(false);
  auto controller = Controller();
  EXPECT_EQ(controller->helicopterSpots.size(), 2u) << "inactive pads are the service's too";
  for (const auto& pad : {a, b}) {
    EXPECT_EQ(pad->HelicopterSpotTarget()->HelicopterMountSpot(), pad.get()) << pad->uniqueID;
    EXPECT_FALSE(pad->HelicopterSpotTarget()->showPlaceCamera->activeSelf()) << pad->uniqueID;
  }
  controller->ShowTargets();
  EXPECT_EQ(Marked(), (Pads{a.get()}));
  controller->HideTargets();
  EXPECT_TRUE(Marked().empty());

  struct Lookup {
    const char* id;
    HelicopterMountSpot* found;
  };
  for (const Lookup& l : {Lookup{"B", b.get()}, Lookup{"b", nullptr}, Lookup{"", nullptr}, Lookup{"C", nullptr}}) {
    EXPECT_EQ(controller->GetSpotById(l.id), l.found) << "'" << l.id << "'";
  }
  controller->SetActiveSpot("C");
  controller->SetActiveSpot("b");
  EXPECT_FALSE(b->gameObject()->activeSelf());
  controller->SetActiveSpot("B");
  controller->ShowTargets();
  EXPECT_EQ(Marked(), (Pads{a.get(), b.get()}));
  EXPECT_EQ(::Infrastructure::Services::Service::Get<HelicopterSpotsController>(), controller.get());
}

TEST_F(PadsTest, TheGroundEffectsFadeInAndOutAndStopEmitting) {
  auto a = Pad("A", IslandTypes::Island_A, Vector3(0, 0, 0), 0.0f);
  a->groundSmokeParticleColor = Engine::Gradient({{Engine::Color(0, 0, 0, 1), 0.0f}, {Engine::Color(1, 1, 1, 1), 1.0f}},
                                                 {{1.0f, 0.0f}, {1.0f, 1.0f}});
  Controller();
  a->Mount();
  EXPECT_TRUE(a->groundSmokeParticle->isEmitting());
  EXPECT_TRUE(a->groundWindParticle->isEmitting());
  Advance(0.5);
  EXPECT_NEAR(a->groundSmokeParticle->main.startColor.r, 0.5f, 0.03f);
  Advance(0.5 + 3.5);
  EXPECT_NEAR(a->groundSmokeParticle->main.startColor.r, 0.5f, 0.03f);
  Advance(3.6);
  EXPECT_FALSE(a->groundSmokeParticle->isEmitting());
  EXPECT_FALSE(a->groundWindParticle->isEmitting());
}

}  // namespace
}  // namespace HelicopterTests
