/*
 * Checks the markers over helicopter pads, the blocking zone's transparency and the confetti of a
 * purchase, all by advancing simulated time and reading the resulting state. A pad marker starts
 * when a target is handed to the marker provider, which builds it from a template; the helper then
 * picks it up, keeps its distance text current and ties its button to the pad's landing. Camera
 * and helicopter events are raised by hand, so no real flight or camera move is needed. The fade
 * and confetti checks sit just before and after the moment a change is due.
 */
#include <string>
#include <vector>

#include "MonowheelFixture.h"
#include "engine/camera/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/Core/Camera/CameraController.h"
#include "engine/render/Renderer.h"
#include "game/Core/TrafficSystem/Helicopter/HelicopterBlockCollider.h"
#include "game/Core/TrafficSystem/Helicopter/HelicopterMountSpot.h"
#include "game/Core/TrafficSystem/Helicopter/HelicopterPurshaseHelp.h"
#include "game/Core/TrafficSystem/Helicopter/HelicopterSpotsTargetUIHelper.h"
#include "game/Core/UI/TargetUI/HelicopterSpot_TargetUIPart.h"
#include "game/Core/UI/TargetUI/HelicopterSpot_TargetUITarget.h"
#include "game/Core/UI/TargetUI/ScreenMarkersUI.h"
#include "game/Core/UI/UIProvider/ScreenMarkersUIProvider.h"

namespace MonowheelTesting {
namespace {

using Core::TrafficSystem::HelicopterSpotsTargetUIHelper;
using Core::UI::Providers::ScreenMarkersUIProvider;
using Core::UI::TargetUI::HelicopterSpot_TargetUIPart;
using Core::UI::TargetUI::HelicopterSpot_TargetUITarget;
using Core::UI::TargetUI::TargetUIPartBase;
using Core::UI::TargetUI::TargetUITargetBase;

// The hero flying over two pads, their markers made by the provider and tracked by the helper.
class MarkersTest : public MonowheelTest {
 protected:
  // The provider is awake and has its layer template before anything adds a target, because
  // targets are added through a static call that carries no provider. The helper's object stays
  // inactive until its camera controller is set, and the last step lets it start before a test
  // adds pads.
  void SetUp() override {
    MonowheelTest::SetUp();
    provider.ManualAwake();
    provider.screenMarkersUIPrefab = Engine::Template("T/MarkersLayer", [](Engine::GameObject& root) {
      root.AddComponent<Core::UI::TargetUI::ScreenMarkersUI>();
    });
    Engine::Template::Register("T/PadMarker", [](Engine::GameObject& root) {
      auto marker = root.AddComponent<HelicopterSpot_TargetUIPart>();
      marker->canvasGroup = root.AddComponent<Engine::UI::CanvasGroup>();
      // Makes an empty child object under the marker's root. It is called three times, and each
      // caller adds its own component to the result.
      auto text = [&root](const char* name) {
        auto go = Engine::GameObject::Create(name);
        go->transform()->SetParent(root.transform(), false);
        return go;
      };
      marker->distanceText = text("Distance")->AddComponent<Engine::UI::Text>();
      marker->nameText = text("Name")->AddComponent<Engine::UI::Text>();
      marker->landButton = text("Land")->AddComponent<Engine::UI::Button>();
    });
    // A marker with only the base part, used to show that the helper does not track such markers.
    Engine::Template::Register("T/OtherMarker", [](Engine::GameObject& root) { root.AddComponent<TargetUIPartBase>(); });
    // The hero hovers at a height of 30 directly above the origin, so a distance that wrongly
    // included height would show up at once in the marker texts.
    hero = &PlacePlayer(Vector3(0.0f, 30.0f, 0.0f));
    auto helperObject = Engine::GameObject::Create("Markers");
    helperObject->SetActive(false);
    helper = helperObject->AddComponent<HelicopterSpotsTargetUIHelper>();
    helper->cameraController = Engine::Ptr<Svc::CameraController>(&camera);
    helperObject->SetActive(true);
    Step();
  }
  // A pad with its marker's target two levels below it, so the target has to search its parents.
  Engine::Ptr<HelicopterSpot_TargetUITarget> Pad(const std::string& name, const Vector3& at) {
    auto pad = Engine::GameObject::Create(name)->AddComponent<Core::TrafficSystem::HelicopterMountSpot>();
    pad->uniqueID = name;
    // Counts landings and remembers which pad began one, which lets a test tell a wrong pad from a
    // missing landing.
    pad->OnDismountStart.Add([this](Core::TrafficSystem::HelicopterMountSpot* landing) {
      ++landings;
      landedAt = landing->uniqueID;
    });
    auto holder = Engine::GameObject::Create("Holder");
    holder->transform()->SetParent(pad->transform(), false);
    auto target = Engine::GameObject::Create("Target")->AddComponent<HelicopterSpot_TargetUITarget>();
    target->transform()->SetParent(holder->transform(), false);
    target->targetName = name;
    // Moves the target itself while the pad stays where it was created, so distances in the tests
    // are measured to this position. Parents are set before Init, since the target's pad is two
    // levels up.
    target->transform()->SetPosition(at);
    target->Init();
    ScreenMarkersUIProvider::AddTarget(target.get(), Engine::Template::Find("T/PadMarker"));
    return target;
  }
  // Gives null both when the target has no marker and when its marker is of another kind, because
  // the cast of a null pointer is null too.
  HelicopterSpot_TargetUIPart* Marker(TargetUITargetBase* target) {
    return dynamic_cast<HelicopterSpot_TargetUIPart*>(provider.MarkerOf(target));
  }

