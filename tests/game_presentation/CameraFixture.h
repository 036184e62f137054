/*
 * Builds the scene and services that the camera tests share, and offers short ways to read the
 * target, the zoom and the input state. SetUp creates the objects but registers nothing; a test or
 * a derived fixture calls Start when its own preparation is done. Start has a fixed order, because
 * the controller needs the input service, the factory and a target already tied to the hero.
 */
#pragma once
// A scene with the camera service: a main camera with its brain, the default and a second virtual
// camera, the hero, the joystick screen, and the locator the service is registered in.
#include <memory>
#include <string>

#include "engine/camera/VirtualCamera.h"
#include "engine/input/VirtualJoystick.h"
#include "engine/ui/Canvas.h"
#include "game/Core/Camera/CameraController.h"
#include "game/Core/Characters/Player/Hero.h"
#include "game/Core/Input/InputSystem.h"
#include "game/Core/Interactions/CameraTarget.h"
#include "game/Core/UI/Foundation/InputReader.h"
#include "game/Core/UI/UIProvider/InputUIProvider.h"
#include "game/Infrastructure/Services/GameFactory.h"
#include "game/Infrastructure/Services/Service.h"
#include "sdk/OrvantaManager.h"
#include "test_support/WorldFixture.h"

namespace CameraTest {

using namespace Infrastructure::Services;
using Engine::Vector3;

class CameraControllerTest : public TestSupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    // The remote configuration is static and outlives a test, so it is cleared here and again in
    // TearDown. Otherwise one test's camera text would change the speeds in the next.
    OrvantaSpace::OrvantaManager::remoteConfig.CameraData.reset();
    locator = std::make_unique<ServiceLocator>();
    locator->Init();

    provider.inputUIPrefab = Engine::Template("JoystickScreen", [](Engine::GameObject& root) {
      auto reader = root.AddComponent<Core::UI::InputReader>();
      reader->inputField = root.AddComponent<Engine::UI::CanvasGroup>();
      root.AddComponent<Engine::VirtualJoystick>();
    });
    input.inputUIProvider = &provider;
    factory.cameraTargetTemplate = Engine::Template("CameraTarget", [](Engine::GameObject& root) {
      root.AddComponent<Core::Interactions::CameraTarget>();
    });

    auto cam = Engine::GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    auto camera = cam->AddComponent<Engine::Camera>();
    camera->orthographic = true;
    brain = cam->AddComponent<Engine::CameraBrain>();
    defaultCam = VirtualCamera("Default", true);
    defaultCam->body = Engine::CameraBodyMode::Transposer;
    // Three different values, so that a mix-up of axes would show when the controller's stored
    // damping is compared.
    defaultCam->transposer.xDamping = 0.5f;
    defaultCam->transposer.yDamping = 0.25f;
    defaultCam->transposer.zDamping = 0.75f;
    otherCam = VirtualCamera("Build", false);
    player = Engine::GameObject::Create("Player");
  }
  void TearDown() override {
    OrvantaSpace::OrvantaManager::remoteConfig.CameraData.reset();
    locator.reset();
    WorldTest::TearDown();
  }
  // Shares its name with the engine type, so inside this class the type has to be written as
  // Engine::VirtualCamera.
  Engine::Ptr<Engine::VirtualCamera> VirtualCamera(const std::string& name, bool active) {
    auto go = Engine::GameObject::Create(name);
    auto v = go->AddComponent<Engine::VirtualCamera>();
    go->SetActive(active);
    return v;
  }
  void Start() {
    locator->Register(&input);
    locator->Register(&factory);
    // Ties the target to the hero before the controller is registered, so the default camera has
    // something to follow from the start.
    factory.CameraTarget()->Init(*player->AddComponent<Core::Characters::Player::Hero>());
    locator->Register(&controller);
    // The base size for the zoom checks: an offset of -1.5 must lead to 7.5 and a reset back to 9.
    controller.SetOrthoSize(9.0f);
  }
  // Valid only after Start, when the controller has its camera target.
  Engine::Transform& Target() { return *controller.CameraTarget()->transform(); }
  // Also false while no input screen has been spawned, so a test that wants to see input go off
  // turns it on first.
  bool InputOn() const {
    auto* s = provider.spawnedInputUI.get();
    return s && s->joystick && s->joystick->isTrackingOwnInput();
  }
  // Reads the active camera, so after a switch this is the size of the other camera.
  float Zoom() const { return controller.activeCamera->lens.orthographicSize; }

  std::unique_ptr<ServiceLocator> locator;
  Core::UI::Providers::InputUIProvider provider;
  InputSystem input;
  GameFactory factory;
  CameraController controller;
  Engine::Ptr<Engine::CameraBrain> brain;
  Engine::Ptr<Engine::VirtualCamera> defaultCam, otherCam;
  Engine::Ptr<Engine::GameObject> player;
};

}  // namespace CameraTest
