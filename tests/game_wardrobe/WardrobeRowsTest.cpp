// How many rows of cells a wardrobe tab makes: enough for every one of its own entries.
#include <gtest/gtest.h>

#include "WardrobeFixture.h"

namespace WardrobeTest {
namespace {

struct RowsCase {
  int entries;
  int perRow;
  int minRows;
  int rows;
};

class RowsToFitTest : public ::testing::TestWithParam<RowsCase> {};

TEST_P(RowsToFitTest, EveryEntryGetsACellAndTheTabKeepsItsLeastRows) {
  const RowsCase c = GetParam();
  EXPECT_EQ(W::Wardrobe_ItemsPanel::RowsToFit(c.entries, c.perRow, c.minRows), c.rows)
      << c.entries << " entries in rows of " << c.perRow << ", at least " << c.minRows;
}

INSTANTIATE_TEST_SUITE_P(
    Rows, RowsToFitTest,
    ::testing::Values(RowsCase{7, 3, 4, 4},    // 3 rows would do; the least count holds
                      RowsCase{10, 2, 4, 5},   // exactly five full rows
                      RowsCase{13, 3, 4, 5},   // a fifth row for the 13th entry (nearest rounding gave 4)
                      RowsCase{14, 3, 4, 5},   // 4.67 rows, up to 5
                      RowsCase{16, 3, 0, 6},   // 5.33 rows, up to 6 (nearest rounding gave 5)
                      RowsCase{17, 2, 0, 9},   // 8.5 rows, up to 9 (halves to even gave 8)
                      RowsCase{1, 3, 0, 1},    // one entry still needs a row
                      RowsCase{0, 3, 0, 0},    // nothing to show, no least count: no rows
                      RowsCase{0, 3, 4, 4},
                      RowsCase{5, 0, 2, 2}));  // a row template without anchors holds nothing

class WardrobeRowsTest : public WardrobeFixture {};

TEST_F(WardrobeRowsTest, TheSkinTabCountsTheLargerPersonAndTheAccessoryTabItsOwnEntries) {
  // Two male skins, thirteen female ones, seven accessories; the tabs keep at least one row.
  Skin("m_0", PersonType::Male);
  Skin("m_1", PersonType::Male);
  for (int i = 0; i < 13; ++i) Skin("f_" + std::to_string(i), PersonType::Female);
  for (int i = 0; i < 7; ++i) Accessory("a_" + std::to_string(i), SkinPartType::Hat);
  RegisterSkins();
  MakeProvider();
  Wardrobe_UIProvider::MainUI_Init();
  auto* skinTab = SkinTab();
  auto* accessoryTab = AccessoryTab();
  ASSERT_TRUE(skinTab && accessoryTab);
  EXPECT_EQ(skinTab->itemsBars.size(), 5u) << "13 female skins in rows of 3";
  EXPECT_EQ(skinTab->items.size(), 15u);
  EXPECT_EQ(accessoryTab->itemsBars.size(), 4u) << "7 accessories in rows of 3 (the least count of 4)";

  // The last female skin has a cell of its own, owned or not.
  globalData.saveData->selectedPerson.SetValue(PersonType::Female);
  skinTab->Redraw();
  EXPECT_EQ(skinTab->items[12]->UniqueID(), "f_12");
  EXPECT_EQ(skinTab->items[13]->State(), Wardrobe_ItemState::Unknown);

  // The rows are made once: a window initialised again keeps its cells.
  Wardrobe_UIProvider::MainUI_Init();
  EXPECT_EQ(skinTab->itemsBars.size(), 5u);
  EXPECT_EQ(skinTab->items.size(), 15u);
  for (size_t i = 0; i < skinTab->itemsBars.size(); ++i)
    EXPECT_EQ(skinTab->itemsBars[i]->transform()->GetSiblingIndex(), static_cast<int>(i)) << "row " << i;
}

}  // namespace
}  // namespace WardrobeTest
