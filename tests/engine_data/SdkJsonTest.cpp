#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/data/Json.h"
#include "engine/dotnet/LogShim.h"

namespace {

struct AdsConfig {
  int after_first_start = 0;
  int after_start = 30;
  int between_interstitial = 35;
  std::optional<int> optionalValue = 4;
  ENGINE_JSON_FIELDS(AdsConfig, after_first_start, after_start, between_interstitial, optionalValue)
};

struct GameConfig {
  std::string SpendAreaOpenCost;
  bool IsNeedShowSpendAreaTutorial = true;
  ENGINE_JSON_FIELDS(GameConfig, SpendAreaOpenCost, IsNeedShowSpendAreaTutorial)
};

struct Campaigns {
  Engine::Json::ExtensionData TimeData;
  std::string known;
  ENGINE_JSON_FIELDS(Campaigns, TimeData, known)
};

struct Config {
  std::optional<AdsConfig> ad_config;
  GameConfig game_config;
  std::string version = "v0";
  ENGINE_JSON_FIELDS(Config, ad_config, game_config, version)
};

TEST(SdkJson, AbsentKeysKeepDefaultsAndCaseIsIgnored) {
  auto c = Engine::SdkJson::Deserialize<Config>(R"({"AD_CONFIG":{"After_Start":60}})");
  ASSERT_TRUE(c.has_value());
  ASSERT_TRUE(c->ad_config.has_value());
  EXPECT_EQ(c->ad_config->after_start, 60);
  EXPECT_EQ(c->ad_config->between_interstitial, 35);
  EXPECT_EQ(c->ad_config->after_first_start, 0);
  EXPECT_EQ(c->version, "v0");
}

TEST(SdkJson, CamelCaseAndExactSpellingFillTheSameField) {
  for (const char* text : {R"({"SpendAreaOpenCost":"a,b"})", R"({"spendAreaOpenCost":"a,b"})"}) {
    GameConfig g;
    ASSERT_TRUE(Engine::SdkJson::Populate(text, g));
    EXPECT_EQ(g.SpendAreaOpenCost, "a,b") << text;
    EXPECT_TRUE(g.IsNeedShowSpendAreaTutorial);
  }
}

TEST(SdkJson, ExplicitNullEmptiesTheField) {
  auto c = Engine::SdkJson::Deserialize<Config>(R"({"ad_config":null,"version":null,"game_config":{"spendAreaOpenCost":null}})");
  ASSERT_TRUE(c.has_value());
  EXPECT_FALSE(c->ad_config.has_value());
  EXPECT_EQ(c->version, "");
  AdsConfig a;
  ASSERT_TRUE(Engine::SdkJson::Populate(R"({"optionalValue":null,"after_start":null})", a));
  EXPECT_FALSE(a.optionalValue.has_value());
  EXPECT_EQ(a.after_start, 30);  // a number cannot be null: kept
}

TEST(SdkJson, UnknownMembersAreCollectedInOrder) {
  auto c = Engine::SdkJson::Deserialize<Campaigns>(
      R"({"summer":[{"after_start":60}],"known":"k","promo":[{"between_interstitial":50,"disabel_banner":true}]})");
  ASSERT_TRUE(c.has_value());
  EXPECT_EQ(c->known, "k");
  ASSERT_EQ(c->TimeData.members.size(), 2u);
  EXPECT_EQ(c->TimeData.members.begin().key(), "summer");
  EXPECT_EQ(c->TimeData.members["promo"][0]["between_interstitial"], 50);
  EXPECT_EQ(Engine::SdkJson::Serialize(*c),
            R"({"known":"k","summer":[{"after_start":60}],"promo":[{"between_interstitial":50,"disabel_banner":true}]})");
}

TEST(SdkJson, MalformedOrEmptyGivesNoValue) {
  for (const char* text : {"", "null", "{", "{\"ad_config\":", "\"text\""}) {
    EXPECT_FALSE(Engine::SdkJson::Deserialize<Config>(text).has_value()) << text;
  }
}

// Text nested or sized past the bounds is refused like malformed text: a log line saying what is
// wrong (never the text), and no value.
TEST(Json, ParsesAreBoundedInDepthAndSize) {
  std::vector<std::string> lines;
  Engine::Detail::SetLogShimListener([&](Engine::Detail::ShimLevel, std::string_view t) { lines.emplace_back(t); });
  auto nested = [](size_t depth, char open = '[', char close = ']') {
    return std::string(depth, open) + std::string(depth, close);
  };
  const size_t limit = Engine::Json::kMaxDepth;
  EXPECT_TRUE(Engine::Json::Parse(nested(limit)).has_value());
  EXPECT_TRUE(Engine::Json::Parse("[\"" + nested(100000) + "\"]").has_value()) << "brackets in a string do not count";
  std::string objects;
  for (size_t i = 0; i <= limit; ++i) objects += "{\"a\":";
  objects += "1" + std::string(limit + 1, '}');
  for (const std::string& text : {nested(limit + 1), nested(10000), nested(300000), objects,
                                  "{\"secret\":\"tok-123\"," + nested(300000) + "}"}) {
    lines.clear();
    EXPECT_FALSE(Engine::Json::Parse(text, "reply").has_value());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("nested deeper than"), std::string::npos) << lines[0];
    EXPECT_FALSE(Engine::SdkJson::Deserialize<Config>(text).has_value());
    EXPECT_FALSE(Engine::GeneralJson::Deserialize<Config>(text).has_value());
    Config record;
    EXPECT_FALSE(Engine::RecordJson::FromJsonOverwrite(text, record));
  }
  lines.clear();
  EXPECT_FALSE(Engine::Json::Parse("[\"" + std::string(Engine::Json::kMaxTextSize, 'a') + "\"]").has_value());
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("longer than"), std::string::npos);
  lines.clear();
  EXPECT_FALSE(Engine::Json::Parse("{\"token\": Bearer tok-123}").has_value());
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("syntax error at character"), std::string::npos) << lines[0];
  EXPECT_EQ(lines[0].find("tok-123"), std::string::npos) << lines[0];
  Engine::Detail::SetLogShimListener(nullptr);
}

