/*
 * Gives the helicopter tests a base class that prepares services, camera and stick in SetUp and
 * builds helicopters and heroes on request. NewHelicopter wires the components by hand and returns
 * handles to them, Stick and TurnCamera feed the steering, and Playing and IsPlaying report sounds
 * by clip name. The static audio service pointer is set in SetUp and cleared in TearDown, so
 * derived fixtures must call both base methods.
 */
#pragma once
// A small world for the helicopter: the main camera, an on-screen stick, the player-wide saves, a
// sound service and the player's helicopter with its seat, body, rotor, rotate point and sounds.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/camera/Camera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Core.h"
#include "engine/input/Input.h"
#include "engine/input/VirtualJoystick.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/SphereCollider.h"
#include "game/Core/Audio/AudioPlayer.h"
#include "game/Core/Audio/AudioService.h"
#include "game/Core/Characters/CharacterModel.h"
#include "game/Core/Characters/Player/Hero.h"
#include "game/Core/Interactions/Interactor.h"
#include "game/Core/Locations/Player/PlayerSaveHelper.h"
#include "game/Core/TrafficSystem/Helicopter/HelicopterAnimationController.h"
#include "game/Core/TrafficSystem/Helicopter/HelicopterAudioController.h"
#include "game/Core/TrafficSystem/Helicopter/HelicopterController.h"
#include "game/Core/TrafficSystem/Helicopter/HelicopterMoveController.h"
#include "game/Core/TrafficSystem/Helicopter/HelicopterSitSpot.h"
#include "game/Infrastructure/Services/SLS/GlobalData.h"
#include "game/Infrastructure/Services/ServiceLocator.h"
#include "test_support/WorldFixture.h"

