#pragma once
// Makes the leave-vehicle button a rider taps to get off: made once by Show, removed by Hide, kept
// over a world point by UpdatePosition. It is no popup and blocks nothing.
#include "engine/core/DataAsset.h"
#include "engine/core/Event.h"
#include "engine/core/Template.h"
#include "engine/math/Vector.h"
#include "game/Infrastructure/EntryPoint/ManualOwners.h"

namespace Core::UI {
class DropVehicleUI;
}

namespace Core::UI::Providers {

class DropVehicleUIProvider : public Engine::DataAsset, public ::Infrastructure::IManualAwakeOwner {
 public:
  static inline DropVehicleUIProvider* Instance = nullptr;
  // The button was pressed.
  static inline Engine::Event<> OnDropButtonClick;

  Engine::Template dropVehicleUIPrefab;
  int generalOrder = 0;
  Engine::Ptr<::Core::UI::DropVehicleUI> spawnedDropVehicleUI;

  ~DropVehicleUIProvider() override;
  void ManualAwake() override { Instance = this; }

  // Makes the button when there is none and shows it.
  static void Show();
  // Hides the button and removes it at once, without waiting for its fade; nothing when there is none.
  static void Hide();
  static void HideImmediately();
  // The button's press.
  static void DropButtonClick() { OnDropButtonClick.Invoke(); }
  static void UpdatePosition(const Engine::Vector3& worldPosition);
  static bool IsShown() { return Instance && Instance->spawnedDropVehicleUI; }

 private:
  static void Despawn(bool immediately);
};

}  // namespace Core::UI::Providers
