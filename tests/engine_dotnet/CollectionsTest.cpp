/*
 * Pins the enumeration order of Dictionary and the behaviour of two list helpers. Dictionary
 * enumerates by slot, not by age, and new entries reuse freed slots, so the order depends on
 * earlier removals.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/dotnet/Collections.h"
#include "engine/dotnet/Dictionary.h"

namespace {

std::vector<std::string> Order(const Engine::Dictionary<std::string, int>& d) {
  std::vector<std::string> keys;
  for (const auto& [k, v] : d) keys.push_back(k);
  return keys;
}

TEST(Dictionary, NewEntryTakesTheMostRecentlyFreedSlot) {
  Engine::Dictionary<std::string, int> d;
  for (const char* k : {"a", "b", "c", "d"}) d.Add(k, 1);
  d.Remove("b");
  d.Remove("d");
  d.Add("e", 2);  // takes d's slot
  d.Add("f", 3);  // takes b's slot
  d.Add("g", 4);  // appended
  // Slots 1 and 3 were freed in that order, so e goes to 3 and f to 1; with none left free, g
  // takes slot 4.
  EXPECT_EQ(Order(d), (std::vector<std::string>{"a", "f", "c", "e", "g"}));
  // Add refuses a key that is present, whereas Set overwrites its value in place, so a stays at
  // the front.
  EXPECT_FALSE(d.Add("a", 9));
  d.Set("a", 9);
  EXPECT_EQ(*d.Find("a"), 9);
  EXPECT_EQ(Order(d).front(), "a");
  d.Clear();
  d.Add("z", 0);
  EXPECT_EQ(Order(d), (std::vector<std::string>{"z"}));
}

TEST(Dictionary, RemovingTheFirstLetsALateEntryLeadTheOrder) {
  Engine::Dictionary<int, int> d;
  d.Add(1, 0);
  d.Add(2, 0);
  d.Add(3, 0);
  d.Remove(1);
  d.Add(4, 0);
  // Key 4 reused slot 0 and so comes before the older keys 2 and 3.
  EXPECT_EQ(d.begin()->first, 4);
  EXPECT_EQ(d.Count(), 3u);
  int v = -1;
  // A failed lookup leaves the output variable as it was.
  EXPECT_FALSE(d.TryGetValue(1, v));
  EXPECT_EQ(v, -1);
}

TEST(Collections, StableSortAndRemoveFirst) {
  std::vector<std::pair<int, char>> v{{2, 'a'}, {1, 'b'}, {2, 'c'}, {1, 'd'}};
  Engine::Collections::StableSortBy(v, [](const auto& p) { return p.first; });
  // Entries with equal keys keep their earlier order: b before d, and a before c.
  EXPECT_EQ(v, (std::vector<std::pair<int, char>>{{1, 'b'}, {1, 'd'}, {2, 'a'}, {2, 'c'}}));
  std::vector<int> list{3, 1, 3, 2};
  EXPECT_TRUE(Engine::Collections::RemoveFirst(list, 3));
  EXPECT_EQ(list, (std::vector<int>{1, 3, 2}));
  EXPECT_FALSE(Engine::Collections::RemoveFirst(list, 7));
}

}  // namespace
