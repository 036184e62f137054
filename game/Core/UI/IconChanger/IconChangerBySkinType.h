#pragma once
// An image that shows the icon of the player character's current look: the skin preset of the
// equipped skin for the chosen person. In manual mode it changes only when UpdateIcon is called.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/Graphic.h"

class AllSkinsData;
namespace Infrastructure::Services {
class GlobalData;
}

class IconChangerBySkinType : public Engine::Behaviour {
 public:
  Engine::Ptr<Engine::UI::Image> targetIcon;
  bool isManualUpdate = false;

  Engine::Ptr<::Infrastructure::Services::GlobalData> globalData;
  Engine::Ptr<AllSkinsData> allSkinsData;

  // Without a matching preset the current sprite stays.
  void UpdateIcon();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Engine::SubscriptionId skin_ = 0;
  Engine::SubscriptionId person_ = 0;
};
