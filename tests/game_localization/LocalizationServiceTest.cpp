#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "LocalizationFixture.h"

namespace {

using namespace LocalizationTest;
using Core::Localization::LanguageChangeCallback;
using Core::Localization::LanguageOverride;
using Core::Localization::LocalizationSetData;

using LanguageTest = LocalizationFixture;

TEST_F(LanguageTest, TheSavedLanguageWinsThenTheBuildOverrideOrDeviceWithOneRemap) {
  struct Case {
    const char* name;
    L device;
    std::optional<L> buildIn;
    std::optional<std::string> saved;
    L expected;
  };
  for (const Case& k : {Case{"device", L::German, {}, {}, L::German},
                        Case{"one remap step", L::Ukrainian, {}, {}, L::Russian},
                        Case{"remapped once only", L::Russian, {}, {}, L::English},
                        Case{"build override", L::German, L::Ukrainian, {}, L::Russian},
                        Case{"saved wins", L::Ukrainian, L::German, "French", L::French},
                        Case{"saved second name", L::German, {}, "Hungarian", L::Hugarian},
                        Case{"saved first name", L::German, {}, "Hugarian", L::Hugarian}}) {
    SCOPED_TRACE(k.name);
    Engine::PlayerPrefs::DeleteKey("language_key");
    if (k.saved) Engine::PlayerPrefs::SetString("language_key", *k.saved);
    service->languageOverrides = {LanguageOverride{L::Ukrainian, L::Russian}, LanguageOverride{L::Russian, L::English}};
    service->isNeedOverrideLanguageBuildIn = k.buildIn.has_value();
    service->overrideLanguageBuildIn = k.buildIn.value_or(L::English);
    Start(k.device);
    EXPECT_EQ(service->CurrentLanguage(), k.expected);
  }
}

TEST_F(LanguageTest, StartLogsTheLanguageAndSavingIsExplicit) {
  Start(L::Russian);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "Current language => Russian"));
  EXPECT_TRUE(service->IsSetuped());
  service->SetLanguages(L::French);
  EXPECT_FALSE(Engine::PlayerPrefs::HasKey("language_key")) << "switching saves nothing";
  service->SaveCurrentLanguage();
  EXPECT_EQ(Engine::PlayerPrefs::GetString("language_key"), "French");
  Start(L::Russian);
  EXPECT_EQ(service->CurrentLanguage(), L::French);
  service->ClearSavedLanguage();
  Start(L::Russian);
  EXPECT_EQ(service->CurrentLanguage(), L::Russian);
}

TEST_F(LanguageTest, ASavedNameOfNoLanguageIsIgnoredAndKept) {
  Engine::PlayerPrefs::SetString("language_key", "Klingon");
  Start(L::Russian);
  EXPECT_EQ(service->CurrentLanguage(), L::Russian);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "Saved language \"Klingon\" names no language; Russian is used."));
  EXPECT_EQ(Engine::PlayerPrefs::GetString("language_key"), "Klingon");
}

using LookupTest = LocalizationFixture;

TEST_F(LookupTest, TextsComeWithTheFontThatDrawsThem) {
  struct Case {
    L language;
    const char* key;
    const char* tag;
    std::string text;
    std::shared_ptr<Engine::Rendering::Material> material;  // none: the component keeps its font
  };
  Start(L::English);
  for (const Case& k : {Case{L::English, "title", "", "Choose a style", latinMaterial},
                        Case{L::English, "title", "outline", "Choose a style", outlineMaterial},
                        Case{L::Russian, "title", "", "Выберите стиль", cyrillicMaterial},
                        // No Russian text: the English one, in the English font.
                        Case{L::Russian, "only_en", "default", "Only English", latinMaterial},
                        // No font can draw French: the default text in the component's own font.
                        Case{L::French, "title", "", "Choose a style", nullptr},
                        Case{L::Russian, "missing", "", "fallback", nullptr}}) {
    SCOPED_TRACE(std::string(k.key) + " " + std::string(OrvantaSpace::ToString(k.language)));
    service->SetLanguages(k.language);
    LocalizationSetData data = service->GetText(k.key, "fallback", k.tag);
    EXPECT_EQ(data.Text, k.text);
    EXPECT_EQ(data.FontData ? data.FontData->GetMaterial() : nullptr, k.material);
  }
}

class Listener {
 public:
  void First(const LocalizationSetData& data) { received.push_back("first:" + data.Text); }
  void Second(const LocalizationSetData& data) { received.push_back("second:" + data.Text); }
  std::vector<std::string> received;
};

