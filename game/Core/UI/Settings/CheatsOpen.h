#pragma once
// The settings window's hidden opener of the developer console: taps on the version label and
// operations of the three toggles append their keys, and the exact code switches the console's
// trigger on. A wrong key is kept until the window closes (the component is disabled).
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Selectable.h"

// The unlock code is a setting of the build (-DCHEATS_OPEN_PASSWORD="..."); the placeholder serves
// development builds and tests. It is never authored in content nor written to the log.
#ifndef CHEATS_OPEN_PASSWORD
#define CHEATS_OPEN_PASSWORD "[version][version][sound][sound][music][music][version]"
#endif

namespace Core::UI {

class CheatsOpen : public Engine::Behaviour {
 public:
  // An empty code matches nothing.
  std::string password = CHEATS_OPEN_PASSWORD;
  Engine::Ptr<Engine::UI::Button> versionButton;
  std::string versionButtonKey = "[version]";
  Engine::Ptr<Engine::UI::Toggle> firstToggle;
  std::string firstToggleKey = "[music]";
  Engine::Ptr<Engine::UI::Toggle> secondToggle;
  std::string secondToggleKey = "[sound]";
  Engine::Ptr<Engine::UI::Toggle> thirdToggle;
  std::string thirdToggleKey = "[vibration]";

  const std::string& currentPassword() const { return currentPassword_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Append(const std::string& key);
  void Unbind();

  std::string currentPassword_;
  Engine::SubscriptionId versionId_ = 0, firstId_ = 0, secondId_ = 0, thirdId_ = 0;
};

}  // namespace Core::UI
