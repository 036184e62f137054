/*
 * Registers font files by path in the static DeviceFonts list, loads them back and builds a
 * dynamic font asset from one. The list outlives a single test, so the fixture empties it after
 * each.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/DeviceFonts.h"

namespace {

using Engine::UI::DeviceFonts;
using Engine::UI::DynamicFontAsset;

class DeviceFontsTest : public ::testing::Test {
 protected:
  // Without this, fonts installed by one test would turn up in the path list another test compares
  // in full.
  void TearDown() override { DeviceFonts::Clear(); }
};

TEST_F(DeviceFontsTest, InstalledFilesListInOrderAndOpenWithTheirFamilyNames) {
  DeviceFonts::Install("/system/fonts/Roboto-Regular.ttf", {"Roboto"});
  DeviceFonts::Install("/system/fonts/NotoSansCJK-Regular.ttc", {"Noto Sans CJK JP", "Noto Sans CJK KR"});
  // The same path again replaces the family names but keeps its first place, so the list still has
  // two entries.
  DeviceFonts::Install("/system/fonts/Roboto-Regular.ttf", {"Roboto", "Roboto Regular"});
  EXPECT_EQ(DeviceFonts::GetPathsToOSFonts(),
            (std::vector<std::string>{"/system/fonts/Roboto-Regular.ttf", "/system/fonts/NotoSansCJK-Regular.ttc"}));
  const auto roboto = DeviceFonts::Load("/system/fonts/Roboto-Regular.ttf");
  ASSERT_TRUE(roboto);
  // The name is the file name without folder and extension.
  EXPECT_EQ(roboto->name, "Roboto-Regular");
  EXPECT_EQ(roboto->fontNames, (std::vector<std::string>{"Roboto", "Roboto Regular"})) << "a reinstall replaces the file";
  EXPECT_FALSE(DeviceFonts::Load("/system/fonts/Missing.ttf"));
  EXPECT_FALSE(DeviceFonts::Load(""));
}

TEST_F(DeviceFontsTest, ADynamicFontAssetDrawsWithItsOwnMaterialOnItsAtlas) {
  DeviceFonts::Install("/fonts/Arial.ttf", {"Arial"});
  const auto asset = DynamicFontAsset::CreateFontAsset(DeviceFonts::Load("/fonts/Arial.ttf"));
  ASSERT_TRUE(asset);
  EXPECT_EQ(asset->name, "Arial");
  ASSERT_TRUE(asset->atlasTexture && asset->material);
  EXPECT_EQ(asset->atlasTexture->width(), DynamicFontAsset::kAtlasSize);
  EXPECT_EQ(asset->material->mainTexture(), asset->atlasTexture);
  EXPECT_EQ(asset->sourceFontFile->path, "/fonts/Arial.ttf");
  // A failed Load can be passed straight in: null gives null.
  EXPECT_FALSE(DynamicFontAsset::CreateFontAsset(nullptr));
}

}  // namespace
