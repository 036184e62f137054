#pragma once
// The permanent hire's purchase button: it drops in, a magnet swings out, shakes and pulls money
// particles, and the background shines.
#include "engine/math/Quaternion.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Effects.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/Core/UI/RvBoosts/ManagerUI/ManagerGetButtonBase.h"

namespace Core::UI::Managers {

class ManagerIAPGetButton : public ManagerGetButtonBase {
 public:
  // How far above its entry point the button waits, collapsed.
  static constexpr float kDropHeight = 100.0f;
  static constexpr int kMagnetShakes = 6;

  Engine::Ptr<Engine::UI::Button> getButton;
  Engine::Ptr<Engine::UI::UIShiny> shinyBG;
  Engine::Ptr<Engine::UI::RectTransform> magnetRectTransform;
  Engine::Ptr<Engine::UI::RectTransform> magnetActionPos;
  Engine::Ptr<Engine::ParticleSystem> attractionMoneyParticle;
  Engine::Ptr<Engine::UI::RectTransform> centerPosition;
  Engine::Ptr<Engine::UI::RectTransform> myPosition;

  void Init() override;
  Engine::RoutineHandle Show() override;
  Engine::Routine Hide() override;

 private:
  Engine::Routine ShowRoutine();
  void Collapse();

  Engine::Ptr<Engine::UI::RectTransform> rect_;
  Engine::RoutineHandle showRoutine_;
  Engine::Vector2 magnetRestPosition_{0.0f};
  Engine::Quaternion magnetRestRotation_ = Engine::Quat::identity;
  Engine::SubscriptionId click_ = 0;
};

}  // namespace Core::UI::Managers
