#include <gtest/gtest.h>

#include <set>
#include <string>

#include "content/ContentAssets.h"
#include "content/Localization.h"
#include "engine/data/Csv.h"
#include "engine/devices/DeviceInfo.h"
#include "game/Localization/Core/Font/FontSettings.h"
#include "game/Localization/Core/LocalizationService.h"
#include "game/Localization/Core/LocalizationSettings.h"
#include "test_support/WorldFixture.h"

namespace {

using Core::Localization::LocalizationService;
using L = OrvantaSpace::OrvantaLanguages;

class LocalizationContentTest : public TestSupport::WorldTest {};

TEST_F(LocalizationContentTest, EveryTextOfTheTableIsFilledInEveryColumnOnce) {
  const auto rows = Engine::Csv::ParseQuoted(Content::LocalizationTableCsv());
  ASSERT_GE(rows.size(), 2u);
  EXPECT_EQ(rows[0], (Engine::Csv::Row{"code", "max_length", "en", "ar", "de", "fr", "hi", "it", "jp", "ko", "pt", "ru",
                                       "sp", "tr", "zh"}));
  std::set<std::string> keys;
  for (size_t r = 1; r < rows.size(); ++r) {
    SCOPED_TRACE(rows[r][0]);
    ASSERT_EQ(rows[r].size(), rows[0].size());
    EXPECT_TRUE(keys.insert(rows[r][0]).second) << "listed twice";
    for (size_t c = 2; c < rows[r].size(); ++c) EXPECT_FALSE(rows[r][c].empty()) << rows[0][c];
  }
}

TEST_F(LocalizationContentTest, TheServiceReadsTheTableAndDrawsEachLanguageInAFontOfItsOwnOrTheLatinOne) {
  LocalizationService service;
  Content::FillLocalizationService(service);
  auto& settings = *service._localizationSettings;
  const auto rows = Engine::Csv::ParseQuoted(Content::LocalizationTableCsv());
  ASSERT_EQ(settings.LocalizationObjects.size(), rows.size() - 1);
  const auto title = settings.GetLocalizationObject("stuff_visual_selection_title", L::Russian);
  ASSERT_TRUE(title);
  EXPECT_EQ(title->Text, "Выберите стиль");
  EXPECT_EQ(settings.GetDefaultLocalizationObject("stuff_visual_selection_title")->Text, "Choose a style");
  EXPECT_EQ(settings.LocalizationObjects.front()->Variants().size(), 12u) << "one variant per further column";

  auto& fonts = *settings.FontSettings;
  const auto english = fonts.DefaultFontSettings->GetFont("default");
  ASSERT_TRUE(english && english->GetFont()) << "loaded from the built-in resources by path";
  for (L language : {L::German, L::French, L::Spanish}) {
    SCOPED_TRACE(static_cast<int>(language));
    EXPECT_EQ(settings.GetFontVariant(language, "default")->GetFont(), english->GetFont()) << "Latin script";
  }
  for (L language : {L::Russian, L::Arabic, L::Japanese, L::Chinese, L::Hindi, L::Korean}) {
    SCOPED_TRACE(static_cast<int>(language));
    const auto font = settings.GetFontVariant(language, "outline");
    ASSERT_TRUE(font && font->GetFont());
    EXPECT_NE(font->GetFont(), english->GetFont());
  }
  // A text in the Latin font's own material is the default look.
  EXPECT_EQ(fonts.GetFontTag(english->GetFont(), english->GetFont()->material), "default");

  // Chinese of either script reads the one Chinese column.
  Engine::Devices::DeviceInfo::facts().systemLanguage = Engine::Devices::SystemLanguage::ChineseTraditional;
  service.Setup();
  EXPECT_EQ(service.CurrentLanguage(), L::Chinese);
  Engine::Devices::DeviceInfo::Reset();
}

}  // namespace
