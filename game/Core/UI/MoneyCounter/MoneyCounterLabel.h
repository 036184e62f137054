#pragma once
// What the two screen money labels share: the body that scales in and out over the player, the
// follow routine that keeps it there, and the fly-in of a small text into the amount.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/routines/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "game/Core/Interactions/DoScalePreset.h"
#include "game/Core/UI/Foundation/IConfigurableUIElement.h"
#include "game/Core/UI/Foundation/UIConfig.h"
#include "game/Infrastructure/EntryPoint/ManualOwners.h"

namespace Core::UI {

class MoneyCounterLabel : public Engine::Behaviour,
                          public ::Infrastructure::IManualAwakeOwner,
                          public Foundation::IConfigurableUIElement {
 public:
  // The fly-in waits this long after the scale-in.
  static constexpr float kFlyInDelay = 0.3f;
  static constexpr float kPunchTime = 0.5f;

  // The label body that is scaled and moved.
  Engine::Ptr<Engine::Transform> content;
  float animateMultiplierTime = 0.5f;
  Engine::Color counterMultipliedColor{0.0f, 1.0f, 0.0f, 1.0f};
  Engine::Vector3 startScale{0.0f, 0.5f, 0.5f};
  DoScalePreset<Engine::Tweening::Ease> showScalePreset{Engine::Vector3(1.0f), false, 0.25f,
                                                        Engine::Tweening::Ease::OutBack};
  DoScalePreset<Engine::Tweening::Ease> hideScalePreset{Engine::Vector3(0.0f), false, 0.25f,
                                                        Engine::Tweening::Ease::InBack};
  // World offset from the player's position at which the label stands.
  Engine::Vector3 offset{0.0f, 2.5f, 0.0f};
  Foundation::UIConfig config;
  Engine::RoutineHandle updatePositionRoutine;
  Engine::Tweening::Tween scaleTween;

  Engine::UI::RectTransform* RectTransform() const override;
  const Foundation::UIConfig& Config() const override { return config; }

 protected:
  void OnDestroy() override;
  // Restarts the routine that keeps the body over the player at the end of every frame.
  void RestartFollowing();
  void StopFollowing();
  // From the start scale to the show preset; the tween is the caller's, not stored.
  Engine::Tweening::Tween ScaleIn();
  // Shrinks `flying` into `amount` while moving it there; then the amount punches, turns to the
  // multiplied colour and reads `finalText`, `flying` goes back to `home` and `callback` runs.
  void FlyInto(Engine::UI::Text& flying, Engine::UI::Text& amount, const Engine::Vector3& home, std::string finalText,
               std::function<void()> callback);
  // To the hide preset (stored); at its end the follow routine stops and the body switches off,
  // then `onHidden` runs.
  void ScaleOut(std::function<void()> onHidden);

 private:
  static Engine::Routine Follow(Engine::Ptr<MoneyCounterLabel> self);
  void PlaceOverPlayer();
};

}  // namespace Core::UI
