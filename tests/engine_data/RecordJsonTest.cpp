/*
 * Checks how records with a declared field list turn into JSON text and back. One record carries a
 * field of every supported kind plus a dictionary. It is written and compared as exact text, read
 * back for equality, or overwritten from partial and faulty input. The last test covers the
 * separate writer for small one-off objects.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/data/Json.h"

namespace {

// The gap between 0 and 3 shows that the enum's own value is written, not its position.
enum class Kind { A = 0, B = 3 };

struct Inner {
  int level = 1;
  std::string title = "t";
  ENGINE_JSON_FIELDS(Inner, level, title)
  bool operator==(const Inner&) const = default;
};

// The defaults matter: the tests that overwrite a fresh record expect -7 and "hi" wherever the
// input changes nothing.
struct AllKinds {
  bool flag = false;
  int32_t i32 = -7;
  int64_t i64 = 0;
  uint64_t u64 = 0;
  float f = 0.5f;
  double d = 0.25;
  std::string text = "hi";
  Kind kind = Kind::A;
  Engine::Vector3 pos{1.0f, 2.0f, 3.0f};
  std::vector<int> list{1, 2};
  Inner inner;
  std::vector<Inner> inners;
  // Named in the field list below, yet left out of the written text and left alone when reading.
  std::map<std::string, int> notWritten{{"k", 1}};
  ENGINE_JSON_FIELDS(AllKinds, flag, i32, i64, u64, f, d, text, kind, pos, list, inner, inners, notWritten)
};

TEST(RecordJson, WritesCompactFieldsInDeclarationOrder) {
  AllKinds r;
  r.u64 = std::numeric_limits<uint64_t>::max();
  r.i64 = std::numeric_limits<int64_t>::min();
  r.f = 0.1f;
  r.kind = Kind::B;
  r.text = "a\"b";
  r.inners.push_back(Inner{2, "x"});
  // Floats use the short form that reads back to the same value, so 0.1f is "0.1" and not a longer
  // decimal, and whole ones keep ".0".
  EXPECT_EQ(Engine::RecordJson::ToJson(r),
            R"({"flag":false,"i32":-7,"i64":-9223372036854775808,"u64":18446744073709551615,"f":0.1,"d":0.25,)"
            R"("text":"a\"b","kind":3,"pos":{"x":1.0,"y":2.0,"z":3.0},"list":[1,2],"inner":{"level":1,"title":"t"},)"
            R"("inners":[{"level":2,"title":"x"}]})");
}

TEST(RecordJson, RoundTripKeepsEveryKindExactly) {
  AllKinds r;
  r.flag = true;
  // A double cannot hold this value, so it comes back exact only if the number never passes
  // through one.
  r.u64 = std::numeric_limits<uint64_t>::max() - 1;  // above 2^53
  r.i64 = (int64_t{1} << 53) + 1;
  r.f = 1.0f / 3.0f;
  r.d = 0.1 + 0.2;
  r.text = "ünï\ncode";
  r.kind = Kind::B;
  r.pos = {-0.5f, 1e-7f, 3e8f};
  r.list = {};
  r.inner = {9, "nine"};
  r.inners = {{1, "a"}, {2, "b"}};
  AllKinds back;
  // Starts with an element, so an empty array in the text must clear the list and not just add
  // nothing.
  back.list = {5};
  ASSERT_TRUE(Engine::RecordJson::FromJsonOverwrite(Engine::RecordJson::ToJson(r), back));
  EXPECT_EQ(back.flag, r.flag);
  EXPECT_EQ(back.u64, r.u64);
  EXPECT_EQ(back.i64, r.i64);
  EXPECT_EQ(back.f, r.f);
  EXPECT_EQ(back.d, r.d);
  EXPECT_EQ(back.text, r.text);
  EXPECT_EQ(back.kind, r.kind);
  EXPECT_EQ(back.pos, r.pos);
  EXPECT_TRUE(back.list.empty());
  EXPECT_EQ(back.inner, r.inner);
  EXPECT_EQ(back.inners, r.inners);
}

TEST(RecordJson, ReadingOverwritesOnlyThePresentKeys) {
  struct Case {
    const char* text;
    int32_t i32;
    std::string text_;
    bool ok;
  } cases[] = {
      {"", -7, "hi", true},                              // empty text changes nothing
      {R"({"i32":4})", 4, "hi", true},                    // one field, the other keeps its value
      {R"({"I32":4,"unknown":[1,{}]})", -7, "hi", true},  // keys are exact; unknown keys ignored
      {R"({"i32":"4","text":"new"})", -7, "new", true},   // a mistyped value is kept
      {R"({"i32":5000000000})", -7, "hi", true},          // out of range is kept
      {R"({"i32":1e30})", -7, "hi", true},
      {R"({"i32":2.5})", -7, "hi", true},
      {R"({"i32":12.0})", 12, "hi", true},
      {R"({"i32":4,)", -7, "hi", false},                  // malformed: nothing changes
      {"[1,2]", -7, "hi", false},
      {"null", -7, "hi", false},
  };
  for (const auto& c : cases) {
    // A fresh record for each case keeps one case's changes out of the next. The result tells
    // whether the text was an object that could be parsed, not whether a field changed:
    // {"i32":"4","text":"new"} answers true with i32 still -7.
    AllKinds r;
    EXPECT_EQ(Engine::RecordJson::FromJsonOverwrite(c.text, r), c.ok) << c.text;
    EXPECT_EQ(r.i32, c.i32) << c.text;
    EXPECT_EQ(r.text, c.text_) << c.text;
  }
}

TEST(RecordJson, NestedRecordIsOverwrittenInPlaceAndDictionariesAreIgnored) {
  AllKinds r;
  r.inner = {5, "keep"};
  ASSERT_TRUE(Engine::RecordJson::FromJsonOverwrite(R"({"inner":{"level":6},"notWritten":{"z":2}})", r));
  EXPECT_EQ(r.inner.level, 6);
  // The nested object is merged key by key, so the title it does not mention stays.
  EXPECT_EQ(r.inner.title, "keep");
  // The record keeps its one default entry; "z" is not added.
  EXPECT_EQ(r.notWritten.size(), 1u);
}

TEST(RecordJson, IndentedFormForDisplay) {
  Inner in;
  // Four spaces for each level, and no line feed after the closing brace.
  EXPECT_EQ(Engine::RecordJson::ToJson(in, true), "{\n    \"level\": 1,\n    \"title\": \"t\"\n}");
}

TEST(JsonWriter, AnalyticsContextIsCompactAndEscaped) {
  Engine::Json::ObjectWriter w;
  w.Add("amount", 25).Add("total", 1025).Add("place", "shop");
  EXPECT_EQ(w.ToString(), R"({"amount":25,"total":1025,"place":"shop"})");
  EXPECT_EQ(w.ToString().size(), 41u);
  Engine::Json::ObjectWriter evil;
  // The quotes inside the value are escaped, so it stays one string and cannot add a second key
  // "x".
  evil.Add("place", "a\",\"x\":\"1");
  EXPECT_EQ(evil.ToString(), R"({"place":"a\",\"x\":\"1"})");
}

}  // namespace
