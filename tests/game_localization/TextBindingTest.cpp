#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Factory.h"
#include "engine/ui/Text.h"
#include "game/Localization/TextSetter/LocalizationSelfInitializer.h"
#include "game/Localization/TextSetter/LocalizationTextSetter.h"
#include "LocalizationFixture.h"

namespace {

using namespace LocalizationTest;
using Core::Localization::FormatObject;
using Core::Localization::LocalizationSetData;

class TextBindingTest : public LocalizationFixture {
 protected:
  void SetUp() override {
    LocalizationFixture::SetUp();
    Add("count", "{0} of {1}", {{L::Russian, "{0} из {1}"}});
    Start(L::Russian);
  }
  LocalizationObject* Entry(const std::string& key) {
    for (auto& e : entries)
      if (e->Key() == key) return e.get();
    return nullptr;
  }
};

TEST_F(TextBindingTest, EachBindingRepairsItsFormatAndPlacesItsArguments) {
  Core::Localization::SimpleFormatSet simple;
  simple.LocalizationObject = Entry("apply");
  simple.SetObject("!");
  EXPECT_EQ(simple.GetText(latin, latinMaterial).Text, "Применить!");
  EXPECT_EQ(simple.GetFormat(), "{0}{1}");
  EXPECT_EQ(simple.GetText(latin, latinMaterial).Text, "Применить{1}") << "a second use lacks the value, as written";

  Core::Localization::LocalizationTextFormatObjects objects;
  objects.LocalizationObject = Entry("apply");
  objects.AdditionalFormatObjects = {FormatObject{0, true, "a", {}}, FormatObject{0, true, "b", {}}};
  EXPECT_EQ(objects.GetText(latin, latinMaterial).Text, "Применить a b");
  EXPECT_EQ(objects.GetFormat(), "{0} {1} {2}");

  Core::Localization::LocalizationTextFormatToLocalizationText inner;
  inner.LocalizationObject = Entry("count");
  inner.SetMoreToLocalizationTextFormat(std::vector<std::string>{"3", "5"});
  EXPECT_EQ(inner.GetText(latin, latinMaterial).Text, "3 из 5");
  inner.SetMoreToLocalizationTextFormat(std::vector<std::string>{"3"});
  EXPECT_EQ(inner.GetText(latin, latinMaterial).Text, "3 из {1}") << "formatting never throws";

  inner.formatOverrides = {{L::Russian, "[{0}]"}, {L::French, "<{0}>"}};
  EXPECT_EQ(inner.GetText(latin, latinMaterial).Text, "[3 из {1}]");

  Core::Localization::LocalizationTextSetter empty;
  LocalizationSetData none = empty.GetText(latin, latinMaterial);
  EXPECT_EQ(none.Text, "");
  EXPECT_FALSE(none.FontData);
}

TEST_F(TextBindingTest, AnArgumentInTheDefaultLanguageMakesTheWholeTextTakeTheDefaultFont) {
  struct Case {
    const char* name;
    std::vector<FormatObject> arguments;
    std::shared_ptr<Engine::Rendering::Material> material;
  };
  for (const Case& k : {Case{"plain", {FormatObject{0, true, "x", {}}}, cyrillicMaterial},
                        Case{"translated", {FormatObject{0, false, {}, Entry("title")}}, cyrillicMaterial},
                        Case{"English only", {FormatObject{0, false, {}, Entry("only_en")}}, latinMaterial}}) {
    SCOPED_TRACE(k.name);
    Core::Localization::LocalizationTextFormatObjects outer;
    outer.LocalizationObject = Entry("apply");
    outer.AdditionalFormatObjects = k.arguments;
    EXPECT_EQ(outer.GetText(latin, latinMaterial).FontData->GetMaterial(), k.material);
    Core::Localization::LocalizationTextFormatToLocalizationText inner;
    inner.LocalizationObject = Entry("count");
    inner.AdditionalFormatObjectsToText = k.arguments;
    EXPECT_EQ(inner.GetText(latin, latinMaterial).FontData->GetMaterial(), k.material);
  }
}

TEST_F(TextBindingTest, SetDataToIndexChangesOnlyAnEntryInsideTheList) {
  namespace Setter = Core::Localization::Helper::DataSetterToLocalizationTextFormat;
  std::vector<FormatObject> list(2);
  for (int index : {2, -1}) Setter::SetDataToIndex(list, "x", index);
  EXPECT_EQ(list[0].TextToField, "");
  EXPECT_EQ(list[1].TextToField, "");
  Setter::SetDataToIndex(list, Engine::Ptr<LocalizationObject>(Entry("title")), 1);
  EXPECT_FALSE(list[1].useSimple);
  Setter::SetDataToIndex(list, "y", 1);
  EXPECT_TRUE(list[1].useSimple);
  EXPECT_EQ(list[1].GetString().Text, "y");
}

TEST_F(TextBindingTest, SetupSwitchesTheFontOnlyWhenItDiffers) {
  auto text = Engine::UI::CreateUIObject("Label")->AddComponent<Engine::UI::Text>();
  text->SetFont(latin);
  text->SetFontSharedMaterial(outlineMaterial);
  LocalizationSetData(std::string("A"), FontData(latin, nullptr)).Setup(*text, "");
  EXPECT_EQ(text->fontSharedMaterial(), outlineMaterial) << "same font, no material: only the text";
  EXPECT_EQ(text->text(), "A");
  LocalizationSetData(std::string("B"), FontData(cyrillic, nullptr)).Setup(*text, "<{0}>");
  EXPECT_EQ(text->font(), cyrillic);
  EXPECT_EQ(text->fontSharedMaterial(), nullptr) << "a new font takes its material, empty too";
  EXPECT_EQ(text->text(), "<B>");
  LocalizationSetData(std::string("C"), FontData(cyrillic, cyrillicMaterial)).Setup(*text, "");
  EXPECT_EQ(text->fontSharedMaterial(), cyrillicMaterial);
}

TEST_F(TextBindingTest, ASelfInitializerShowsItsTextOnceSetUpAndFollowsEveryLanguageChange) {
  for (bool setUpFirst : {true, false}) {
    SCOPED_TRACE(setUpFirst);
    service->isSetup = setUpFirst;
    auto go = Engine::UI::CreateUIObject("Title");
    go->SetActive(false);
    auto text = go->AddComponent<Engine::UI::Text>();
    text->SetFont(latin);
    text->SetFontSharedMaterial(latinMaterial);
    text->SetText("Choose a style");
    auto self = go->AddComponent<Core::Localization::LocalizationSelfInitializer>();
    self->textToSet = text;
    self->key = "title";
    go->SetActive(true);
    if (!setUpFirst) {
      EXPECT_EQ(text->text(), "Choose a style");
      service->OnSDKInitializeComplete();
    }
    EXPECT_EQ(text->text(), "Выберите стиль");
    EXPECT_EQ(text->fontSharedMaterial(), cyrillicMaterial);
    service->SetLanguages(L::English);
    EXPECT_EQ(text->text(), "Choose a style");
    EXPECT_EQ(text->fontSharedMaterial(), latinMaterial);
    service->SetLanguages(L::Russian);
    EXPECT_EQ(text->text(), "Выберите стиль");
    Engine::Object::Destroy(go.get());
    Step();
    service->SetLanguages(L::English);  // reaches no destroyed component
    service->SetLanguages(L::Russian);
  }
}

}  // namespace
