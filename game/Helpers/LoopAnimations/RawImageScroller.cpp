#include "game/Helpers/LoopAnimations/RawImageScroller.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

void RawImageScroller::Awake() { _image = GetComponent<Engine::UI::RawImage>(); }

void RawImageScroller::OnEnable() {
  StopCoroutine(routine_);
  routine_ = StartCoroutine(Scroll());
}

Engine::Routine RawImageScroller::Scroll() {
  while (_image) {
    Engine::Rect uv = _image->uvRect();
    const float step = _scrollSpeed * Engine::Time::deltaTime();
    uv.x -= step * _xDirection;
    uv.y += step * _yDirection;
    _image->SetUvRect(uv);
    co_await Engine::NextFrame{};
  }
}