  ScreenMarkersUIProvider provider;
  Svc::CameraController camera;
  Hero* hero = nullptr;
  Engine::Ptr<HelicopterSpotsTargetUIHelper> helper;
  int landings = 0;
  std::string landedAt;
};

TEST_F(MarkersTest, EachPadMarkerShowsItsNameAndTheGroundDistanceRoundedUp) {
  struct Case {
    Vector3 pad;
    const char* text;
  };
  // Only x and z count. (3, 9, 4) is 5 m away whatever its height, and (0, -40, 25) is 25 m.
  // Rounding goes up, so 24.2 reads 25m and 0.01 reads 1m, but a pad exactly below stays at 0m.
  const std::vector<Case> cases{{{24.2f, 0.0f, 0.0f}, "25m"}, {{0.0f, -40.0f, 25.0f}, "25m"},
                                {{3.0f, 9.0f, 4.0f}, "5m"},   {{0.01f, 0.0f, 0.0f}, "1m"},
                                {{0.0f, 7.0f, 0.0f}, "0m"}};
  std::vector<Engine::Ptr<HelicopterSpot_TargetUITarget>> pads;
  for (size_t i = 0; i < cases.size(); ++i) pads.push_back(Pad("Pad " + std::to_string(i), cases[i].pad));
  // Tracking begins as soon as the targets are added; the texts are read only after a step has
  // run.
  ASSERT_EQ(helper->checkUIParts.size(), cases.size());
  Step();
  for (size_t i = 0; i < cases.size(); ++i) {
    ASSERT_NE(Marker(pads[i].get()), nullptr);
    EXPECT_EQ(Marker(pads[i].get())->distanceText->text(), cases[i].text) << i;
    EXPECT_EQ(Marker(pads[i].get())->nameText->text(), "Pad " + std::to_string(i));
  }
}

// Each half gets one side wrong: a pad target with a plain marker, then a plain target with a pad
// marker. The helper must track neither, so both the marker and its target have to be of the pad
// kind. Pressing the second one's button must start no landing.
TEST_F(MarkersTest, MarkersOfOtherKindsAreNotTracked) {
  auto pad = Engine::GameObject::Create("Pad")->AddComponent<HelicopterSpot_TargetUITarget>();
  ScreenMarkersUIProvider::AddTarget(pad.get(), Engine::Template::Find("T/OtherMarker"));
  auto place = Engine::GameObject::Create("Place")->AddComponent<TargetUITargetBase>();
  ScreenMarkersUIProvider::AddTarget(place.get(), Engine::Template::Find("T/PadMarker"));
  EXPECT_TRUE(helper->checkUIParts.empty());
  ASSERT_NE(Marker(place.get()), nullptr);
  Marker(place.get())->landButton->Press();
  EXPECT_EQ(landings, 0);
}

// The second press must do nothing, so the count stays at 1. Two pads are present to show that the
// button belongs to its own pad.
TEST_F(MarkersTest, TheLandingButtonLandsOnceAndRemovedMarkersAreDropped) {
  auto a = Pad("A", Vector3(10.0f, 0.0f, 0.0f));
  auto b = Pad("B", Vector3(-10.0f, 0.0f, 0.0f));
  EXPECT_EQ(a->HelicopterMountSpot()->uniqueID, "A");
  Marker(a.get())->landButton->Press();
  Marker(a.get())->landButton->Press();
  EXPECT_EQ(landings, 1);
  EXPECT_EQ(landedAt, "A") << "the pad the pressed marker stands for";
  ScreenMarkersUIProvider::RemoveTarget(a.get());
  ScreenMarkersUIProvider::RemoveTarget(b.get());
  EXPECT_TRUE(helper->checkUIParts.empty());
  EXPECT_EQ(Marker(a.get()), nullptr);
}

// A new marker takes a second to fade in, while the fades caused by the camera take half a second:
// partly done after 0.25 s and finished by 0.55 s. Pressing is blocked at the very start of the
// fade-out but allowed again only at the end of the fade-in.
TEST_F(MarkersTest, ACameraFocusFadesTheMarkersOutAndMakesThemUnpressableUntilTheCameraReturns) {
  auto a = Pad("A", Vector3(10.0f, 0.0f, 0.0f));
  auto* group = Marker(a.get())->canvasGroup.get();
  Advance(1.0);
  ASSERT_FLOAT_EQ(group->alpha(), 1.0f) << "a new marker fades in over a second";
  camera.OnFocusOnTargetStart.Invoke();
  EXPECT_FALSE(group->interactable());
  Advance(0.25);
  EXPECT_GT(group->alpha(), 0.0f);
  EXPECT_LT(group->alpha(), 1.0f);
  Advance(0.3);
  EXPECT_FLOAT_EQ(group->alpha(), 0.0f);
  // The button is pressed while the group is invisible, to show that the lost interactability
  // really stops a landing.
  Marker(a.get())->landButton->Press();
  EXPECT_EQ(landings, 0);
  camera.OnResetCameraPositionEnd.Invoke();
  Advance(0.25);
  EXPECT_GT(group->alpha(), 0.0f);
  EXPECT_LT(group->alpha(), 1.0f);
  EXPECT_FALSE(group->interactable()) << "pressable only once faded in";
  Advance(0.3);
  EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
  EXPECT_TRUE(group->interactable());
  Marker(a.get())->landButton->Press();
  EXPECT_EQ(landings, 1);
}

TEST_F(MarkersTest, OnScreenAndReachedTheMarkerTurnsIntoTheLandingButtonOffScreenAnArrowPointsOut) {
  // The marker needs a camera to turn the pad's position into a screen point, and the tag makes
  // this one the main camera. The pad lies in front of it at z = 20.
  auto cameraObject = Engine::GameObject::Create("Main Camera");
  cameraObject->SetTag("MainCamera");
  cameraObject->AddComponent<Engine::Camera>();
  auto pad = Pad("A", Vector3(0.0f, 0.0f, 20.0f));
  auto* marker = Marker(pad.get());
  for (const char* name : {"Arrow", "TargetState", "ButtonState"}) {
    auto go = Engine::GameObject::Create(name);
    go->transform()->SetParent(marker->transform(), false);
  }
  marker->targetArrow = marker->transform()->Find("Arrow");
  marker->targetStateContent = marker->transform()->Find("TargetState");
  marker->buttonStateContent = marker->transform()->Find("ButtonState");
  marker->buttonStateContent->gameObject()->SetActive(false);
  // The marker was built from a template without these three children, so it is initialised again
  // once they exist and have been assigned.
  marker->Init(pad.get());
  Step();
  EXPECT_FALSE(marker->isLandButtonNow) << "still far from the pad's screen point";
  // The marker travels to the pad's screen point over time and becomes the button only on arrival.
  // The further half second lets the change between the two contents finish.
  Advance(1.5);
  EXPECT_TRUE(marker->isLandButtonNow);
  Advance(0.5);
  EXPECT_TRUE(marker->buttonStateContent->gameObject()->activeSelf());
  EXPECT_EQ(marker->buttonStateContent->localScale(), Vector3(1.0f));
  EXPECT_FALSE(marker->targetStateContent->gameObject()->activeSelf());
  EXPECT_EQ(marker->targetStateContent->localScale(), Vector3(1.0f)) << "put back for its next showing";

  // At x = 500 and only 20 ahead the pad is far outside the view, so the marker must give up its
  // button state and return to the arrow.
  pad->transform()->SetPosition(Vector3(500.0f, 0.0f, 20.0f));
  Advance(1.0);
  EXPECT_FALSE(marker->isLandButtonNow);
  EXPECT_TRUE(marker->targetStateContent->gameObject()->activeSelf());
  EXPECT_FALSE(marker->buttonStateContent->gameObject()->activeSelf());
  EXPECT_GT(marker->targetArrow->up().x, 0.5f) << "the pad lies to the right";
}

// Needs only the plain world, without the hero and the rest of the monowheel set-up.
class ZoneTest : public TestSupport::WorldTest {};

// The zone moves between three levels: 0 on the ground, 0.35 in flight and 1 while touched. The
// handlers are called directly with a null spot, so only the fades are tested. Two walls are used
// to check that the renderers share one fade.
TEST_F(ZoneTest, TheZoneFadesInAfterTakeOffTurnsOpaqueOnContactAndFadesOutAfterLanding) {
  auto go = Engine::GameObject::Create("Zone");
  auto zone = go->AddComponent<Core::TrafficSystem::HelicopterBlockCollider>();
  for (const char* name : {"Wall A", "Wall B"}) {
    zone->controllRenderers.push_back(Engine::GameObject::Create(name)->AddComponent<Engine::MeshRenderer>());
  }
  Step();
  // Reads the alpha that the renderer really received and also checks that the zone's own record
  // agrees with it.
  auto alpha = [&](size_t i) {
    Engine::Rendering::MaterialPropertyBlock block;
    zone->controllRenderers[i]->GetPropertyBlock(block);
    EXPECT_FLOAT_EQ(block.GetFloat("_Alpha"), zone->AlphaOf(zone->controllRenderers[i].get()));
    return block.GetFloat("_Alpha");
  };
  EXPECT_FLOAT_EQ(alpha(0), 0.0f);
  zone->HelicopterSpotsController_OnRiseEnd(nullptr);
  Advance(1.5);
  const float midway = alpha(0);
  EXPECT_GT(midway, 0.0f);
  EXPECT_LT(midway, 0.35f);
  zone->HelicopterEnter();
  Step();
  EXPECT_GE(alpha(1), midway) << "the new fade starts from where the old one was";
  Advance(0.5);
  EXPECT_FLOAT_EQ(alpha(0), 1.0f);
  EXPECT_FLOAT_EQ(alpha(1), 1.0f);
  // Long enough for the take-off fade to have finished had it kept running, which would have
  // pulled the alpha back towards 0.35.
  Advance(3.0);
  EXPECT_FLOAT_EQ(alpha(0), 1.0f) << "the take-off fade was replaced";
  zone->HelicopterExit();
  Advance(0.55);
  EXPECT_FLOAT_EQ(alpha(0), 0.35f);
  // Landing fades out slowly: something is still visible after 2.9 s and nothing is after 3.1 s.
  zone->HelicopterSpotsController_OnLandEnd(nullptr);
  Advance(2.9);
  EXPECT_GT(alpha(1), 0.0f);
  Advance(0.2);
  EXPECT_FLOAT_EQ(alpha(1), 0.0f);
}

class ConfettiTest : public TestSupport::WorldTest {
 protected:
  // Each effect is stopped and kept from playing on waking, so one that plays later was started by
  // the code under test.
  std::vector<Engine::Ptr<Engine::ParticleSystem>> Effects(int n, const std::string& side) {
    std::vector<Engine::Ptr<Engine::ParticleSystem>> list;
    for (int i = 0; i < n; ++i) {
      auto vfx = Engine::GameObject::Create(side + std::to_string(i))->AddComponent<Engine::ParticleSystem>();
      vfx->main.playOnAwake = false;
      vfx->Stop();
      list.push_back(vfx);
    }
    return list;
  }
  // An effect that no longer exists counts as not playing.
  static int Playing(const std::vector<Engine::Ptr<Engine::ParticleSystem>>& list) {
    int n = 0;
    for (const auto& vfx : list) n += vfx && vfx->isPlaying() ? 1 : 0;
    return n;
  }
};

TEST_F(ConfettiTest, TheSidesGoOffAlongTheDelayCurveAndTheCentreOnceTheLongestDelayHasPassed) {
  auto help = Engine::GameObject::Create("Confetti")->AddComponent<Core::TrafficSystem::HelicopterPurshaseHelp>();
  help->leftConfettiVfx = Effects(4, "L");
  help->rightConfettiVfx = Effects(2, "R");
  help->centerConfettiVfx = Effects(3, "C");
  help->vfxMaxDelay = 2.0f;
  // On a straight curve, effect i of n is delayed by i / n of the 2 s maximum. The last of four
  // therefore goes off at 1.5 s, before the centre at 2 s. The index is divided by n and not by n
  // - 1, which would put it at 2 s.
  help->vfxDelayCurve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  help->PurchaseHelp();
  // Left: 0, 0.5, 1, 1.5 s; right: 0, 1 s; centre: 2 s.
  struct At {
    double time;
    int left, right, centre;
  };
  double now = 0.0;
  // Each row looks 0.1 s after a burst is due and gives the running totals, since effects that
  // have started are still playing. The times count from the start, so the loop advances by the
  // difference from the row before.
  for (const At& at : std::vector<At>{{0.1, 1, 1, 0}, {0.6, 2, 1, 0}, {1.1, 3, 2, 0}, {1.6, 4, 2, 0}, {2.1, 4, 2, 3}}) {
    Advance(at.time - now);
    now = at.time;
    EXPECT_EQ(Playing(help->leftConfettiVfx), at.left) << at.time;
    EXPECT_EQ(Playing(help->rightConfettiVfx), at.right) << at.time;
    EXPECT_EQ(Playing(help->centerConfettiVfx), at.centre) << at.time;
  }
}

// With both sides empty there is nothing to divide the delay among, yet the centre must still go
// off after its full second.
TEST_F(ConfettiTest, WithEmptySidesOnlyTheCentrePlaysAndAGoneCelebrationPlaysNothingMore) {
  auto help = Engine::GameObject::Create("Confetti")->AddComponent<Core::TrafficSystem::HelicopterPurshaseHelp>();
  help->centerConfettiVfx = Effects(2, "C");
  help->vfxMaxDelay = 1.0f;
  help->vfxDelayCurve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  help->PurchaseHelp();
  Advance(1.1);
  EXPECT_EQ(Playing(help->centerConfettiVfx), 2);

  auto gone = Engine::GameObject::Create("Gone")->AddComponent<Core::TrafficSystem::HelicopterPurshaseHelp>();
  gone->leftConfettiVfx = Effects(2, "L");
  gone->centerConfettiVfx = Effects(1, "C");
  // The lists are copied before the owner is destroyed. The effects are objects of their own and
  // not its children, so they can still be asked afterwards whether they play.
  auto left = gone->leftConfettiVfx;
  auto centre = gone->centerConfettiVfx;
  gone->vfxMaxDelay = 1.0f;
  gone->vfxDelayCurve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  gone->PurchaseHelp();
  Advance(0.1);
  // At 0.1 s only the first left effect has gone off. The second was due at 0.5 s and the centre
  // at 1 s; both must be dropped with their owner.
  Engine::Object::Destroy(gone->gameObject());
  Advance(1.5);
  EXPECT_EQ(Playing(left), 1) << "only the burst due at once went off";
  EXPECT_EQ(Playing(centre), 0);
}

}  // namespace
}  // namespace MonowheelTesting
