/*
 * Checks how a text setter turns its localization entry and format string into display text. The
 * fixture supplies one entry, a font and a material; GetText puts the entry's text in {0}, and
 * further placeholders draw on what AddMoreToFormat appends.
 */
#include <gtest/gtest.h>

#include <memory>

#include "game/Localization/TextSetter/LocalizationTextSetter.h"
#include "test_support/WorldFixture.h"

using Core::Localization::LocalizationObject;
using Core::Localization::LocalizationTextData;
using Core::Localization::LocalizationTextSetter;

namespace {

// A binding that puts one plain word after the main text.
class WithSuffix : public LocalizationTextSetter {
 public:
  // The pushed word fills {1}, since {0} is taken by the entry's own text.
  void AddMoreToFormat(std::vector<LocalizationTextData>& list) override { list.push_back({"now", false}); }
};

class LocalizationTextSetterTest : public TestSupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    entry.SetKey("registry_no_room");
    entry.SetDefaultVariant({"No free seats"});
  }
  LocalizationObject entry;
  std::shared_ptr<const Engine::UI::FontAsset> font = std::make_shared<Engine::UI::FontAsset>();
  std::shared_ptr<Engine::Rendering::Material> material = Engine::Rendering::Material::Create("Text");
};

TEST_F(LocalizationTextSetterTest, WithoutAnEntryGivesAnEmptyTextWithoutFont) {
  LocalizationTextSetter setter;
  auto data = setter.GetText(font, material);
  // With no entry set, the font and material passed in are dropped and the result carries no font
  // data.
  EXPECT_EQ(data.Text, "");
  EXPECT_FALSE(data.FontData.has_value());
}

TEST_F(LocalizationTextSetterTest, FormatsTheEntryAndPacksTheGivenFont) {
  LocalizationTextSetter setter;
  setter.LocalizationObject = &entry;
  auto data = setter.GetText(font, material);
  EXPECT_EQ(data.Text, "No free seats");
  EXPECT_EQ(setter.GetFormat(), "{0}");  // an empty format is fixed on first use
  // ASSERT ends the test here on failure, because the next lines dereference the optional.
  ASSERT_TRUE(data.FontData.has_value());
  EXPECT_EQ(data.FontData->GetFont(), font);
  EXPECT_EQ(data.FontData->GetMaterial(), material);

  WithSuffix suffixed;
  suffixed.LocalizationObject = &entry;
  suffixed.format = "{0}: {1}!";
  EXPECT_EQ(suffixed.GetText(font, material).Text, "No free seats: now!");
}

}  // namespace
