#pragma once
// The small popup a catalog tap shows while offline: it slides up by `moveOffset`, stays, and
// fades out on real time; a new show restarts it from its start position.
#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Kestrow::OrvantaExternals::AppCatalog {

class NoInternetConnectionWarning : public Engine::Component {
 public:
  float moveDuration = 0.3f;
  float fadeDuration = 0.3f;
  float stayDuration = 1.5f;
  Engine::Vector3 moveOffset{0.0f, 150.0f, 0.0f};

  void Show();

  void Awake() override;

 private:
  Engine::Routine Sequence();

  Engine::Ptr<Engine::UI::RectTransform> rect_;
  Engine::Ptr<Engine::UI::CanvasGroup> group_;
  Engine::Vector2 startPos;
  Engine::Vector2 endPos;
  Engine::RoutineHandle sequence_;
};

}  // namespace Kestrow::OrvantaExternals::AppCatalog
