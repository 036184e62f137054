#pragma once
// The business style window: one bar per offered style and an apply button. Shown, it previews
// the first style, holds the hero and hides the HUD; a tap on another bar previews that one, and
// applying hands the chosen style to the provider after the window hides.
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/core/Template.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/Core/Businesses/StyleType.h"
#include "game/Core/Businesses/VisualStyleData.h"
#include "game/Core/UI/Foundation/IConfigurableUIElement.h"
#include "game/Core/UI/Foundation/UIConfig.h"

namespace Core::UI::BusinessVisualSelection {

class BusinessVisualSelectionUI : public Engine::Behaviour, public Foundation::IConfigurableUIElement {
 public:
  // Reported visible while the window shows.
  static constexpr const char* kRewardedPlacement = "rew_business_visual_selected";

  Foundation::UIConfig config;
  Engine::Ptr<Engine::GameObject> content;
  // Where the bars go, and the bar the window copies for each style.
  Engine::Ptr<Engine::Transform> barsParent;
  Engine::Template styleBarPrefab;
  Engine::Ptr<Engine::UI::Button> applyButton;

  std::vector<Engine::Ptr<Engine::UI::Button>> styleBars;
  std::vector<::StyleType> barStyles;
  ::StyleType selectedStyle = ::StyleType::None;

  Engine::UI::RectTransform* RectTransform() const override;
  const Foundation::UIConfig& Config() const override { return config; }

  void ManualAwake();
  // Forgets the pick and draws one bar per style, in list order.
  void Init(const std::vector<::Core::VisualStyleData>& settings);
  void Show();
  void Hide();
  void Interrupted();
  bool IsShown() const;
  bool IsStyleAlreadySelected(::StyleType style) const { return style == selectedStyle; }

 private:
  void Select(::StyleType style);
  void Apply();
  void Close();
  bool awake_ = false;
};

}  // namespace Core::UI::BusinessVisualSelection
