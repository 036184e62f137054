#pragma once
// The HUD root: one window holding a layout group per screen panel, each stacking the HUD elements
// placed in it. The whole HUD fades out and in.
#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/Core/UI/Foundation/IConfigurableUIElement.h"
#include "game/Core/UI/UIProvider/IOnScreenUIElement.h"

namespace Core::UI {

class OnScreenUI : public Engine::Behaviour, public Foundation::IConfigurableUIElement {
 public:
  using PanelType = Providers::OnScreenUIProvider::OnScreenUIPanelType;
  static constexpr float kFadeTime = 0.3f;

  struct OnScreenUIPanelData {
    PanelType panelType = PanelType::Up_Left;
    Engine::Ptr<Engine::UI::RectTransform> panel;
    // The layout group the panel's elements go into.
    Engine::Ptr<Engine::UI::RectTransform> partParent;
  };

  Engine::Ptr<Engine::UI::CanvasGroup> content;
  std::vector<OnScreenUIPanelData> panelSettings;
  Foundation::UIConfig config;
  std::map<PanelType, OnScreenUIPanelData> panelSettingsMap;

  Engine::UI::RectTransform* RectTransform() const override;
  const Foundation::UIConfig& Config() const override { return config; }

  void Init();
  void RegisterUI(Providers::IOnScreenUIElement* element);
  void UnregisterUI(Providers::IOnScreenUIElement* /*element*/) {}
  void Show();
  // Releases the HUD's configuration at once, before the fade ends.
  void Hide();
};

}  // namespace Core::UI