// The parser refuses a whole text for a lone surrogate escape or a number past a double's range;
// the mended text reads, each mended value named by its JSON pointer, and everything else (pairs,
// escaped backslashes, small and long numbers) left as it was.
TEST(Json, UnreadableValuesAreMendedInPlaceAndNamed) {
  using Kind = Engine::Json::MendedValue::Kind;
  const struct {
    const char* text;
    const char* mendedText;
    std::vector<std::pair<std::string, Kind>> where;
  } cases[] = {
      {R"({"a":"x\ud800y"})", R"({"a":"x\ufffdy"})", {{"/a", Kind::LoneSurrogate}}},
      {R"({"l":[{"code":"k","en":"\uDC00"},{"code":"j","en":"ok"}]})",
       R"({"l":[{"code":"k","en":"\ufffd"},{"code":"j","en":"ok"}]})", {{"/l/0/en", Kind::LoneSurrogate}}},
      {R"(["a","\ud83d\ude00",{"b/c~":["\ud800\ud800"]}])", R"(["a","\ud83d\ude00",{"b/c~":["\ufffd\ufffd"]}])",
       {{"/2/b~1c~0/0", Kind::LoneSurrogate}}},
      {R"({"\\ud800":"\\\ud800\"\u0041"})", R"({"\\ud800":"\\\ufffd\"\u0041"})", {{"/\\\\ud800", Kind::LoneSurrogate}}},
      {R"({"k\udbff":1})", R"({"k\ufffd":1})", {{"/k\\ufffd", Kind::LoneSurrogate}}},
      {R"({"x":"\ud800)", R"({"x":"\ufffd)", {{"/x", Kind::LoneSurrogate}}},
      {R"({"t":[{"after_start":1e999,"n":-1E+400}],"s":"1e999"})", R"({"t":[{"after_start":null ,"n":null   }],"s":"1e999"})",
       {{"/t/0/after_start", Kind::NumberOutOfRange}, {"/t/0/n", Kind::NumberOutOfRange}}},
      {R"([1e-999,12345678901234567890123,-0.5,"\u00e9"])", R"([1e-999,12345678901234567890123,-0.5,"\u00e9"])", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    std::vector<Engine::Json::MendedValue> mended;
    EXPECT_EQ(Engine::Json::MendUnreadableValues(c.text, mended), c.mendedText);
    std::vector<std::pair<std::string, Kind>> where;
    for (const auto& m : mended) where.emplace_back(m.pointer, m.kind);
    EXPECT_EQ(where, c.where);
  }
  std::vector<Engine::Json::MendedValue> mended;
  const auto value = Engine::Json::Parse(Engine::Json::MendUnreadableValues(R"({"a":"x\ud800y","b":1e999})", mended));
  ASSERT_TRUE(value);
  EXPECT_EQ((*value)["a"], "x\xEF\xBF\xBDy");
  EXPECT_TRUE((*value)["b"].is_null());
}

TEST(SdkJson, JsonHeldAsAStringInsideJson) {
  GameConfig inner;
  inner.SpendAreaOpenCost = "Loc,area_1,100\nLoc,area_2,200";
  Config outer;
  outer.game_config.SpendAreaOpenCost = Engine::RecordJson::ToJson(inner);
  const std::string text = Engine::SdkJson::Serialize(outer);
  auto back = Engine::SdkJson::Deserialize<Config>(text);
  ASSERT_TRUE(back.has_value());
  GameConfig innerBack;
  innerBack.IsNeedShowSpendAreaTutorial = false;
  ASSERT_TRUE(Engine::RecordJson::FromJsonOverwrite(back->game_config.SpendAreaOpenCost, innerBack));
  EXPECT_EQ(innerBack.SpendAreaOpenCost, inner.SpendAreaOpenCost);
  EXPECT_TRUE(innerBack.IsNeedShowSpendAreaTutorial);
}

// ---- general JSON with "$type" ----

struct LocalData {
  virtual ~LocalData() = default;
  int seconds = 0;
  ENGINE_JSON_FIELDS(LocalData, seconds)
};
struct TimeData : LocalData {
  int durationInMinutes = 5;
  ENGINE_JSON_FIELDS(TimeData, seconds, durationInMinutes)
};
struct AreaData : LocalData {
  std::string areaId;
  ENGINE_JSON_FIELDS(AreaData, seconds, areaId)
};
struct Settings {
  std::string leaderboardUniqueID;
  bool isEnable = true;
  std::shared_ptr<LocalData> localLeaderboardData;
  ENGINE_JSON_FIELDS(Settings, leaderboardUniqueID, isEnable, localLeaderboardData)
};
struct Remote {
  std::vector<Settings> leaderboardData;
  std::map<std::string, int> counts;
  ENGINE_JSON_FIELDS(Remote, leaderboardData, counts)
};

class GeneralJson : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::Json::RegisterType<TimeData, LocalData>("Game.Core.TimeData, Assembly-CSharp");
    Engine::Json::RegisterType<AreaData, LocalData>("Game.Core.AreaData, Assembly-CSharp");
  }
};