TEST_F(LookupTest, SubscriptionsAreGroupedByKeyAndResentOnLanguageChange) {
  Start(L::English);
  Listener a, b;
  auto first = LanguageChangeCallback::Of(&a, &Listener::First);
  auto second = LanguageChangeCallback::Of(&b, &Listener::Second);
  EXPECT_EQ(service->GetText("apply", "Apply!", "", first).Text, "Apply");
  EXPECT_TRUE(a.received.empty()) << "a lookup does not call back at once";
  service->GetText("apply", "Other default", "", first);  // same callback: kept once
  service->SubscribeToLanguageChangeEvent("apply", "Other default", "", second);
  service->SubscribeToLanguageChangeEvent("unknown", "First default", "", first);
  service->SubscribeToLanguageChangeEvent("unknown", "Second default", "", second);
  ASSERT_EQ(service->messageBus.size(), 2u);

  service->SetLanguages(L::Russian);
  EXPECT_EQ(a.received, (std::vector<std::string>{"first:Применить", "first:First default"}));
  EXPECT_EQ(b.received, (std::vector<std::string>{"second:Применить", "second:First default"}))
      << "a key without an entry re-sends its first subscriber's default text";

  service->UnsubscribeToLanguageChangeEvent(first);  // from the first record only
  a.received.clear();
  service->SetLanguages(L::English);
  EXPECT_EQ(a.received, (std::vector<std::string>{"first:First default"}));
}

using MergeTest = LocalizationFixture;

TEST_F(MergeTest, RemoteRowsReplaceKnownTextsAndAddKeysButNoVariants) {
  OrvantaSpace::LocalizationData onlyEnglish;
  onlyEnglish.code = "title";
  onlyEnglish.en = "Pick a style";
  OrvantaSpace::LocalizationData droppedRussian;
  droppedRussian.code = "only_en";
  droppedRussian.ru = "Только английский";
  OrvantaSpace::LocalizationData newKey;
  newKey.code = "sdk_text";
  newKey.en = "Thanks";
  newKey.fr = "Merci";
  OrvantaSpace::OrvantaRemoteConfig::remoteJsonConfig.localization = {{onlyEnglish, droppedRussian, newKey}};
  int setups = 0;
  service->OnSetup.Add([&setups] { ++setups; });
  Start(L::Russian);
  EXPECT_EQ(setups, 1);

  auto text = [this](const char* key, L language) { return settings->GetLocalizationObject(key, language)->Text; };
  EXPECT_EQ(text("title", L::English), "Pick a style");
  EXPECT_EQ(text("title", L::Russian), "Выберите стиль");
  EXPECT_EQ(text("only_en", L::Russian), "Only English");
  ASSERT_EQ(settings->LocalizationObjects.size(), 4u);
  EXPECT_EQ(settings->LocalizationObjects.back()->name(), "LocalizationObject_sdk_text");
  auto fresh = settings->GetLocalizationObject("sdk_text", L::French);
  EXPECT_EQ(fresh->Text, "Thanks");
  EXPECT_TRUE(fresh->GetDefaultStatus());
  LocalizationSetData shown = service->GetText("sdk_text", "", "");
  EXPECT_EQ(shown.Text, "Thanks");
  EXPECT_EQ(shown.FontData->GetMaterial(), latinMaterial) << "the English font draws the default text";
}

// A key authored twice, or served in two rows, has one entry that the merge and lookups use: the
// first in list order.
TEST_F(MergeTest, AKeyGivenTwiceMergesIntoItsFirstEntry) {
  Add("apply", "Apply again", {{L::Russian, "Применить снова"}});
  auto row = [](const char* code, const char* en, const char* ru) {
    OrvantaSpace::LocalizationData data;
    data.code = code;
    data.en = en;
    data.ru = ru;
    return data;
  };
  OrvantaSpace::OrvantaRemoteConfig::remoteJsonConfig.localization = {
      {row("apply", "Use", ""), row("sdk_text", "Thanks", ""), row("sdk_text", "", ""), row("sdk_text", "Thank you", ""),
       row("apply", "", "Использовать")}};
  Start(L::English);
  ASSERT_EQ(settings->LocalizationObjects.size(), 5u) << "one new entry for the key served three times";
  EXPECT_EQ(settings->LocalizationObjects[1]->DefaultVariant().TextVariant, "Use");
  EXPECT_EQ(settings->LocalizationObjects[1]->Variants().at(0).TextVariant, "Использовать");
  EXPECT_EQ(settings->LocalizationObjects[3]->DefaultVariant().TextVariant, "Apply again") << "the second entry is left alone";
  EXPECT_EQ(settings->GetLocalizationObject("apply", L::English)->Text, "Use");
  EXPECT_EQ(settings->GetLocalizationObject("sdk_text", L::English)->Text, "Thank you");
}

