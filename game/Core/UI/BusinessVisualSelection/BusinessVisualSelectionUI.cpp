#include "game/Core/UI/BusinessVisualSelection/BusinessVisualSelectionUI.h"

#include "engine/core/GameObject.h"
#include "game/Core/Input/InputSystem.h"
#include "game/Core/UI/BusinessVisualSelection/BusinessVisualSelectionUIProvider.h"
#include "game/Core/UI/UIProvider/OnScreenUIProvider.h"
#include "sdk/Orvanta.h"

namespace Core::UI::BusinessVisualSelection {

using Providers::BusinessVisualSelectionUIProvider;

Engine::UI::RectTransform* BusinessVisualSelectionUI::RectTransform() const {
  return dynamic_cast<Engine::UI::RectTransform*>(transform());
}

void BusinessVisualSelectionUI::ManualAwake() {
  if (awake_) return;
  awake_ = true;
  if (applyButton) applyButton->onClick.AddListener([this] { Apply(); }, this);
  if (content) content->SetActive(false);
}

void BusinessVisualSelectionUI::Init(const std::vector<::Core::VisualStyleData>& settings) {
  selectedStyle = ::StyleType::None;
  for (auto& bar : styleBars)
    if (bar) Engine::Object::Destroy(bar->gameObject());
  styleBars.clear();
  barStyles.clear();
  Engine::Transform* parent = barsParent ? barsParent.get() : transform();
  for (const auto& entry : settings) {
    auto bar = styleBarPrefab ? Engine::Instantiate(styleBarPrefab, parent) : Engine::Ptr<Engine::GameObject>();
    auto button = bar ? bar->GetComponentInChildren<Engine::UI::Button>(true) : Engine::Ptr<Engine::UI::Button>();
    if (!button) continue;
    const ::StyleType style = entry.style;
    button->onClick.AddListener([this, style] { Select(style); }, this);
    styleBars.push_back(button);
    barStyles.push_back(style);
  }
}

void BusinessVisualSelectionUI::Show() {
  if (content) content->SetActive(true);
  if (!barStyles.empty()) Select(barStyles.front());
  Orvanta::RewardedButtonActive(kRewardedPlacement);
  ::Infrastructure::Services::InputSystem::InputEnable(false);
  Providers::OnScreenUIProvider::Hide();
}

void BusinessVisualSelectionUI::Hide() { Close(); }

void BusinessVisualSelectionUI::Interrupted() { Close(); }

void BusinessVisualSelectionUI::Close() {
  if (content) content->SetActive(false);
  ::Infrastructure::Services::InputSystem::InputEnable(true);
  Providers::OnScreenUIProvider::Show();
}

bool BusinessVisualSelectionUI::IsShown() const { return content && content->activeSelf(); }

void BusinessVisualSelectionUI::Select(::StyleType style) {
  if (IsStyleAlreadySelected(style)) return;
  selectedStyle = style;
  BusinessVisualSelectionUIProvider::InvokeOnBusinessVisualSelectionUpdate(style);
}

void BusinessVisualSelectionUI::Apply() {
  if (selectedStyle == ::StyleType::None) return;
  const ::StyleType chosen = selectedStyle;
  // Every bar reads unselected again for the next time the window is used.
  selectedStyle = ::StyleType::None;
  BusinessVisualSelectionUIProvider::Hide();
  BusinessVisualSelectionUIProvider::InvokeOnBusinessVisualSelectionComplete(chosen);
}

}  // namespace Core::UI::BusinessVisualSelection