TEST_F(GeneralJson, TypeNamesPickTheConcreteRecord) {
  auto r = Engine::GeneralJson::Deserialize<Remote>(R"({"leaderboardData":[
      {"leaderboardUniqueID":"a","localLeaderboardData":{"$type":"Game.Core.TimeData, Assembly-CSharp","durationInMinutes":9}},
      {"leaderboardUniqueID":"b","isEnable":false,"localLeaderboardData":{"$type":"Game.Core.AreaData, Other","areaId":"x"}},
      {"leaderboardUniqueID":"c","localLeaderboardData":{"$type":"Game.Core.Missing, Assembly-CSharp"}}],
      "counts":{"k":2}})");
  ASSERT_TRUE(r.has_value());
  ASSERT_EQ(r->leaderboardData.size(), 3u);
  auto* time = dynamic_cast<TimeData*>(r->leaderboardData[0].localLeaderboardData.get());
  ASSERT_NE(time, nullptr);
  EXPECT_EQ(time->durationInMinutes, 9);
  EXPECT_TRUE(r->leaderboardData[0].isEnable);
  auto* area = dynamic_cast<AreaData*>(r->leaderboardData[1].localLeaderboardData.get());
  ASSERT_NE(area, nullptr);
  EXPECT_EQ(area->areaId, "x");
  EXPECT_FALSE(r->leaderboardData[1].isEnable);
  EXPECT_EQ(r->leaderboardData[2].localLeaderboardData, nullptr);
  EXPECT_EQ(r->counts.at("k"), 2);
}

