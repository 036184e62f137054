#pragma once
// Scales an element with the height of another one, against the height the target had when the
// fitter was set up.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"

namespace Core::UI {

class AlignmentScaleFitter : public Engine::Behaviour {
 public:
  // Flags: 1 rescales shortly after the fitter is enabled, 2 every frame.
  enum UpdateType : uint32_t { None = 0, OnEnableDelayed = 1, EveryFrame = 2 };

  Engine::Ptr<Engine::UI::RectTransform> targetRect;
  uint32_t updateType = OnEnableDelayed;
  float startHeight = 0.0f;
  float startWidth = 0.0f;

  // Authoring: the target's present size becomes the reference.
  void OnValidate();
  void Rescale();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  Engine::Tweening::Tween delayed_;
};

}  // namespace Core::UI
