#include "game/Core/UI/StuffVisualSelection/StuffVisualSelectionUIProvider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/DOTween.h"
#include "game/Infrastructure/Services/SLS/GlobalData.h"
#include "game/Infrastructure/Services/SLS/UserExperienceData.h"

namespace Core::UI::Providers {



StuffVisualSelectionUIProvider::~StuffVisualSelectionUIProvider() {
  autoApply.Kill(false);
  if (Instance == this) Instance = nullptr;
}

void StuffVisualSelectionUIProvider::StuffUpgradeStart(const std::vector<::Core::StuffSettings>& settings, int /*level*/) {
  if (::Infrastructure::Services::GlobalData::autoStyleSelect) {
    Engine::Tweening::DOVirtual::DelayedCall(0.1f, [] { StuffVisualApplied(StyleType::Style_1); });
    return;
  }
  if (!Instance) {
    Engine::Log::Warning("StuffVisualSelectionUIProvider is not awake; the style-selection window is not shown.");
    return;
  }
  Instance->Open(settings);
  OnStuffUpgradeStart.Invoke();
}

void StuffVisualSelectionUIProvider::Open(const std::vector<::Core::StuffSettings>& settings) {
  if (!spawnedWindow) spawnedWindow = Engine::GameObject::Create("StuffVisualSelectionUI");
  for (auto& b : styleButtons)
    if (b) Engine::Object::Destroy(b->gameObject());
  styleButtons.clear();
  buttonStyles.clear();
  const int preselected = ::Infrastructure::Services::UserExperienceData::defaultSelectedVisualStyle();
  selectedStyle = settings.empty() ? StyleType::Style_1 : settings.front().style;
  for (const auto& entry : settings) {
    auto go = Engine::GameObject::Create("Style " + std::to_string(static_cast<int>(entry.style)));
    go->transform()->SetParent(spawnedWindow->transform(), false);
    auto button = go->AddComponent<Engine::UI::Button>();
    const StyleType style = entry.style;
    button->onClick.AddListener([this, style] {
      selectedStyle = style;
      OnStuffUpgradeSelected.Invoke(style);
    }, this);
    styleButtons.push_back(button);
    buttonStyles.push_back(style);
    if (static_cast<int>(style) == preselected) selectedStyle = style;
  }
  if (!applyButton) {
    auto go = Engine::GameObject::Create("Apply");
    go->transform()->SetParent(spawnedWindow->transform(), false);
    applyButton = go->AddComponent<Engine::UI::Button>();
    applyButton->onClick.AddListener([this] { StuffVisualApplied(selectedStyle); }, this);
  }
  spawnedWindow->SetActive(true);
}

void StuffVisualSelectionUIProvider::StuffVisualApplied(StyleType style) {
  if (Instance) Instance->Close();
  OnStuffUpgradeApplied.Invoke(style);
}

void StuffVisualSelectionUIProvider::Close() {
  if (spawnedWindow) spawnedWindow->SetActive(false);
}

bool StuffVisualSelectionUIProvider::IsShowed() {
  return Instance && Instance->spawnedWindow && Instance->spawnedWindow->activeSelf();
}

}  // namespace Core::UI::Providers
