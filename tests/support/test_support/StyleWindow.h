/*
 * Builds style windows out of plain UI objects and drives them through their own buttons. The two
 * template functions fill a window with bars from StyleTestBar, inside a callback that receives
 * the template's root object. StyleWindow gives the stuff template to the caller's provider, wakes
 * the provider and then a chain that lists it. Its press methods act on the window the provider
 * has spawned, so a test has to get the window opened before it presses anything.
 */
#pragma once
// The style windows as the game shows them: a UI root, the popup chain listing the style provider,
// and window templates whose bars carry a select and an apply button (and the gems button on a
// rewarded bar), so tests press what a player presses.
#include <memory>

#include "engine/core/Core.h"
#include "engine/ui/Factory.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/Core/UI/BusinessVisualSelection/BusinessVisualSelectionUI.h"
#include "game/Core/UI/StuffVisualSelection/StuffVisualSelectionUI.h"
#include "game/Core/UI/StuffVisualSelection/StuffVisualSelectionUIProvider.h"
#include "game/Core/UI/UIProvider/UIChainProvider.h"
#include "game/Core/UI/_Main/UIRoot.h"

namespace TestSupport {

// Bars of either window: the outline off, the buttons under the bar; the last bar rewarded when asked.
template <class Bar, class RvBar>
Engine::Ptr<Bar> StyleTestBar(Engine::Transform* parent, int index, bool rewarded) {
  auto go = Engine::UI::CreateUIObject(("Bar" + std::to_string(index)).c_str(), parent);
  // Both arms of the conditional need one type, so the rewarded bar's pointer is converted to the
  // base bar's here. RvBar therefore has to convert to Bar.
  Engine::Ptr<Bar> bar = rewarded ? Engine::Ptr<Bar>(go->template AddComponent<RvBar>()) : go->template AddComponent<Bar>();
  bar->selectButton = Engine::UI::CreateUIObject("Select", go->transform())->AddComponent<Engine::UI::Button>();
  bar->applyButton = Engine::UI::CreateUIObject("Apply", go->transform())->AddComponent<Engine::UI::Button>();
  auto outline = Engine::UI::CreateUIObject("Outline", go->transform());
  bar->selectionOutline = outline->AddComponent<Engine::UI::Image>();
  // Only the outline's object is switched off; the bar keeps its reference to the image on it.
  outline->SetActive(false);
  // The bar's real type decides, not the `rewarded` flag, and the cast also gives access to a
  // field that only the rewarded type needs to have.
  if (auto* rv = dynamic_cast<RvBar*>(bar.get()))
    rv->gemsApplyButton = Engine::UI::CreateUIObject("Gems", go->transform())->AddComponent<Engine::UI::Button>();
  return bar;
}

inline Engine::Template StyleWindowTemplate(int bars = 2, bool lastRewarded = false) {
  // The count and the flag are captured by value, so the callback does not depend on this
  // function's arguments still being alive when it runs.
  return Engine::UI::UITemplate("StuffVisualSelectionUI", [bars, lastRewarded](Engine::GameObject& root) {
    auto window = root.AddComponent<Core::UI::StuffVisualSelectionUI>();
    window->config.disablePlayerInput = true;
    window->config.disableInterstitial = true;
    window->content = Engine::UI::CreateUIObject("Content", root.transform());
    // Only the last index can be rewarded: with 2 bars and lastRewarded set, bar 0 is plain and
    // bar 1 is rewarded. With 0 bars the window gets its content object and an empty list.
    for (int i = 0; i < bars; ++i) {
      auto bar = StyleTestBar<Core::UI::StuffVisualBar, Core::UI::RvStuffVisualBar>(window->content->transform(), i,
                                                                                       lastRewarded && i == bars - 1);
      // Set here and not in StyleTestBar, because that function also builds the business window's
      // bars, which are given no such texts.
      bar->moneyText = Engine::UI::CreateUIObject("Money", bar->transform())->AddComponent<Engine::UI::Text>();
      bar->starsText = Engine::UI::CreateUIObject("Stars", bar->transform())->AddComponent<Engine::UI::Text>();
      window->visualBars.push_back(bar);
    }
  });
}

inline Engine::Template BusinessStyleWindowTemplate(int bars = 3, bool lastRewarded = true) {
  using Core::UI::BusinessVisualSelection::BusinessVisualBar;
  using Core::UI::BusinessVisualSelection::RvBusinessVisualBar;
  // With the defaults this gives three bars, of which the one at index 2 is rewarded.
  return Engine::UI::UITemplate("BusinessVisualSelectionUI", [bars, lastRewarded](Engine::GameObject& root) {
    auto window = root.AddComponent<Core::UI::BusinessVisualSelection::BusinessVisualSelectionUI>();
    window->content = Engine::UI::CreateUIObject("Content", root.transform());
    for (int i = 0; i < bars; ++i) {
      auto bar = StyleTestBar<BusinessVisualBar, RvBusinessVisualBar>(window->content->transform(), i, lastRewarded && i == bars - 1);
      // Points at the select button that StyleTestBar has just made, so it has to follow that
      // call.
      bar->targetToShake = bar->selectButton->transform();
      if (auto* rv = dynamic_cast<RvBusinessVisualBar*>(bar.get()))
        rv->line = Engine::UI::CreateUIObject("Line", bar->transform());
      window->visualBars.push_back(bar);
    }
  });
}

// The bar that carries the window's chosen style, or null.
template <class Window>
auto* SelectedBar(const Window& window) {
  // The first match wins and empty bars are passed over. The test is plain equality, so a bar
  // whose currentStyle equals an unset selectedStyle counts as selected too.
  for (const auto& bar : window.visualBars)
    if (bar && bar->currentStyle == window.selectedStyle) return bar.get();
  // The cast gives null the same pointer type as the return in the loop, which the deduced return
  // type requires. The front() inside decltype is never run, so an empty list is fine here.
  return static_cast<decltype(window.visualBars.front().get())>(nullptr);
}

// Holds the provider by reference, so the provider has to outlive this object, while the chain
// lives and dies with it.
class StyleWindow {
 public:
  using Provider = Core::UI::Providers::StuffVisualSelectionUIProvider;
  // `alongside`: another provider the chain lists after the style window's.
  explicit StyleWindow(Provider& provider, Engine::Ptr<Engine::DataAsset> alongside = {}) : provider_(provider) {
    // A UI root that is already there is used as it is; root_ is filled only when this object had
    // to make one.
    if (!Core::UI::UIRoot::Instance) {
      root_ = Engine::GameObject::CreateWith<Engine::UI::RectTransform>("UIRoot")->AddComponent<Core::UI::UIRoot>();
      root_->ManualAwake();
    }
    provider.stuffVisualSelectionUIPrefab = StyleWindowTemplate();
    provider.ManualAwake();
    // The provider has its template and is awake before it is listed, and the list is complete,
    // `alongside` included, before the chain wakes.
    chain_.allUIChainProviders_Editor = {Engine::Ptr<Engine::DataAsset>(&provider)};
    if (alongside) chain_.allUIChainProviders_Editor.push_back(alongside);
    chain_.ManualAwake();
  }
  // Null as long as the provider has no spawned window. Bars() answers 0 then, while the press
  // methods need a window.
  Core::UI::StuffVisualSelectionUI* Window() const { return provider_.spawnedStuffVisualSelectionUI.get(); }
  size_t Bars() const { return Window() ? Window()->visualBars.size() : 0; }
  void PressStyle(size_t index) const { Window()->visualBars.at(index)->selectButton->Press(); }
  // Apply on the bar of the chosen style.
  void PressApply() const {
    // When no bar carries the chosen style nothing is pressed, so a test that expects an apply has
    // to choose a style first.
    if (auto* bar = SelectedBar(*Window())) bar->applyButton->Press();
  }

 private:
  Provider& provider_;
  Core::UI::Providers::UIChainProvider chain_;
  Engine::Ptr<Core::UI::UIRoot> root_;
};

}  // namespace TestSupport
