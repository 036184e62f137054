#pragma once
// The settings window's vibration switch: a toggle with an on and an off icon. It sets the haptic
// switch at set-up and reports changes; the window saves them.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

namespace UI::Settings {

class VibrationSettingsUI : public Engine::Behaviour {
 public:
  Engine::Event<bool> OnVibrationValueChanged;
  Engine::Ptr<Engine::UI::Toggle> toggle;
  Engine::Ptr<Engine::UI::Image> vibrationIcon;
  std::shared_ptr<const Engine::Rendering::Sprite> vibrationOnSprite;
  std::shared_ptr<const Engine::Rendering::Sprite> vibrationOffSprite;
  // Raised for every panel.
  static inline Engine::Event<bool> OnVibrationToggleValueChanged;

  // The icon keeps its template picture until the first change.
  void Init(bool vibrationEnabled);
  void UpdateToggle(bool value);

 protected:
  void OnDestroy() override;

 private:
  void Toggle_OnValueChanged(bool on);
  Engine::SubscriptionId toggleId_ = 0;
};

}  // namespace UI::Settings