TEST_F(MergeTest, WithoutTheRemoteRecordNothingIsMergedAndTheServiceStillSetsUp) {
  OrvantaSpace::OrvantaRemoteConfig::initialized = false;
  int setups = 0;
  service->OnSetup.Add([&setups] { ++setups; });
  Start(L::English);
  EXPECT_TRUE(service->IsSetuped());
  EXPECT_EQ(setups, 1);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "no remote texts are merged"));
  EXPECT_EQ(settings->LocalizationObjects.size(), 3u);
}

using FontTest = LocalizationFixture;

TEST_F(FontTest, TagsCacheAndSharedColumnCodes) {
  EXPECT_EQ(fonts->GetFontTag(latin, latinMaterial), "default");
  EXPECT_EQ(fonts->GetFontTag(latin, outlineMaterial), "outline");
  EXPECT_EQ(fonts->GetFontTag(Font("Unknown"), nullptr), "default");
  EXPECT_EQ(fonts->GetFont(L::Russian, "ru", "")->GetMaterial(), fonts->GetFont(L::Russian, "ru", "default")->GetMaterial());

  // A tag Russian lacks falls back to its default preset and is cached under that tag.
  EXPECT_EQ(fonts->GetFont(L::Russian, "ru", "outline")->GetMaterial(), cyrillicMaterial);
  EXPECT_EQ(fonts->savedFonts.count("ru~outline"), 1u);

  // Languages coded "en" share cache entries.
  fonts->SaveFontToDictionary("en~default", FontData(cyrillic, cyrillicMaterial));
  fonts->SaveFontToDictionary("en~default", FontData(latin, latinMaterial));  // the first stays
  EXPECT_EQ(fonts->GetFont(L::Polish, "en", "default")->GetMaterial(), cyrillicMaterial);
  EXPECT_FALSE(fonts->GetFont(L::French, "fr", "default"));
  EXPECT_EQ(fonts->GetFont(L::English, "en", "default")->GetMaterial(), latinMaterial)
      << "the default language is answered from its settings";
}

TEST_F(FontTest, TheDefaultLookIsTheFontWithItsOwnMaterialAndPathsLoadFromTheResources) {
  // A default preset drawn with another material than the font's own is a look of its own.
  english->DefaultFontToUse = Core::Localization::FontPreset{"default", FontData(latin, outlineMaterial)};
  english->FontVariants.clear();
  EXPECT_EQ(fonts->GetFontTag(latin, outlineMaterial), "");
  EXPECT_EQ(fonts->GetFontTag(latin, latinMaterial), "default") << "no settings hold it";

  Engine::Assets::Resources::Register<const Engine::UI::FontAsset>("Fonts/Latin", latin);
  FontData byPath;
  byPath.fontPath = "Fonts/Latin";
  EXPECT_EQ(byPath.GetFont(), latin);
  FontData missing;
  missing.fontPath = "Fonts/Nowhere";
  EXPECT_EQ(missing.GetFont(), nullptr);
  Engine::Assets::Resources::Clear();
}

TEST_F(FontTest, EntriesAnswerTheirLanguagesAndLengths) {
  Start(L::English);
  const LocalizationObject& title = *entries[0];
  EXPECT_EQ(title.TryGetLocalization(L::German, false).Text, "");
  EXPECT_EQ(title.TryGetLocalization(L::German, true).Text, "Choose a style");
  EXPECT_EQ(title.TryGetLocalization(L::French, true).Text, "Choose a style") << "no font draws French";
  EXPECT_EQ(title.TryGetLocalization(L::Russian, true).Text, "Выберите стиль");
  EXPECT_EQ(title.GetMaxLength(), 19) << "the French variant, in characters";

  Add("zh", "Hello", {{L::Chinese, "你好"}});
  auto simplified = settings->GetLocalizationObject("zh", L::ChineseSimplified);
  EXPECT_EQ(simplified->Text, "Hello");
  EXPECT_TRUE(simplified->GetDefaultStatus());
  EXPECT_EQ(Core::Localization::LocalizationSettings::GetLanguageVariant(L::ChineseSimplified), "zh");
  EXPECT_EQ(Core::Localization::LocalizationSettings::GetLanguageVariant(L::Ukrainian), "en");
  EXPECT_EQ(Core::Localization::LocalizationSettings::GetLanguageVariant(std::string("zh")), L::Chinese);
}

}  // namespace