namespace HelicopterTests {

using Core::TrafficSystem::HelicopterAnimationController;
using Core::TrafficSystem::HelicopterAudioController;
using Core::TrafficSystem::HelicopterController;
using Core::TrafficSystem::HelicopterMoveController;
using Core::TrafficSystem::HelicopterSitSpot;
using Engine::Ptr;
using Engine::Vector2;
using Engine::Vector3;
using Hero = Core::Characters::Player::Hero;

// Handles to the parts of one helicopter. The move, animation, audio and main controllers share
// the root object, so transform() gives the place of the whole helicopter; the seat is on a child
// and has a transform of its own.
struct Helicopter {
  Ptr<HelicopterController> controller;
  Ptr<HelicopterMoveController> move;
  Ptr<HelicopterAnimationController> animation;
  Ptr<HelicopterAudioController> audio;
  Ptr<HelicopterSitSpot> seat;
  Engine::Transform* transform() const { return controller->transform(); }
};

// Holds the services as members, so they last for the whole test and are registered by address. A
// derived SetUp calls this one first and may then use NewHelicopter or NewHero.
class HelicopterTest : public TestSupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    locator.Init();
    locator.Register(&globalData);
    // Called by hand after registration, before any hero or helicopter is built.
    globalData.OnServiceCreated();
    ::Infrastructure::Services::AudioService::Instance = &audio;
    camera = Engine::GameObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->AddComponent<Engine::Camera>();
    Engine::GameObject::Create("Stick")->AddComponent<Engine::VirtualJoystick>()->SetTrackingOwnInput(true);
  }
  // The pointer is static but `audio` dies with the fixture, so it is cleared here to keep the
  // next test from finding a dead service.
  void TearDown() override {
    ::Infrastructure::Services::AudioService::Instance = nullptr;
    WorldTest::TearDown();
  }

  // `at` is relative to the parent, or a world position when there is none. A part therefore keeps
  // its place on the helicopter whatever position and yaw the root was given.
  static Ptr<Engine::Transform> Part(const std::string& name, Engine::Transform* parent, Vector3 at = Vector3(0.0f)) {
    auto go = Engine::GameObject::Create(name);
    if (parent) go->transform()->SetParent(parent, false);
    go->transform()->SetLocalPosition(at);
    return go->transform();
  }
  // A sound definition with a clip of `seconds`, kept for the test's length.
  Ptr<::Audio::AudioData> Sound(const std::string& name, float seconds, bool loop = false) {
    auto data = std::make_shared<::Audio::AudioData>();
    data->audioClip = Engine::AudioClip::Create(name, seconds);
    data->loop = loop;
    // This owner keeps the data alive after the function returns. When the vector grows it moves
    // the owners, not the data, so addresses handed out earlier stay valid.
    sounds.push_back(data);
    return Ptr<::Audio::AudioData>(data.get());
  }

  // Made inactive and switched on once wired, as a template would be; it starts on the next frame.
  Helicopter NewHelicopter(Vector3 at = Vector3(0.0f), float yaw = 0.0f) {
    auto root = Engine::GameObject::Create("Helicopter");
    root->SetActive(false);
    root->transform()->SetPosition(at);
    root->transform()->SetRotation(Engine::Euler(0.0f, yaw, 0.0f));
    Helicopter h;
    h.move = root->AddComponent<HelicopterMoveController>();
    h.move->characterController = root->AddComponent<Engine::CharacterController>();
    h.animation = root->AddComponent<HelicopterAnimationController>();
    h.animation->gfx = Part("Gfx", root->transform());
    // The rotor hangs under the body, so it leans along with it while spinning.
    h.animation->mainRotor = Part("Rotor", h.animation->gfx.get(), Vector3(0, 2, 0));
    // Placed under the root and not under the body: the body leans towards this point, and as its
    // child the point would be carried along by the lean.
    h.animation->followTarget = Part("RotatePoint", root->transform(), Vector3(0, 5, 0));
    // Full speed in degrees per second, two turns a second.
    h.animation->mainRotorRotationSpeed = 720.0f;
    h.animation->spinHelicopterParticle = Part("Spin", root->transform())->gameObject()->AddComponent<Engine::ParticleSystem>();
    // Keeps the effect from starting when the root is switched on, so that a playing effect means
    // the engine was started.
    h.animation->spinHelicopterParticle->main.playOnAwake = false;
    h.audio = root->AddComponent<HelicopterAudioController>();
    // One clip per list, each with its own name, so a test can tell from the name which event made
    // the sound. Only the flying sound loops.
    h.audio->startEngineSounds = {Sound("start", 3.0f)};
    h.audio->endEngineSounds = {Sound("end", 3.0f)};
    h.audio->flyingSounds = {Sound("flying", 10.0f, true)};
    h.audio->enterDoorSounds = {Sound("door in", 0.5f)};
    h.audio->exitDoorSounds = {Sound("door out", 0.5f)};
    auto seatTransform = Part("Seat", root->transform());
    h.seat = seatTransform->gameObject()->AddComponent<HelicopterSitSpot>();
    // The sit point is 1 above the seat and the start point 2 to its side, which makes the two
    // places easy to tell apart by position.
    h.seat->sitPoint = Part("SitPoint", seatTransform.get(), Vector3(0, 1, 0));
    h.seat->startSitPoint = Part("StartSitPoint", seatTransform.get(), Vector3(2, 0, 0));
    // Half a second each way, so tests that enter or leave the vehicle need only a short wait.
    h.seat->enterInVehicleAnimationTime = 0.5f;
    h.seat->exitFromVehicleAnimationTime = 0.5f;
    h.controller = root->AddComponent<HelicopterController>();
    h.controller->helicopterSitSpot = h.seat;
    auto trigger = Part("Interactor", root->transform());
    trigger->gameObject()->AddComponent<Engine::SphereCollider>();
    h.controller->interactor = trigger->gameObject()->AddComponent<Core::Interactions::Interactor>();
    h.controller->helicopterCamera = Part("FlightCamera", root->transform())->gameObject()->AddComponent<Engine::VirtualCamera>();
    root->SetActive(true);
    return h;
  }

  Ptr<Hero> NewHero(Vector3 at = Vector3(0.0f)) {
    auto go = Engine::GameObject::Create("Player");
    go->transform()->SetPosition(at);
    // Added before the Hero, so it is already on the object when the Hero arrives. Unlike the
    // helicopter, the player is active while it is put together.
    go->AddComponent<Core::Locations::PlayerSaveHelper>();
    auto hero = go->AddComponent<Hero>();
    hero->EnableControl();
    return hero;
  }

  // One call holds the stick: the value stays for the following frames until another call changes
  // it.
  void Stick(Vector2 value) { Engine::InputInjector(*world).SetJoystick(value); }
  // Stick forward follows the camera, so a yaw of 90 turns it from +z to +x.
  void TurnCamera(float yaw) { camera->transform()->SetRotation(Engine::Euler(0.0f, yaw, 0.0f)); }

  // The clips of the sound players out of their pool now.
  std::vector<std::string> Playing() const {
    std::vector<std::string> names;
    for (const auto& player : Engine::FindObjectsOfType<::Audio::AudioPlayer>()) {
      // Players without a sound or clip are skipped. Two players with the same clip add its name
      // twice, so the list can also be used to count.
      if (player->audioData && player->audioData->audioClip) names.push_back(player->audioData->audioClip->name());
    }
    return names;
  }
  // Takes the name given to Sound, such as "door in", and needs an exact match.
  bool IsPlaying(const std::string& clip) const {
    for (const auto& name : Playing())
      if (name == clip) return true;
    return false;
  }

  ::Infrastructure::Services::ServiceLocator locator;
  ::Infrastructure::Services::GlobalData globalData;
  ::Infrastructure::Services::AudioService audio;
  Ptr<Engine::GameObject> camera;
  // Owns the sound data whose addresses the helicopters hold. It is released only with the
  // fixture, after TearDown has taken the world down.
  std::vector<std::shared_ptr<::Audio::AudioData>> sounds;
};

}  // namespace HelicopterTests
