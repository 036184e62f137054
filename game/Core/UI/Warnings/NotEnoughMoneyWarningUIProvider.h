#pragma once
// The "not enough money" warning over the character standing in a spend area, shown over whatever
// is open (not queued in the popup chain) while the remote switch allows it. Main money coming in
// takes it down early.
#include "engine/core/Core.h"
#include "engine/core/DataAsset.h"
#include "engine/core/Event.h"
#include "engine/core/Template.h"
#include "game/Infrastructure/EntryPoint/ManualOwners.h"

class NotEnoughMoneyWarning;

namespace Core::UI::Providers {

class NotEnoughMoneyWarningUIProvider : public Engine::DataAsset,
                                        public ::Infrastructure::IManualAwakeOwner,
                                        public ::Infrastructure::IManualStartOwner {
 public:
  static inline NotEnoughMoneyWarningUIProvider* Instance = nullptr;
  // After a show that passed the switch (also one the displayed widget ignored), and after the
  // widget has gone.
  static inline Engine::Event<> OnWarningShow;
  static inline Engine::Event<> OnWarningHide;

  int generalOrder = 10;
  Engine::Template prefabUI;
  Engine::Ptr<::NotEnoughMoneyWarning> spawnedUI;

  ~NotEnoughMoneyWarningUIProvider() override;
  void ManualAwake() override { Instance = this; }
  // Listens for main money for the rest of the run.
  void ManualStart() override;

  // Does nothing while the remote switch is off or before the provider is awake.
  static void Show(Engine::Transform* followTarget);
  static void Hide();
  static bool IsShowed();

 private:
  bool isSubscribed = false;
};

}  // namespace Core::UI::Providers
