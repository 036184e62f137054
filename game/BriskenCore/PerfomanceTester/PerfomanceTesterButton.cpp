#include "game/BriskenCore/PerfomanceTester/PerfomanceTesterButton.h"

#include "engine/ui/Graphic.h"

namespace Kestrow::DeveloperUtilities {

void PerfomanceTesterButton::Init(const std::string& label, std::function<bool()> isOn, std::function<void(bool)> action) {
  if (!text) text = GetComponentInChildren<Engine::UI::Text>(true);
  if (!button) button = GetComponentInChildren<Engine::UI::Button>(true);
  if (text) text->SetText(label);
  predicate = std::move(isOn);
  execute = std::move(action);
  if (button && !clickId_) clickId_ = button->onClick.AddListener([this] { Button_OnClick(); }, this);
  Colour(predicate && predicate());
}

void PerfomanceTesterButton::Button_OnClick() {
  const bool on = !(predicate && predicate());
  if (execute) execute(on);
  Colour(on);
}

void PerfomanceTesterButton::Colour(bool on) {
  if (!button) return;
  Engine::Ptr<Engine::UI::Graphic> graphic = button->targetGraphic();
  if (!graphic) graphic = button->GetComponent<Engine::UI::Graphic>();
  if (graphic)
    graphic->SetColor(on ? Engine::Color(0.0f, 1.0f, 0.0f, 1.0f) : Engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
}

void PerfomanceTesterButton::OnDestroy() {
  if (button && clickId_) button->onClick.RemoveListener(clickId_);
  clickId_ = 0;
}

}  // namespace Kestrow::DeveloperUtilities
