#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/devices/DeviceInfo.h"
#include "engine/devices/Devices.h"
#include "engine/core/Core.h"
#include "engine/ui/Text.h"
#include "sdk/OrvantaLocalization.h"
#include "sdk/OrvantaLocalizationText.h"
#include "test_support/WorldFixture.h"

namespace {

using namespace OrvantaSpace;
using Engine::Devices::DeviceInfo;
using Engine::Devices::LocaleService;
using Engine::Devices::SystemLanguage;

class Localization : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::Devices::ResetForNewRun();
    OrvantaLocalization::ResetForNewRun();
  }
  void TearDown() override {
    Engine::Devices::ResetForNewRun();
    OrvantaLocalization::ResetForNewRun();
  }
  static std::vector<LocalizationData> Rows() {
    LocalizationData greet;
    greet.code = "greet";
    greet.en = "Hello {1}, {1} has {2}\\nnext\\tcol";
    greet.de = "Hallo {1}";
    greet.zh = "你好";
    greet.hi = "नमस्ते";
    greet.ru = "";
    LocalizationData onlyEnglish;
    onlyEnglish.code = "only_en";
    onlyEnglish.en = "english";
    return {greet, onlyEnglish};
  }
  Engine::LogCapture log;
};

TEST_F(Localization, TheDeviceLanguageIsUsedWhenSupportedElseEnglish) {
  struct Case {
    SystemLanguage device;
    const char* localeCode;
    OrvantaLanguages expected;
    const char* warning;  // empty: none
  };
  const Case cases[] = {
      {SystemLanguage::German, "de", OrvantaLanguages::German, ""},
      {SystemLanguage::Polish, "pl", OrvantaLanguages::English, "Lanugage: Polish is not supported! Changing to English!"},
      {SystemLanguage::Unknown, "hi", OrvantaLanguages::Hindi, ""},
      {SystemLanguage::Unknown, "fr", OrvantaLanguages::English, ""},
      {SystemLanguage::ChineseTraditional, "zh", OrvantaLanguages::ChineseTraditional, ""},
  };
  for (const Case& c : cases) {
    DeviceInfo::facts().systemLanguage = c.device;
    LocaleService::defaultLanguage() = c.localeCode;
    log.Clear();
    OrvantaLocalization::Setup(Rows());
    EXPECT_EQ(OrvantaLocalization::currentLanguage, c.expected) << c.localeCode;
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), std::string(c.warning).empty() ? 0u : 1u) << c.localeCode;
    if (*c.warning) {
      EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, c.warning));
    }
  }
  // The three Chinese languages share one column.
  EXPECT_EQ(OrvantaLocalization::GetLocalizedText("greet"), "你好");
}

TEST_F(Localization, AFailingLocaleServiceIsLoggedAndGivesEnglish) {
  DeviceInfo::facts().systemLanguage = SystemLanguage::Unknown;
  LocaleService::answer() = Engine::Devices::NativeAnswer::Fail("java.lang.RuntimeException: no locale");
  OrvantaLocalization::Setup(Rows());
  EXPECT_EQ(OrvantaLocalization::currentLanguage, OrvantaLanguages::English);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "no locale"));
}

TEST_F(Localization, TextsFillPlaceholdersAndEscapes) {
  OrvantaLocalization::Setup(Rows());
  EXPECT_EQ(OrvantaLocalization::GetLocalizedText("greet", "Ann", "3 gems"), "Hello Ann, Ann has 3 gems\nnext\tcol");
  // Placeholders without a value stay as they are.
  EXPECT_EQ(OrvantaLocalization::GetLocalizedText("greet", std::nullopt, "x"), "Hello {1}, {1} has x\nnext\tcol");
  EXPECT_FALSE(OrvantaLocalization::keyNotFound);

  EXPECT_EQ(OrvantaLocalization::GetLocalizedText("abc"), "NOT FOUND[abc]");
  EXPECT_TRUE(OrvantaLocalization::keyNotFound);
  EXPECT_TRUE(OrvantaLocalization::NoLocalizationKey("abc"));
  EXPECT_FALSE(OrvantaLocalization::NoLocalizationKey("greet"));
  OrvantaLocalization::GetLocalizedText("greet");
  EXPECT_FALSE(OrvantaLocalization::keyNotFound);
}

