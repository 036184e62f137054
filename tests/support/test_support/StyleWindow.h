#pragma once
// The style window as the game shows it: a UI root, the popup chain listing the style provider,
// and a window template with its bars and apply button, so tests tap what a player taps.
#include <memory>

#include "engine/core/Core.h"
#include "engine/ui/Factory.h"
#include "engine/ui/Selectable.h"
#include "game/Core/UI/StuffVisualSelection/StuffVisualSelectionUI.h"
#include "game/Core/UI/StuffVisualSelection/StuffVisualSelectionUIProvider.h"
#include "game/Core/UI/UIProvider/UIChainProvider.h"
#include "game/Core/UI/_Main/UIRoot.h"

namespace TestSupport {

inline Engine::Template StyleWindowTemplate() {
  return Engine::UI::UITemplate("StuffVisualSelectionUI", [](Engine::GameObject& root) {
    auto window = root.AddComponent<Core::UI::StuffVisualSelectionUI>();
    window->config.disablePlayerInput = true;
    window->config.disableInterstitial = true;
    window->content = Engine::UI::CreateUIObject("Content", root.transform());
    window->barsParent = Engine::UI::CreateUIObject("Bars", window->content->transform())->transform();
    window->styleBarPrefab = Engine::UI::UITemplate("StyleBar", [](Engine::GameObject& bar) {
      bar.AddComponent<Engine::UI::Button>();
    });
    window->applyButton = Engine::UI::CreateUIObject("Apply", window->content->transform())->AddComponent<Engine::UI::Button>();
  });
}

class StyleWindow {
 public:
  using Provider = Core::UI::Providers::StuffVisualSelectionUIProvider;
  explicit StyleWindow(Provider& provider) : provider_(provider) {
    if (!Core::UI::UIRoot::Instance) {
      root_ = Engine::GameObject::CreateWith<Engine::UI::RectTransform>("UIRoot")->AddComponent<Core::UI::UIRoot>();
      root_->ManualAwake();
    }
    provider.stuffVisualSelectionUIPrefab = StyleWindowTemplate();
    provider.ManualAwake();
    chain_.allUIChainProviders_Editor = {Engine::Ptr<Engine::DataAsset>(&provider)};
    chain_.ManualAwake();
  }
  Core::UI::StuffVisualSelectionUI* Window() const { return provider_.spawnedStuffVisualSelectionUI.get(); }
  size_t Bars() const { return Window() ? Window()->styleBars.size() : 0; }
  void PressStyle(size_t index) const { Window()->styleBars.at(index)->Press(); }
  void PressApply() const { Window()->applyButton->Press(); }

 private:
  Provider& provider_;
  Core::UI::Providers::UIChainProvider chain_;
  Engine::Ptr<Core::UI::UIRoot> root_;
};

}  // namespace TestSupport
