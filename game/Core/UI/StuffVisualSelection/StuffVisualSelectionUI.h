#pragma once
// The equipment style window: one bar per style the upgrade offers and an apply button. A pick
// only previews; applying hides the window, hands the style to the provider and counts the choice
// in the save.
#include <vector>

#include "engine/core/Core.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/Core/Businesses/StuffSettings.h"
#include "game/Core/Businesses/StyleType.h"
#include "game/Core/UI/Foundation/IConfigurableUIElement.h"
#include "game/Core/UI/Foundation/UIConfig.h"

namespace Core::UI {

class StuffVisualSelectionUI : public Engine::Behaviour, public Foundation::IConfigurableUIElement {
 public:
  Foundation::UIConfig config;
  Engine::Ptr<Engine::GameObject> content;
  // Where the style bars go, and the bar the window copies for each style.
  Engine::Ptr<Engine::Transform> barsParent;
  Engine::Template styleBarPrefab;
  Engine::Ptr<Engine::UI::Button> applyButton;

  std::vector<Engine::Ptr<Engine::UI::Button>> styleBars;
  std::vector<::StyleType> barStyles;
  ::StyleType selectedStyle = ::StyleType::None;

  Engine::UI::RectTransform* RectTransform() const override;
  const Foundation::UIConfig& Config() const override { return config; }

  // Resets the pick, draws one bar per offered style and shows the window.
  void StuffUpgradeStart(const std::vector<::Core::StuffSettings>& settings, int level);
  // Pushed aside by a more urgent window: hidden until its turn comes again.
  void Interrupted();
  bool IsShown() const;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void Select(::StyleType style);
  void Apply();
  void Hide();
  bool configAdded_ = false;
};

}  // namespace Core::UI
