// The shipped rate prompt: the five-star popup's template and the shipped settings that name a
// spend area of the hot-dog truck; and the build's list of extension modules.
#include <gtest/gtest.h>

#include "content/Content.h"
#include "engine/assets/Resources.h"
#include "engine/core/Template.h"
#include "engine/data/Json.h"
#include "game/BriskenExtensions/RatePopup/Custom/CustomRatePopupUI.h"
#include "game/BriskenExtensions/RatePopup/Scripts/Providers/RatePopupProviders.h"
#include "game/Infrastructure/Services/RateUsService.h"
#include "sdk_extensions/ModuleVersion/ModuleVersionSender.h"
#include "test_support/WorldFixture.h"

namespace {

namespace RP = Kestrow::Features::RatePopup;

class RatePopupContentTest : public TestSupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    Content::RegisterAll();
  }
};

TEST_F(RatePopupContentTest, ThePopupHasFiveStarsSubmitAndCancel) {
  auto original = Engine::Assets::Resources::Load<const Engine::Template>(RP::AndroidCustomRatePopupProvider::kTemplateName);
  ASSERT_TRUE(original && *original);
  auto go = Engine::Instantiate(*original);
  auto popup = go->GetComponent<RP::CustomRatePopupUI>();
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->starButtons.size(), 5u);
  ASSERT_EQ(popup->stars.size(), 5u);
  for (const auto& star : popup->stars) EXPECT_TRUE(star.icon && star.animator);
  EXPECT_TRUE(popup->submitButton && popup->cancelButton && popup->canvasGroup && popup->mainContent);
  EXPECT_TRUE(popup->fullStar && popup->emptyStar && popup->fullStar != popup->emptyStar);
}

TEST_F(RatePopupContentTest, TheShippedSettingsAskAfterATruckArea) {
  const std::string& config = Content::EmbeddedRemoteConfig();
  const auto at = config.find("\"RateUsData\": \"");
  ASSERT_NE(at, std::string::npos);
  const size_t start = at + 15;
  std::string section = config.substr(start, config.find("\",\n", start) - start);
  for (size_t i = section.find("\\\""); i != std::string::npos; i = section.find("\\\"", i + 1)) section.erase(i, 1);
  Infrastructure::Services::RateUsService::RemoteData remote;
  ASSERT_TRUE(Engine::RecordJson::FromJsonOverwrite(section, remote));
  EXPECT_TRUE(remote.isEnabled);
  EXPECT_EQ(remote.firstShowAfterArea, "H1_SA_Assistant");
  EXPECT_NE(config.find("H1_HotDog_Truck," + remote.firstShowAfterArea + ","), std::string::npos);
}

TEST_F(RatePopupContentTest, TheBuildListsItsExtensionModules) {
  using Kestrow::OrvantaExternals::ModuleVersion::ModuleVersionSender;
  std::vector<std::string> names;
  for (const auto& module : ModuleVersionSender::LoadModuleVersions().modules) {
    EXPECT_FALSE(module.version.empty());
    names.push_back(module.moduleName);
  }
  for (const char* name : {"CrossPromo", "AppCatalog", "Discord", "Notifications", "Offerwall", "ModuleVersion"})
    EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
}

}  // namespace