TEST_F(Localization, AnEmptyOrAbsentColumnIsAnEmptyTextNotEnglish) {
  OrvantaLocalization::Setup(Rows());
  OrvantaLocalization::OverrideLanguage(OrvantaLanguages::Russian);
  EXPECT_EQ(OrvantaLocalization::GetLocalizedText("greet"), "");
  EXPECT_EQ(OrvantaLocalization::GetLocalizedText("only_en"), "");
  // A language outside the table falls back to English.
  OrvantaLocalization::OverrideLanguage(OrvantaLanguages::Polish);
  EXPECT_EQ(OrvantaLocalization::GetLocalizedText("only_en"), "english");
}

TEST_F(Localization, SetupRebuildsTheTableAndALaterRowReplacesAnEarlierOne) {
  std::vector<LocalizationData> rows = Rows();
  LocalizationData again;
  again.code = "greet";
  again.en = "Hi";
  rows.push_back(again);
  OrvantaLocalization::Setup(rows);
  EXPECT_EQ(OrvantaLocalization::GetLocalizedText("greet"), "Hi");
  EXPECT_EQ(OrvantaLocalization::localizationTexts.size(), 2u);
  OrvantaLocalization::Setup({});
  EXPECT_TRUE(OrvantaLocalization::localizationTexts.empty());
  EXPECT_EQ(OrvantaLocalization::GetLocalizedText("greet"), "NOT FOUND[greet]");
}

}  // namespace

namespace {

using OrvantaSpace::OrvantaLocalization;
using OrvantaSpace::OrvantaLocalizationText;
using OrvantaSpace::TextTransformation;

class LocalizationText : public TestSupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    OrvantaSpace::LocalizationData row;
    row.code = "title";
    row.en = "Your Privacy";
    OrvantaLocalization::Setup({row});
  }
  void TearDown() override {
    OrvantaLocalization::ResetForNewRun();
    WorldTest::TearDown();
  }
  // A label with its text component on the same object, starting with `current`.
  Engine::Ptr<OrvantaLocalizationText> Label(const std::string& key, TextTransformation how, const std::string& current) {
    auto go = Engine::GameObject::Create("Label");
    go->AddComponent<Engine::UI::Text>()->SetText(current);
    auto label = go->AddComponent<OrvantaLocalizationText>();
    label->key = key;
    label->textTransformation = how;
    return label;
  }
};

TEST_F(LocalizationText, StartPutsTheTransformedTextOrKeepsTheWidgetsOwn) {
  auto asIs = Label("title", TextTransformation::AsIs, "");
  auto upper = Label("title", TextTransformation::ToUpper, "");
  auto missing = Label("nope", TextTransformation::ToLower, "Kept TEXT");
  Step();
  EXPECT_EQ(asIs->textComponent->text(), "Your Privacy");
  EXPECT_EQ(upper->textComponent->text(), "YOUR PRIVACY");
  EXPECT_EQ(missing->textComponent->text(), "kept text");

  auto bare = Engine::GameObject::Create("Bare")->AddComponent<OrvantaLocalizationText>();
  bare->key = "title";
  Step();
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "No Text component attached!!"));
}

TEST(LocalizationTextCase, LatinGreekAndCyrillicLettersChangeCaseOtherTextStays) {
  struct Case {
    const char* text;
    const char* upper;
    const char* lower;
  };
  const Case cases[] = {
      {"Größe ÿ ×", "GRÖßE ÿ ×", "größe ÿ ×"},
      {"Привет, Ёж", "ПРИВЕТ, ЁЖ", "привет, ёж"},
      {"Αθήνα ς", "ΑΘήΝΑ ς", "αθήνα ς"},  // accented Greek letters keep their case
      {"你好 abc 1{1}", "你好 ABC 1{1}", "你好 abc 1{1}"},
      {"a\xFF\xC3" "b", "A\xFF\xC3" "B", "a\xFF\xC3" "b"},  // bytes that are not UTF-8 stay as they are
  };
  for (const Case& c : cases) {
    EXPECT_EQ(OrvantaLocalizationText::Transform(c.text, TextTransformation::ToUpper), c.upper) << c.text;
    EXPECT_EQ(OrvantaLocalizationText::Transform(c.text, TextTransformation::ToLower), c.lower) << c.text;
    EXPECT_EQ(OrvantaLocalizationText::Transform(c.text, TextTransformation::AsIs), c.text);
  }
}

}  // namespace
