#include <gtest/gtest.h>

#include "UIFixture.h"
#include "engine/core/Time.h"
#include "game/Core/UI/Filler/FillerLoadingUI.h"
#include "game/Core/UI/Filler/FillerLoadingUIProvider.h"
#include "game/Core/UI/Warnings/NoInternetWarning.h"
#include "game/Core/UI/Warnings/NoInternetWarningUIProvider.h"
#include "game/Features/SimpleAnimation/Helpers/CanvasGroupFades.h"

namespace {

using Core::UI::Providers::FillerLoadingUIProvider;
using Core::UI::Providers::NoInternetWarningUIProvider;

class FillerAndWarningTest : public UITest::UIFixture {
 protected:
  void SetUp() override {
    UIFixture::SetUp();
    filler.fillerLoadingUIPrefab = Engine::Template("test_filler", [](Engine::GameObject& root) {
      auto ui = root.AddComponent<Core::FillerLoadingUI>();
      auto content = Engine::UI::CreateUIObject("Content", root.transform());
      ui->content = content->AddComponent<Engine::UI::CanvasGroup>();
      Features::SimpleAnimation::Helpers::AddCanvasGroupFades(*content);
      ui->loadingText = Engine::UI::CreateUIObject("Text", content->transform())->AddComponent<Engine::UI::Text>();
      content->SetActive(false);
    });
    filler.ManualAwake();
    warnings.noInternetWarningPrefab = Engine::Template("test_no_internet", [](Engine::GameObject& root) {
      auto warning = root.AddComponent<NoInternetWarning>();
      warning->content = Engine::UI::CreateUIObject("Content", root.transform())->transform();
    });
    warnings.ManualAwake();
  }
  void TearDown() override {
    FillerLoadingUIProvider::Instance = nullptr;
    NoInternetWarningUIProvider::Instance = nullptr;
    UIFixture::TearDown();
  }
  FillerLoadingUIProvider filler;
  NoInternetWarningUIProvider warnings;
};

TEST_F(FillerAndWarningTest, TheFillerIsMadeOnceBlocksWhileShownAndGoesAtTheEndOfItsHide) {
  FillerLoadingUIProvider::SetText("early");
  FillerLoadingUIProvider::Hide();
  EXPECT_EQ(FillerLoadingUIProvider::Filler(), nullptr) << "nothing to change or hide before a show";

  FillerLoadingUIProvider::Show("Processing");
  auto* first = FillerLoadingUIProvider::Filler();
  FillerLoadingUIProvider::Show("Processing");
  ASSERT_EQ(FillerLoadingUIProvider::Filler(), first);
  EXPECT_TRUE(first->IsShown());
  EXPECT_TRUE(InterstitialBlocked());
  FillerLoadingUIProvider::SetText("Success");
  FillerLoadingUIProvider::SetTextColor(Engine::Color(0, 1, 0, 1));
  EXPECT_EQ(first->Text(), "Success");
  EXPECT_EQ(first->loadingText->color(), Engine::Color(0, 1, 0, 1));

  FillerLoadingUIProvider::Hide();
  EXPECT_TRUE(InterstitialBlocked()) << "blocked until the fade has ended";
  Advance(0.5);
  EXPECT_EQ(FillerLoadingUIProvider::Filler(), nullptr);
  EXPECT_FALSE(InterstitialBlocked());
}

TEST_F(FillerAndWarningTest, TheNoInternetWarningTakesOneShowEveryTwoSecondsAndThenGoes) {
  Advance(3.0);
  NoInternetWarningUIProvider::Show(Engine::Vector3(1, 2, 0));
  ASSERT_TRUE(NoInternetWarningUIProvider::IsShown());
  const float accepted = warnings.lastDisplayTime;
  Advance(1.0);
  NoInternetWarningUIProvider::Show(Engine::Vector3(5, 5, 0));
  EXPECT_EQ(warnings.lastDisplayTime, accepted) << "a second tap within 2 s is ignored";
  EXPECT_EQ(warnings.spawnedNoInternetWarning->content->position(), Engine::Vector3(1, 2, 0));
  Advance(1.5);  // grown (0.25 s), shown 1.5 s, shrunk (0.25 s)
  EXPECT_FALSE(NoInternetWarningUIProvider::IsShown());
  NoInternetWarningUIProvider::Show(Engine::Vector3(5, 5, 0));
  EXPECT_TRUE(NoInternetWarningUIProvider::IsShown()) << "a fresh warning after the pause";
  EXPECT_GT(warnings.lastDisplayTime, accepted + 2.0f);
}

}  // namespace
