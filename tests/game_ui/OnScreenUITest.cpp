#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Layout.h"
#include "game/Core/UI/OnScreenUI/OnScreenUI.h"
#include "game/Core/UI/OnScreenUI/OnScreenUIPart.h"
#include "game/Core/UI/UIProvider/IOnScreenUIElement.h"
#include "game/Core/UI/UIProvider/OnScreenUIProvider.h"
#include "UIFixture.h"

namespace {

using Core::UI::OnScreenUI;
using Core::UI::OnScreenUIPart;
using Core::UI::Providers::IOnScreenUIElement;
using Core::UI::Providers::OnScreenUIProvider;
using Panel = OnScreenUIProvider::OnScreenUIPanelType;
using UITest::UIRoot;

class HudElement : public Engine::Behaviour, public IOnScreenUIElement {
 public:
  Panel panel = Panel::Top_Right;
  int32_t index = 0;
  Engine::UI::RectTransform* RectTransform() const override {
    return dynamic_cast<Engine::UI::RectTransform*>(transform());
  }
  Panel OnScreenUIPanelType() const override { return panel; }
  int32_t SiblingIndex() const override { return index; }
  Core::UI::OnScreenUIPart* OnScreenUIPart() const override { return GetComponent<Core::UI::OnScreenUIPart>().get(); }
};

class OnScreenUITest : public UITest::UIFixture {
 protected:
  void SetUp() override {
    UIFixture::SetUp();
    MakeHud();
  }
  Engine::Ptr<HudElement> MakeElement(const std::string& name, Panel panel = Panel::Top_Right, int index = 0) {
    auto go = Engine::UI::CreateUIObject(name, nullptr);
    auto element = go->AddComponent<HudElement>();
    element->panel = panel;
    element->index = index;
    auto layout = go->AddComponent<Engine::UI::LayoutElement>();
    layout->SetPreferredHeight(100.0f);
    go->AddComponent<OnScreenUIPart>();
    return element;
  }
  std::vector<std::string> Children(Engine::Transform* parent) const {
    std::vector<std::string> names;
    for (int i = 0; i < parent->childCount(); ++i) names.push_back(parent->GetChild(i)->gameObject()->name());
    return names;
  }
};

using Names = std::vector<std::string>;

TEST_F(OnScreenUITest, ElementsGoIntoTheirPanelAtTheirIndexAndTheHudRootIsMadeOnce) {
  auto money = MakeElement("Money", Panel::Top_Right, 0);
  money->transform()->SetLocalScale(Engine::Vector3(2.0f, 2.0f, 2.0f));
  money->transform()->SetLocalPosition(Engine::Vector3(5.0f, 6.0f, 7.0f));
  UIRoot::RegisterUI(static_cast<IOnScreenUIElement*>(money.get()));
  ASSERT_TRUE(hud->spawnedUI);
  EXPECT_EQ(Layers(), Names({"--- 1 ---"})) << "only the HUD root's layer";
  EXPECT_EQ(hud->spawnedUI->transform()->parent(), root->registeredUIParentsByOrder.at(1)->transform());
  EXPECT_EQ(money->transform()->parent(), PanelOf(Panel::Top_Right));
  EXPECT_EQ(money->transform()->localScale(), Engine::Vector3(1.0f, 1.0f, 1.0f));
  EXPECT_EQ(money->transform()->localPosition(), Engine::Vector3(0.0f, 0.0f, 0.0f));

  auto gems = MakeElement("Gems", Panel::Top_Right, 1);
  auto first = MakeElement("First", Panel::Top_Right, 0);
  UIRoot::RegisterUI(static_cast<IOnScreenUIElement*>(gems.get()));
  UIRoot::RegisterUI(static_cast<IOnScreenUIElement*>(first.get()));
  EXPECT_EQ(Children(PanelOf(Panel::Top_Right)), Names({"First", "Money", "Gems"}));

  auto a = MakeElement("A", Panel::Down_Left, 1);
  auto b = MakeElement("B", Panel::Down_Left, 1);
  UIRoot::RegisterUI(static_cast<IOnScreenUIElement*>(a.get()));
  UIRoot::RegisterUI(static_cast<IOnScreenUIElement*>(b.get()));
  EXPECT_EQ(Children(PanelOf(Panel::Down_Left)), Names({"A", "B"})) << "an index beyond the last goes last";
  EXPECT_EQ(Layers(), Names({"--- 1 ---"}));
  EXPECT_EQ(root->registeredUI.size(), 6u) << "the HUD root and five elements";

  UIRoot::UnregisterUI(static_cast<IOnScreenUIElement*>(a.get()));
  EXPECT_EQ(a->transform()->parent(), PanelOf(Panel::Down_Left)) << "left in its panel";
  EXPECT_EQ(root->registeredUI.size(), 5u);
}

TEST_F(OnScreenUITest, AnElementWhosePanelTheHudLacksIsLoggedAndLeftWhereItIs) {
  auto stray = MakeElement("Stray", Panel::Up_Center, 0);
  UIRoot::RegisterUI(static_cast<IOnScreenUIElement*>(stray.get()));
  EXPECT_EQ(stray->transform()->parent(), nullptr);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "OnScreenUI has no panel 10 for Stray."));
}

