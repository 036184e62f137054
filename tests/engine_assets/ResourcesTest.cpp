#include <gtest/gtest.h>

#include <memory>

#include "engine/assets/Resources.h"
#include <string>

namespace {

using Engine::Assets::Resources;
struct FontAsset {
  std::string name;
};

class ResourcesTest : public ::testing::Test {
 protected:
  void TearDown() override { Resources::Clear(); }
};

TEST_F(ResourcesTest, LoadsWhatWasRegisteredUnderItsPathAndTypeOnly) {
  auto font = std::make_shared<FontAsset>();
  font->name = "Latin";
  Resources::Register<const FontAsset>("Fonts/Latin", font);

  EXPECT_EQ(Resources::Load<const FontAsset>("Fonts/Latin"), font);
  EXPECT_EQ(Resources::Load<FontAsset>("Fonts/Latin"), font);
  EXPECT_EQ(Resources::Load<const FontAsset>("Fonts/Missing"), nullptr);
  EXPECT_EQ(Resources::Load<int>("Fonts/Latin"), nullptr);

  Resources::Unregister("Fonts/Latin");
  EXPECT_EQ(Resources::Load<const FontAsset>("Fonts/Latin"), nullptr);
}

}  // namespace
