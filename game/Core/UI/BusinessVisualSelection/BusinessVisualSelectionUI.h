#pragma once
// The business style window: up to three bars, each with a style's picture, a select button that
// previews the style in the world and an apply button that takes it (a rewarded bar after a video
// or for gems). Shown, it highlights the first bar without choosing it, holds the hero and hides
// the HUD; applying hides the window and hands the style to the provider.
#include <vector>

#include "engine/core/Core.h"
#include "engine/ui/RectTransform.h"
#include "game/Core/Businesses/StyleType.h"
#include "game/Core/Businesses/VisualStyleData.h"
#include "game/Core/UI/BusinessVisualSelection/BusinessVisualBar.h"
#include "game/Core/UI/Foundation/IConfigurableUIElement.h"
#include "game/Core/UI/Foundation/UIConfig.h"

namespace Core::UI::BusinessVisualSelection {

class BusinessVisualSelectionUI : public Engine::Behaviour, public Foundation::IConfigurableUIElement {
 public:
  // The rewarded placement, also the source of a gem payment.
  static constexpr const char* kRewardedPlacement = "rew_business_visual_selected";

  Engine::Ptr<Engine::GameObject> content;
  // In style order.
  std::vector<Engine::Ptr<BusinessVisualBar>> visualBars;
  Foundation::UIConfig config;
  ::StyleType selectedStyle = ::StyleType::None;

  Engine::UI::RectTransform* RectTransform() const override;
  const Foundation::UIConfig& Config() const override { return config; }

  void ManualAwake();
  // Forgets the pick and redraws bar i from entry i.
  void Init(const std::vector<::Core::VisualStyleData>& settings);
  void Show();
  void Hide();
  void Interrupted();
  bool IsShown() const;
  bool IsStyleAlreadySelected(::StyleType style) const { return style == selectedStyle; }

 private:
  void OnSelect(BusinessVisualBar* bar, ::StyleType style);
  void OnRewardedApply(BusinessVisualBar* bar, ::StyleType style);
  void OnGemsApply(::StyleType style);
  void Apply(::StyleType style);
  void UnselectAll();
  void Close();
  bool awake_ = false;
};

}  // namespace Core::UI::BusinessVisualSelection
