#pragma once
// Scrolls a raw image's texture while enabled by moving its UV rectangle every frame; the offsets
// are never wrapped.
#include "engine/core/Component.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Graphic.h"

class RawImageScroller : public Engine::Behaviour {
 public:
  // UV units per second, 0 to 10.
  float _scrollSpeed = 0.1f;
  // x moves against this direction, y with it.
  float _xDirection = 1.0f;
  float _yDirection = 1.0f;

  Engine::Ptr<Engine::UI::RawImage> _image;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override { StopCoroutine(routine_); }

 private:
  Engine::Routine Scroll();
  Engine::RoutineHandle routine_;
};
