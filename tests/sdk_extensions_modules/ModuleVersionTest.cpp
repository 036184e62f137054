#include <gtest/gtest.h>

#include "engine/assets/AssetRegistry.h"
#include "engine/assets/Resources.h"
#include "ModuleFixture.h"
#include "sdk_extensions/ModuleVersion/ModuleVersionSender.h"

namespace {

using Kestrow::OrvantaExternals::ModuleVersion::ModuleVersionSender;

class ModuleVersionTest : public Modules::ModuleTest {
 protected:
  void TearDown() override {
    Engine::Assets::Resources::Unregister(ModuleVersionSender::kResourceName);
    ModuleTest::TearDown();
  }
  static void Ships(const std::string& json) {
    auto text = std::make_shared<Engine::Assets::TextAsset>();
    text->text = json;
    Engine::Assets::Resources::Register<const Engine::Assets::TextAsset>(ModuleVersionSender::kResourceName, text);
  }
};

TEST_F(ModuleVersionTest, TheModulesGoOutOnceOnceTheSdkIsReadyWithTheirValuesAsAuthored) {
  Ships(R"({"modules":[{"moduleName":"CrossPromo","version":"1.4.0"},{"moduleName":"Disc\"ord","version":"2"}]})");
  OrvantaSpace::OrvantaManager::initialized = false;
  ModuleVersionSender::Init();
  Step(3);
  EXPECT_TRUE(Contexts("sdk_versions").empty());
  OrvantaSpace::OrvantaManager::initialized = true;
  Step(3);
  EXPECT_EQ(Contexts("sdk_versions"),
            std::vector<std::string>{R"([{"module": "CrossPromo", "version": "1.4.0"},{"module": "Disc"ord", "version": "2"}])"});
}

TEST_F(ModuleVersionTest, WithoutTheResourceTheEventCarriesAnEmptyList) {
  ModuleVersionSender::SendModuleSdkInfo();
  EXPECT_EQ(Contexts("sdk_versions"), std::vector<std::string>{"[]"});
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "❌ module_versions.json not found in Resources."));
}

}  // namespace