TEST_F(OnScreenUITest, APartSlidesItsPlaceholderAndMakesOnlyOne) {
  auto money = MakeElement("Money");
  UIRoot::RegisterUI(static_cast<IOnScreenUIElement*>(money.get()));
  auto* part = money->OnScreenUIPart();
  part->Hide(1.0f);
  EXPECT_EQ(Children(PanelOf(Panel::Top_Right)), Names({"Money", "Money_PlaceholderElement"}));
  Engine::Transform* placeholder = part->placeholderRectTransform.get();
  Advance(0.5);
  const float halfway = placeholder->localScale().x;
  EXPECT_GT(halfway, 0.0f);
  EXPECT_LT(halfway, 1.0f);
  Advance(0.6);
  EXPECT_FLOAT_EQ(placeholder->localScale().x, 0.0f);
  EXPECT_TRUE(part->ownerElement->ignoreLayout()) << "out of layout until the next show";
  EXPECT_TRUE(part->placeholderElement->ignoreLayout());

  part->Show(0.3f);
  EXPECT_FLOAT_EQ(placeholder->localScale().x, 0.0f);
  EXPECT_TRUE(part->ownerElement->ignoreLayout());
  Advance(0.35);
  EXPECT_FLOAT_EQ(placeholder->localScale().x, 1.0f);
  EXPECT_FALSE(part->ownerElement->ignoreLayout());
  EXPECT_TRUE(part->placeholderElement->ignoreLayout());
  EXPECT_EQ(PanelOf(Panel::Top_Right)->childCount(), 2) << "later shows make no second placeholder";
}

TEST_F(OnScreenUITest, ThePlaceholderGoesWithItsElement) {
  struct Case {
    const char* name;
    bool hide;          // a hide (else a show) runs when the element is destroyed
    double destroyAt;   // seconds into it
    double placeholderGoneAfter;
  };
  for (const Case& k : {Case{"idle", false, 1.0, 0.1}, Case{"during a show", false, 0.1, 0.1},
                        Case{"during a hide", true, 0.2, 1.0}}) {
    SCOPED_TRACE(k.name);
    auto element = MakeElement("Button");
    UIRoot::RegisterUI(static_cast<IOnScreenUIElement*>(element.get()));
    auto* part = element->OnScreenUIPart();
    if (k.hide)
      part->Hide(1.0f);
    else
      part->Show(0.3f);
    Engine::Ptr<Engine::GameObject> placeholder(part->placeholderRectTransform->gameObject());
    Advance(k.destroyAt);
    UIRoot::UnregisterUI(static_cast<IOnScreenUIElement*>(element.get()));
    Engine::Object::Destroy(element->gameObject());
    Step();
    if (k.placeholderGoneAfter > 0.5) {
      EXPECT_TRUE(placeholder) << "kept while the hide closes the gap";
    }
    Advance(k.placeholderGoneAfter);
    EXPECT_FALSE(placeholder);
    EXPECT_EQ(PanelOf(Panel::Top_Right)->childCount(), 0);
  }
}

TEST_F(OnScreenUITest, HidingTheHudReleasesItsConfigurationAtOnce) {
  MakeServices();
  auto money = MakeElement("Money");
  UIRoot::RegisterUI(static_cast<IOnScreenUIElement*>(money.get()));
  OnScreenUIProvider::Show();
  EXPECT_FALSE(InputOn());
  Advance(0.5);
  auto& content = *hud->spawnedUI->content;
  EXPECT_FLOAT_EQ(content.alpha(), 1.0f);
  OnScreenUIProvider::Hide();
  EXPECT_TRUE(InputOn()) << "before the 0.3 s fade ends";
  Advance(0.1);
  EXPECT_GT(content.alpha(), 0.0f);
  OnScreenUIProvider::Show();
  EXPECT_FLOAT_EQ(content.alpha(), 0.0f) << "a show restarts from transparent";
  Advance(0.4);
  EXPECT_FLOAT_EQ(content.alpha(), 1.0f);
  EXPECT_TRUE(content.gameObject()->activeSelf());
  OnScreenUIProvider::Hide();
  Advance(0.4);
  EXPECT_FALSE(content.gameObject()->activeSelf());
}

}  // namespace
