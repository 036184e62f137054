#include "game/Core/Audio/AudioListenerRotator.h"

#include "engine/camera/Camera.h"

namespace Audio {

void AudioListenerRotator::Start() {
  if (auto camera = Engine::Camera::main()) mainCamera = camera->transform();
}

void AudioListenerRotator::Update() {
  if (!mainCamera) return;
  const Engine::Vector3 own = Engine::EulerAngles(transform()->rotation());
  const float yaw = Engine::EulerAngles(mainCamera->rotation()).y;
  transform()->SetRotation(Engine::Euler(own.x, yaw, own.z));
}

}  // namespace Audio
