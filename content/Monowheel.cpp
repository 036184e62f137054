#include "content/Monowheel.h"

#include "content/UI.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/math/AnimationCurve.h"
#include "engine/physics/CharacterController.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Factory.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "game/Core/Monowheel/MonowheelService.h"
#include "game/Core/TrafficSystem/Unicycle/MonowheelController.h"
#include "game/Core/TrafficSystem/Unicycle/MonowheelMoveController.h"
#include "game/Core/UI/Monowheel/MonowheelTimerUI.h"
#include "game/Core/UI/OnScreenUI/OnScreenUIPart.h"
#include "game/Helpers/Timer/TimerFormater.h"
#include "game/Helpers/Timer/TimerUI.h"

namespace Content {

namespace {

using Engine::GameObject;
using Engine::Vector3;

Engine::Transform* Part(Engine::Transform* parent, const char* name, Vector3 at) {
  auto go = GameObject::Create(name);
  go->transform()->SetParent(parent, false);
  go->transform()->SetLocalPosition(at);
  return go->transform();
}

void BuildMonowheel(GameObject& root) {
  root.SetName("Monowheel");
  // As tall as the rider's legs, so it climbs what the hero climbs.
  auto body = root.AddComponent<Engine::CharacterController>();
  body->SetCenter(Vector3(0.0f, 0.9f, 0.0f));
  body->SetHeight(1.8f);
  body->SetRadius(0.4f);
  auto lean = Part(root.transform(), "Lean", Vector3(0.0f));
  auto wheel = Part(lean, "Wheel", Vector3(0.0f, 0.35f, 0.0f));
  auto move = root.AddComponent<Core::TrafficSystem::MonowheelMoveController>();
  move->characterController = body;
  // Full speed in about half a second; rolls on for about a second after release.
  move->startMoveAcceleration = 12.0f;
  move->endMoveAcceleration = 6.0f;
  // Turns slowly at a crawl and quickly at speed.
  move->rotateSpeedMultiplayer = Engine::AnimationCurve::Linear(0.0f, 4.0f, 1.0f, 10.0f);
  move->tiltTarget = lean;
  move->forwardTiltDirection = Vector3(1.0f, 0.0f, 0.0f);
  move->maxForwardTilt = 10.0f;
  move->sideTiltDirection = Vector3(0.0f, 0.0f, 1.0f);
  move->maxSideTilt = 15.0f;
  move->wheel = wheel;
  move->wheelRotateDirection = Vector3(1.0f, 0.0f, 0.0f);
  auto controller = root.AddComponent<Core::TrafficSystem::MonowheelController>();
  controller->moveController = move;
  controller->playerSlot = Part(lean, "Seat", Vector3(0.0f, 0.5f, 0.0f));
  controller->leftFootEffector = Part(wheel, "LeftPedal", Vector3(-0.15f, 0.0f, 0.1f));
  controller->rightFootEffector = Part(wheel, "RightPedal", Vector3(0.15f, 0.0f, -0.1f));
}

}  // namespace

void RegisterMonowheel() { Engine::Template::Register(kMonowheelTemplate, BuildMonowheel); }

void FillMonowheelService(Core::Monowheel::MonowheelService& service) {
  service.unicyclePrefab = Engine::Template::Find(kMonowheelTemplate);
}

void BuildMonowheelTimer(Engine::Transform& panel) {
  auto root = Engine::UI::CreateUIObject("MonowheelTimer", &panel);
  Engine::UI::RectOf(*root)->SetSizeDelta({240.0f, 80.0f});
  auto size = root->AddComponent<Engine::UI::LayoutElement>();
  size->SetPreferredWidth(240.0f);
  size->SetPreferredHeight(80.0f);
  auto display = root->AddComponent<Core::UI::Monowheel::MonowheelTimerUI>();
  display->onScreenUIPart = root->AddComponent<Core::UI::OnScreenUIPart>();
  auto timer = root->AddComponent<Core::Helpers::TimerUI>();
  timer->content = root->AddComponent<Engine::UI::CanvasGroup>();
  timer->timerText = DataText("Time", root->transform());
  timer->timerTextFormat = Core::TimerFormater::ValidateTimerFormat(timer->timerFormat);
  display->timerUI = timer;
}

}  // namespace Content
