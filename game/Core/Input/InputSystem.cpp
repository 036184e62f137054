#include "game/Core/Input/InputSystem.h"

#include "engine/input/Input.h"
#include "game/Infrastructure/CoroutineRunner.h"
#include "game/Infrastructure/Services/AdsProvider.h"

namespace Infrastructure::Services {

using Core::Infrastructure::CoroutineRunner;

InputSystem::~InputSystem() {
  AdsProvider::OnInterstitialStart.Remove(this, &InputSystem::AdsProvider_OnInterstitial);
  AdsProvider::OnInterstitialEnd.Remove(this, &InputSystem::AdsProvider_OnInterstitial);
  if (Instance == this) Instance = nullptr;
}

Engine::Vector2 InputSystem::Axis() const {
  static const std::string horizontal = "Horizontal", vertical = "Vertical";
  return Engine::VirtualInput::GetAxis2D(horizontal, vertical);
}

void InputSystem::InputEnable(bool enable) {
  if (Instance && Instance->inputUIProvider) Instance->inputUIProvider->InputEnable(enable);
}

void InputSystem::OnServiceCreated() {
  Instance = this;
  CoroutineRunner::StartRoutine(PointerRoutine());
  AdsProvider::OnInterstitialStart.Add(this, &InputSystem::AdsProvider_OnInterstitial);
  AdsProvider::OnInterstitialEnd.Add(this, &InputSystem::AdsProvider_OnInterstitial);
}

Engine::Routine InputSystem::PointerRoutine() {
  // The runner outlives nothing but the world; this asset may still go first.
  Engine::Ptr<InputSystem> self(this);
  while (self) {
    if (Engine::Input::PrimaryPointerDown()) self->OnPointerDownEvent.Invoke(Engine::Input::PrimaryPointerPosition());
    co_await Engine::NextFrame{};
  }
}

void InputSystem::AdsProvider_OnInterstitial() {
  if (disableInputRoutine.valid()) CoroutineRunner::StopRoutine(disableInputRoutine);
  disableInputRoutine = CoroutineRunner::StartRoutine(DisableInputRoutine());
}

Engine::Routine InputSystem::DisableInputRoutine() {
  InputEnable(false);
  co_await Engine::NextFrame{};
  InputEnable(false);
  co_await Engine::WaitForSeconds{kAdvertBlockSeconds};
  InputEnable(true);
}

}  // namespace Infrastructure::Services
