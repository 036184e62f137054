#include "app/autopilot/WindowTapper.h"

#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/Core/UI/LevelUp/LevelUpModifierUI.h"
#include "game/Core/UI/StuffVisualSelection/StuffVisualSelectionUI.h"
#include "game/Core/UI/StuffVisualSelection/StuffVisualSelectionUIProvider.h"

namespace App {

using Core::UI::Providers::StuffVisualSelectionUIProvider;

std::optional<Engine::Vector2> WindowTapper::TapPoint(const Engine::UI::Button& button) {
  if (!button.isActiveAndEnabled()) return std::nullopt;
  auto* rect = dynamic_cast<Engine::UI::RectTransform*>(button.transform());
  if (!rect) return std::nullopt;
  const auto corners = rect->GetWorldCorners();
  const Engine::Vector3 centre = (corners[0] + corners[2]) * 0.5f;
  Engine::Vector2 point(centre.x, centre.y);
  if (auto canvas = button.GetComponentInParent<Engine::UI::Canvas>();
      canvas && canvas->renderMode() == Engine::UI::RenderMode::WorldSpace) {
    Engine::Ptr<Engine::Camera> camera = canvas->worldCamera();
    if (!camera) camera = Engine::Camera::main();
    if (!camera) return std::nullopt;
    point = Engine::UI::RectTransformUtility::WorldToScreenPoint(camera.get(), centre);
  }
  // Only a tap the event system routes to the button counts; something drawn over it would take it.
  const auto hits = Engine::UI::EventSystem::RaycastAll(point);
  if (hits.empty() || !hits.front().gameObject) return std::nullopt;
  for (Engine::Transform* t = hits.front().gameObject->transform(); t; t = t->parent())
    if (t == button.transform()) return point;
  return std::nullopt;
}

bool WindowTapper::TapButton(Engine::UI::Button* button, const std::string& what,
                             const std::function<void(const std::string&)>& print) {
  if (!button || !button->isActiveAndEnabled()) return false;
  if (const auto point = TapPoint(*button)) {
    Engine::InputInjector(world).Tap(*point);
    if (print) print("taps " + what);
    return true;
  }
  // A window built without graphics (headless content) has nothing a pointer can hit; the same
  // button is pressed as its tap would press it.
  button->Press();
  if (print) print("presses " + what + " (nothing drawn to tap)");
  return true;
}

bool WindowTapper::Frame(double now, const std::function<void(const std::string&)>& print) {
  // The level-up choice: the first card a player can tap.
  if (auto choice = Engine::FindObjectOfType<Core::UI::LevelUpModifierUI>(); choice && choice->IsShowed()) {
    // A person reads the cards before choosing; the window fades in meanwhile.
    if (choiceShownSince < 0.0) choiceShownSince = now;
    if (now < nextTap || now - choiceShownSince < kReadTime) return true;
    nextTap = now + kTapInterval;
    for (const auto& card : choice->Cards()) {
      if (card.isRewarded || !card.button) continue;
      TapButton(card.button.get(), "first level-up card", print);
      break;
    }
    return true;
  }
  choiceShownSince = -1.0;
  if (!StuffVisualSelectionUIProvider::IsShowed()) {
    styleTapped = false;
    return false;
  }
  if (now < nextTap) return true;
  nextTap = now + kTapInterval;
  auto* window = StuffVisualSelectionUIProvider::Instance ? StuffVisualSelectionUIProvider::Instance->spawnedStuffVisualSelectionUI.get()
                                                          : nullptr;
  if (!window) return true;
  if (!styleTapped) {
    Engine::UI::Button* first = window->styleBars.empty() ? nullptr : window->styleBars.front().get();
    styleTapped = TapButton(first, "first style", print);
  } else {
    TapButton(window->applyButton.get(), "apply", print);
  }
  return true;
}

}  // namespace App
