#pragma once
// The equipment style window: one bar per style the upgrade offers. Opening previews the remote
// default style; a select button previews its style, an apply button takes it (a rewarded bar
// after a video or for gems), which closes the window, hands the style to the provider and counts
// the choice in the save.
#include <vector>

#include "engine/core/Core.h"
#include "engine/ui/RectTransform.h"
#include "game/Core/Businesses/StuffSettings.h"
#include "game/Core/Businesses/StyleType.h"
#include "game/Core/UI/Foundation/IConfigurableUIElement.h"
#include "game/Core/UI/Foundation/UIConfig.h"
#include "game/Core/UI/StuffVisualSelection/StuffVisualBar.h"

namespace Core::UI {

class StuffVisualSelectionUI : public Engine::Behaviour, public Foundation::IConfigurableUIElement {
 public:
  // The rewarded placement, also the source of a gem payment.
  static constexpr const char* kPlacement = "rew_stuff_selected";

  Engine::Ptr<Engine::GameObject> content;
  // In style order: bar i carries style i + 1.
  std::vector<Engine::Ptr<StuffVisualBar>> visualBars;
  Foundation::UIConfig config;
  ::StyleType selectedStyle = ::StyleType::None;

  Engine::UI::RectTransform* RectTransform() const override;
  const Foundation::UIConfig& Config() const override { return config; }

  // Resets the pick, fills the bars, selects the default style and shows the window.
  void StuffUpgradeStart(const std::vector<::Core::StuffSettings>& settings, int level);
  void Show();
  void Hide();
  // Pushed aside by a more urgent window: hidden until its turn comes again.
  void Interrupted();
  bool IsShown() const;
  bool IsStyleAlreadySelected(::StyleType style) const { return style == selectedStyle; }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void Subscribe();
  void OnSelect(StuffVisualBar* bar, ::StyleType style);
  void OnRewardedApply(StuffVisualBar* bar, ::StyleType style);
  void OnGemsApply(::StyleType style);
  void Apply(::StyleType style);
  void UnselectAll();
  bool configAdded_ = false;
  bool subscribed_ = false;
};

}  // namespace Core::UI