TEST_F(GeneralJson, WritesTheTypeNameFirstAndReadsItBack) {
  Remote r;
  Settings s;
  s.leaderboardUniqueID = "a";
  auto t = std::make_shared<TimeData>();
  t->durationInMinutes = 3;
  s.localLeaderboardData = t;
  r.leaderboardData.push_back(s);
  const std::string text = Engine::GeneralJson::Serialize(r);
  EXPECT_NE(text.find(R"({"$type":"Game.Core.TimeData, Assembly-CSharp","seconds":0,"durationInMinutes":3})"),
            std::string::npos)
      << text;
  auto back = Engine::GeneralJson::Deserialize<Remote>(text);
  ASSERT_TRUE(back.has_value());
  auto* time = dynamic_cast<TimeData*>(back->leaderboardData.at(0).localLeaderboardData.get());
  ASSERT_NE(time, nullptr);
  EXPECT_EQ(time->durationInMinutes, 3);
}

TEST_F(GeneralJson, ShapeMismatchGivesNoValue) {
  EXPECT_FALSE(Engine::GeneralJson::Deserialize<Remote>("[1]").has_value());
  EXPECT_FALSE(Engine::GeneralJson::Deserialize<Remote>("").has_value());
  EXPECT_TRUE(Engine::GeneralJson::Deserialize<Remote>("{}").has_value());
}

}  // namespace

namespace {

TEST_F(GeneralJson, TopLevelPolymorphicRecord) {
  auto p = Engine::GeneralJson::Deserialize<std::shared_ptr<LocalData>>(
      R"({"$type":"Game.Core.AreaData, Assembly-CSharp","areaId":"z","SECONDS":4})");
  ASSERT_TRUE(p.has_value());
  auto* area = dynamic_cast<AreaData*>(p->get());
  ASSERT_NE(area, nullptr);
  EXPECT_EQ(area->areaId, "z");
  EXPECT_EQ(area->seconds, 4);
  // A base record without a type name is the base itself.
  auto base = Engine::GeneralJson::Deserialize<std::shared_ptr<LocalData>>(R"({"seconds":2})");
  ASSERT_TRUE(base.has_value() && *base);
  EXPECT_EQ((*base)->seconds, 2);
  EXPECT_EQ(dynamic_cast<AreaData*>(base->get()), nullptr);
}

TEST(SdkJsonNumbers, LenientForms) {
  struct N {
    int64_t big = 0;
    uint64_t u = 0;
    bool flag = false;
    float f = 0;
    std::string s;
    ENGINE_JSON_FIELDS(N, big, u, flag, f, s)
  };
  auto n = Engine::SdkJson::Deserialize<N>(R"({"big":"42","u":18446744073709551615,"flag":"True","f":"NaN","s":12})");
  ASSERT_TRUE(n.has_value());
  EXPECT_EQ(n->big, 42);
  EXPECT_EQ(n->u, UINT64_MAX);
  EXPECT_TRUE(n->flag);
  EXPECT_TRUE(std::isnan(n->f));
  EXPECT_EQ(n->s, "12");
}

}  // namespace
