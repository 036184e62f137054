// The developer tools: the performance panel's resolution slider and sky switch, and the scene
// material survey.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Display.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/Factory.h"
#include "engine/ui/Graphic.h"
#include "game/BriskenCore/PerfomanceTester/PerfomanceTester.h"
#include "game/Core/DeveloperTools/SceneMaterialsFinder.h"
#include "test_support/WorldFixture.h"

namespace {

using Kestrow::DeveloperUtilities::PerfomanceTester;
using Kestrow::DeveloperUtilities::PerfomanceTesterButton;

class DeveloperToolsTest : public TestSupport::WorldTest {
 protected:
  Engine::Ptr<PerfomanceTester> MakePanel() {
    auto root = Engine::UI::CreateUIObject("PerfomanceTester");
    auto panel = root->AddComponent<PerfomanceTester>();
    panel->resolutionSlider = Engine::UI::CreateUIObject("Resolution", root->transform())->AddComponent<Engine::UI::Slider>();
    panel->resolutionSlider->SetMinValue(1.0f);
    panel->resolutionSlider->SetMaxValue(10.0f);
    panel->resolutionSlider->SetValueWithoutNotify(10.0f);
    panel->resolutionText = Engine::UI::CreateUIObject("ResolutionText", root->transform())->AddComponent<Engine::UI::Text>();
    panel->buttonsHolder = Engine::Ptr<Engine::Transform>(Engine::UI::CreateUIObject("Buttons", root->transform())->transform());
    panel->buttonTemplate = Engine::UI::UITemplate("T/Switch", [](Engine::GameObject& go) {
      go.AddComponent<Engine::UI::Image>();
      go.AddComponent<Engine::UI::Button>();
      Engine::UI::CreateUIObject("Label", go.transform())->AddComponent<Engine::UI::Text>();
      go.AddComponent<PerfomanceTesterButton>();
    });
    Step();  // the panel's first frame
    return panel;
  }
  static PerfomanceTesterButton& Switch(PerfomanceTester& panel, const std::string& label) {
    for (int i = 0; i < panel.buttonsHolder->childCount(); ++i) {
      auto button = panel.buttonsHolder->GetChild(i)->gameObject()->GetComponent<PerfomanceTesterButton>();
      if (button && button->text->text() == label) return *button;
    }
    throw std::runtime_error("no switch " + label);
  }
};

TEST_F(DeveloperToolsTest, TheResolutionSliderScalesTheStartResolutionByWholeTenths) {
  Engine::Screen::SetResolution(1080, 1920);
  auto panel = MakePanel();
  struct Case {
    float value;
    int width, height;
    const char* text;
  };
  for (const Case c : {Case{5.0f, 540, 960, "Resolution: 0.5"}, Case{7.9f, 756, 1344, "Resolution: 0.7"},
                       Case{10.0f, 1080, 1920, "Resolution: 1"}}) {
    SCOPED_TRACE(c.value);
    panel->resolutionSlider->SetValue(c.value);
    EXPECT_EQ(Engine::Screen::width(), c.width);
    EXPECT_EQ(Engine::Screen::height(), c.height);
    EXPECT_EQ(panel->resolutionText->text(), c.text);
    EXPECT_TRUE(Engine::Display::fullScreen());
  }
}

TEST_F(DeveloperToolsTest, TheSkySwitchedOffTwiceComesBackAsTheStartsSkyAndTheSwitchesAreColouredByState) {
  auto sky = Engine::Rendering::Material::Create("Sky");
  Engine::RenderSettings::SetSkybox(sky);
  auto panel = MakePanel();
  auto& skybox = Switch(*panel, "Skybox");
  auto colour = [](PerfomanceTesterButton& b) { return b.button->GetComponent<Engine::UI::Image>()->color(); };
  EXPECT_EQ(colour(skybox), Engine::Color(0.0f, 1.0f, 0.0f, 1.0f));

  skybox.button->Press();
  EXPECT_FALSE(Engine::RenderSettings::skybox());
  EXPECT_EQ(colour(skybox), Engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
  skybox.execute(false);  // off again, as a second switch-off would
  skybox.button->Press();
  EXPECT_EQ(Engine::RenderSettings::skybox(), sky);

  auto& shadows = Switch(*panel, "Shadows");
  shadows.button->Press();
  EXPECT_EQ(Engine::QualitySettings::shadows(), Engine::ShadowQuality::Disable);
  shadows.button->Press();
  EXPECT_EQ(Engine::QualitySettings::shadows(), Engine::ShadowQuality::All);
}

TEST_F(DeveloperToolsTest, TheSurveyCountsAMaterialUsedTwiceByOneRendererTwiceAndLogsEachMaterial) {
  auto wood = Engine::Rendering::Material::Create("Wood");
  auto metal = Engine::Rendering::Material::Create("Metal");
  auto table = Engine::GameObject::Create("Table")->AddComponent<Engine::MeshRenderer>();
  table->SetSharedMaterials({wood, metal, wood});
  auto hidden = Engine::GameObject::Create("Chair");
  hidden->AddComponent<Engine::MeshRenderer>()->SetSharedMaterials({metal});
  hidden->SetActive(false);
  auto cook = Engine::GameObject::Create("Cook")->AddComponent<Engine::SkinnedMeshRenderer>();
  cook->SetSharedMaterials({wood});

  auto finder = Engine::GameObject::Create("Finder")->AddComponent<Core::SceneMaterialsFinder>();
  finder->FindSceneMaterials();
  ASSERT_EQ(finder->materialOwners.size(), 2u);
  EXPECT_EQ(finder->materialOwners[0].material, wood);
  EXPECT_EQ(finder->materialOwners[0].owners.size(), 3u) << "the table twice, then the cook";
  EXPECT_EQ(finder->materialOwners[0].owners[0], finder->materialOwners[0].owners[1]);
  ASSERT_EQ(finder->debugMaterialsOwners.size(), 2u);
  EXPECT_EQ(finder->debugMaterialsOwners[0].ownersCount, 3);
  EXPECT_EQ(finder->debugMaterialsOwners[0].lastOwner, "Cook");
  EXPECT_EQ(finder->debugMaterialsOwners[1].ownersCount, 2) << "inactive renderers too";
  EXPECT_EQ(finder->debugMaterialsOwners[1].lastOwner, "Chair");
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Info,
                           "<color=magenta>Material: </color>Wood (Material)<color=yellow>Owners count: 3. </color><color=cyan>Last owner: Cook. </color>"));
}

}  // namespace
