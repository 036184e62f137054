#include "game/Core/Input/ClickRenderer.h"

#include "engine/input/Input.h"

namespace Core::Helpers {

void ClickRenderer::Update() {
  if (!markerTemplate) return;
  // A finger marks every frame it is down; without touches, a mouse press marks once.
  if (Engine::Input::touchCount() > 0) {
    for (const Engine::Touch& t : Engine::Input::touches()) Spawn(t.position);
  } else if (Engine::Input::GetMouseButtonDown(0)) {
    Spawn(Engine::Input::mousePosition());
  }
}

void ClickRenderer::Spawn(Engine::Vector2 screenPosition) {
  auto marker = Engine::Instantiate(markerTemplate, transform());
  if (!marker) return;
  marker->transform()->SetPosition(Engine::Vector3(screenPosition, 0.0f));
  Engine::Object::Destroy(marker.get(), displayTime);
}

}  // namespace Core::Helpers
