/*
 * Builds the business income screens from code instead of game assets. Each Build function
 * receives the empty root of a template, adds the component under test and points its fields at
 * children made on the spot. IncomeWindows then hands these templates to the provider, wakes it
 * and answers its popup chain, so that a window requested by a test opens within the same call.
 * The row template is nested in the window template and is reached through the window's
 * viewPrefab.
 */
#pragma once
// The business income provider with small templates of its button, window, rows and manager offer,
// and a popup chain that gives every queued window its turn at once.
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Factory.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/Core/UI/BusinessIncome/BusinessIncomeAutoCollectToggle.h"
#include "game/Core/UI/BusinessIncome/BusinessIncomeButton.h"
#include "game/Core/UI/BusinessIncome/BusinessIncomeCollectButton.h"
#include "game/Core/UI/BusinessIncome/BusinessIncomeManagerUI.h"
#include "game/Core/UI/BusinessIncome/BusinessIncomeProgressBar.h"
#include "game/Core/UI/BusinessIncome/BusinessIncomeUI.h"
#include "game/Core/UI/BusinessIncome/BusinessIncomeUIProvider.h"
#include "game/Core/UI/BusinessIncome/BusinessIncomeUpgradeButton.h"
#include "game/Core/UI/BusinessIncome/BusinessIncomeView.h"
#include "game/Core/UI/Foundation/CustomSlider.h"

