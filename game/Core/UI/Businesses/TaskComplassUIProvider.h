#pragma once
// The on-screen task compass: a HUD button that asks the location's progress manager to point at
// the next spend areas that can be paid into. Made when a location shows it, gone when one hides it.
#include <cstdint>

#include "engine/core/Core.h"
#include "engine/core/DataAsset.h"
#include "engine/core/Event.h"
#include "engine/core/Template.h"
#include "game/Infrastructure/EntryPoint/ManualOwners.h"

namespace Core::UI {
class TaskCompassUI;
}

namespace Core::UI::Providers {

class TaskComplassUIProvider : public Engine::DataAsset, public ::Infrastructure::IManualAwakeOwner {
 public:
  static inline TaskComplassUIProvider* Instance = nullptr;
  static inline Engine::Event<> OnTaskCompassPressed;

  int generalOrder = 1;
  Engine::Template taskCompassUIPrefab;
  Engine::Ptr<::Core::UI::TaskCompassUI> spawnedTaskCompassUI;

  ~TaskComplassUIProvider() override;
  void ManualAwake() override { Instance = this; }
  int32_t GeneralOrder() const { return generalOrder; }

  static void TaskCompassUI_Show();
  static void TaskCompassUI_Hide();
  static bool IsShown();

 private:
  void InternalShow();
  void InternalHide();
};

}  // namespace Core::UI::Providers
