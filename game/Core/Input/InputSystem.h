#pragma once
// Player input for the whole game: the joystick axes, an event for every new press of the primary
// pointer, and the switch that turns player input on and off.
#include "engine/core/DataAsset.h"
#include "engine/core/Event.h"
#include "engine/math/Vector.h"
#include "engine/routines/Routine.h"
#include "game/Core/UI/UIProvider/InputUIProvider.h"
#include "game/Infrastructure/Services/IService.h"

namespace Infrastructure::Services {

class InputSystem : public Engine::DataAsset, public IService {
 public:
  static constexpr float kAdvertBlockSeconds = 0.1f;

  // The registered service; the static InputEnable works on it.
  static inline InputSystem* Instance = nullptr;

  Engine::Ptr<Core::UI::Providers::InputUIProvider> inputUIProvider;
  // Screen position of the press, in pixels.
  Engine::Event<Engine::Vector2> OnPointerDownEvent;
  Engine::RoutineHandle disableInputRoutine;

  ~InputSystem() override;

  // (joystick "Horizontal", joystick "Vertical").
  Engine::Vector2 Axis() const;
  // Shows the joystick and lets it track input, or hides it; the last call wins.
  static void InputEnable(bool enable);

  void OnServiceCreated() override;

 private:
  Engine::Routine PointerRoutine();
  Engine::Routine DisableInputRoutine();
  // Blocks input for a frame and 0.1 s when an interstitial starts and again when it ends.
  void AdsProvider_OnInterstitial();
};

}  // namespace Infrastructure::Services