namespace IncomeTests {

namespace BI = Core::UI::BusinessIncome;

inline Engine::Ptr<Engine::UI::Text> Label(const char* name, Engine::GameObject& parent) {
  return Engine::UI::CreateUIObject(name, parent.transform())->AddComponent<Engine::UI::Text>();
}

// The caller gets the Button and not its object, so a further component for the same object is
// added through gameObject().
inline Engine::Ptr<Engine::UI::Button> PlainButton(const char* name, Engine::GameObject& parent) {
  auto go = Engine::UI::CreateUIObject(name, parent.transform());
  go->AddComponent<Engine::UI::Image>();
  return go->AddComponent<Engine::UI::Button>();
}

inline void BuildRow(Engine::GameObject& root) {
  auto view = root.AddComponent<BI::BusinessIncomeView>();
  // A row has a fixed height of 100, against which the viewport of 250 in BuildWindow is measured:
  // two and a half rows fit, so three rows stacked without gaps already need scrolling.
  Engine::UI::RectOf(root)->SetSizeDelta({400.0f, 100.0f});
  view->businessNameText = Label("Name", root);
  view->incomeText = Label("Income", root);
  auto barGo = Engine::UI::CreateUIObject("Bar", root.transform());
  auto bar = barGo->AddComponent<BI::BusinessIncomeProgressBar>();
  bar->customSlider = barGo->AddComponent<Core::UI::CustomSlider>();
  // The bar's own rectangle serves as the slider's background and a child serves as the fill, so
  // resizing the bar object changes the range the fill is measured against.
  bar->customSlider->fillBG = Engine::Ptr<Engine::UI::RectTransform>(Engine::UI::RectOf(*barGo));
  bar->customSlider->fill = Engine::Ptr<Engine::UI::RectTransform>(Engine::UI::RectOf(*Engine::UI::CreateUIObject("Fill", barGo->transform())));
  bar->progressText = Label("Progress", *barGo);
  bar->progressArrows = Engine::UI::CreateUIObject("Arrows", barGo->transform());
  view->progressBar = bar;
  auto collect = PlainButton("Collect", root);
  // The collect component sits on the same object as the plain button it refers to. The upgrade
  // button below is built the same way, with its two labels as children of the button.
  view->collectButton = collect->gameObject()->AddComponent<BI::BusinessIncomeCollectButton>();
  view->collectButton->button = collect;
  auto upgrade = PlainButton("Upgrade", root);
  view->upgradeButton = upgrade->gameObject()->AddComponent<BI::BusinessIncomeUpgradeButton>();
  view->upgradeButton->button = upgrade;
  view->upgradeButton->nextUpgradeLevelText = Label("Level", *upgrade->gameObject());
  view->upgradeButton->upgradeCostText = Label("Cost", *upgrade->gameObject());
  auto toggleGo = Engine::UI::CreateUIObject("Toggle", root.transform());
  view->autoCollectToggle = toggleGo->AddComponent<BI::BusinessIncomeAutoCollectToggle>();
  // The toggle is added after the component that refers to it, so the reference is still unset
  // while that component is being added.
  view->autoCollectToggle->toggle = toggleGo->AddComponent<Engine::UI::Toggle>();
}

inline void BuildWindow(Engine::GameObject& root) {
  auto window = root.AddComponent<BI::BusinessIncomeUI>();
  auto content = Engine::UI::CreateUIObject("Content", root.transform());
  // Total, scroll area and close button all hang below this group, so fading or blocking it
  // affects the whole window while the root object with the window component stays outside.
  window->content = content->AddComponent<Engine::UI::CanvasGroup>();
  window->totalIncomeText = Label("Total", *content);
  auto scroll = Engine::UI::CreateUIObject("Scroll", content->transform());
  window->scrollRect = scroll->AddComponent<Engine::UI::ScrollRect>();
  auto viewport = Engine::UI::CreateUIObject("Viewport", scroll->transform());
  Engine::UI::RectOf(*viewport)->SetSizeDelta({400.0f, 250.0f});
  window->scrollRect->viewport = Engine::Ptr<Engine::UI::RectTransform>(Engine::UI::RectOf(*viewport));
  // The rows object is a child of the viewport and is also the scroll rect's content: the viewport
  // keeps its size while this object moves inside it.
  auto rows = Engine::UI::CreateUIObject("Rows", viewport->transform());
  window->scrollRect->content = Engine::Ptr<Engine::UI::RectTransform>(Engine::UI::RectOf(*rows));
  window->closeButton = PlainButton("Close", *content);
  window->viewPrefab = Engine::UI::UITemplate("TestIncomeRow", BuildRow);
}

inline void BuildOpenButton(Engine::GameObject& root) {
  // Everything sits on the root, as the opening button has no children. Its button field is filled
  // last, once the Button exists.
  auto button = root.AddComponent<BI::BusinessIncomeButton>();
  root.AddComponent<Engine::UI::Image>();
  button->button = root.AddComponent<Engine::UI::Button>();
}

inline void BuildManagerWindow(Engine::GameObject& root) {
  auto window = root.AddComponent<BI::BusinessIncomeManagerUI>();
  auto content = Engine::UI::CreateUIObject("Content", root.transform());
  window->content = content->AddComponent<Engine::UI::CanvasGroup>();
  window->priceText = Label("Price", *content);
  window->purchaseButton = PlainButton("Buy", *content);
  // This field is a list, unlike the single closeButton of the income window; one entry is enough
  // for the tests.
  window->closeButtons = {PlainButton("Close", *content)};
}

// The provider awake, with its templates, in a chain that shows every window at once.
struct IncomeWindows {
  Core::UI::Providers::BusinessIncomeUIProvider provider;
  // The three templates are set before ManualAwake, so the provider finds them when it wakes.
  IncomeWindows() {
    provider.businessIncomeUIPrefab = Engine::UI::UITemplate("TestIncomeWindow", BuildWindow);
    provider.businessIncomeButtonPrefab = Engine::UI::UITemplate("TestIncomeButton", BuildOpenButton);
    provider.businessIncomeManagerUIPrefab = Engine::UI::UITemplate("TestManagerWindow", BuildManagerWindow);
    provider.ManualAwake();
    provider.AddToChain().Add([](const Core::UI::Providers::IUIChainProvider::AddToChainData& entry) {
      // Running the action inside the callback leaves no queue, so no time has to pass before the
      // window exists. An entry without an action is skipped, since calling an empty function
      // would throw.
      if (entry.mainAction) entry.mainAction();
    });
  }
  // Reads the provider class's static accessor and not this instance's member, so the result is
  // shared by all IncomeWindows objects alive at the time.
  BI::BusinessIncomeUI* Window() const { return Core::UI::Providers::BusinessIncomeUIProvider::Window(); }
};

}  // namespace IncomeTests
