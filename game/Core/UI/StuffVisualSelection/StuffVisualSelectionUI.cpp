#include "game/Core/UI/StuffVisualSelection/StuffVisualSelectionUI.h"

#include <string>

#include "engine/core/Template.h"
#include "game/Core/UI/StuffVisualSelection/StuffVisualSelectionUIProvider.h"
#include "game/Core/UI/_Main/UIRoot.h"
#include "game/Infrastructure/Services/SLS/GlobalData.h"
#include "game/Infrastructure/Services/Service.h"

namespace Core::UI {

Engine::UI::RectTransform* StuffVisualSelectionUI::RectTransform() const {
  return dynamic_cast<Engine::UI::RectTransform*>(transform());
}

void StuffVisualSelectionUI::Awake() {
  if (applyButton) applyButton->onClick.AddListener([this] { Apply(); }, this);
  if (content) content->SetActive(false);
}

void StuffVisualSelectionUI::OnDestroy() {
  // A window destroyed while shown releases what it blocked.
  if (configAdded_) UIRoot::RemoveConfiguration(this);
  configAdded_ = false;
}

void StuffVisualSelectionUI::StuffUpgradeStart(const std::vector<::Core::StuffSettings>& settings, int /*level*/) {
  selectedStyle = ::StyleType::None;
  for (auto& bar : styleBars)
    if (bar) Engine::Object::Destroy(bar->gameObject());
  styleBars.clear();
  barStyles.clear();
  for (const auto& entry : settings) {
    const ::StyleType style = entry.style;
    auto bar = styleBarPrefab ? Engine::Instantiate(styleBarPrefab, barsParent ? barsParent.get() : transform())
                              : Engine::Ptr<Engine::GameObject>();
    auto button = bar ? bar->GetComponentInChildren<Engine::UI::Button>(true) : Engine::Ptr<Engine::UI::Button>();
    if (!button) continue;
    bar->SetName("Style " + std::to_string(static_cast<int>(style)));
    button->onClick.AddListener([this, style] { Select(style); }, this);
    styleBars.push_back(button);
    barStyles.push_back(style);
  }
  if (content) content->SetActive(true);
  if (!configAdded_) {
    UIRoot::AddConfiguration(this);
    configAdded_ = true;
  }
}

void StuffVisualSelectionUI::Interrupted() { Hide(); }

bool StuffVisualSelectionUI::IsShown() const { return content ? content->activeSelf() : configAdded_; }

void StuffVisualSelectionUI::Select(::StyleType style) {
  selectedStyle = style;
  Providers::StuffVisualSelectionUIProvider::StuffVisualSelected(style);
}

void StuffVisualSelectionUI::Apply() {
  // Nothing to apply before a style is picked.
  if (selectedStyle == ::StyleType::None) return;
  Hide();
  Providers::StuffVisualSelectionUIProvider::StuffVisualApplied(selectedStyle);
  // The first style hint is shown only until the player has applied a style once.
  using ::Infrastructure::Services::GlobalData;
  using ::Infrastructure::Services::Service;
  if (Service::Has<GlobalData>()) {
    auto& count = Service::Get<GlobalData>()->saveData->upgradeVisualSelectedCount;
    count.SetValue(count.value() + 1);
  }
}

void StuffVisualSelectionUI::Hide() {
  if (content) content->SetActive(false);
  if (configAdded_) {
    UIRoot::RemoveConfiguration(this);
    configAdded_ = false;
  }
}

}  // namespace Core::UI
