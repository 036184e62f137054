#include "IAPFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Factory.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Core/UI/Filler/FillerLoadingUI.h"
#include "game/Core/UI/Filler/FillerLoadingUIProvider.h"
#include "game/Core/UI/_Main/UIRoot.h"

namespace IAPTesting {

using Core::UI::Providers::FillerLoadingUIProvider;

namespace {
class IAPProcessingTest : public IAPTest {
 protected:
  void SetUp() override {
    IAPTest::SetUp();
    MakeUIRoot();
    // No appear or disappear helpers: the filler switches at once.
    filler.fillerLoadingUIPrefab = Engine::Template("test_filler", [](Engine::GameObject& root) {
      auto ui = root.AddComponent<Core::FillerLoadingUI>();
      auto content = Engine::UI::CreateUIObject("Content", root.transform());
      ui->content = content->AddComponent<Engine::UI::CanvasGroup>();
      ui->loadingText = Engine::UI::CreateUIObject("Text", content->transform())->AddComponent<Engine::UI::Text>();
    });
    filler.ManualAwake();
    provider.processingConfig = Engine::Ptr<Core::IAP::IAPProcessingConfig>(&config);
  }
  void TearDown() override {
    FillerLoadingUIProvider::Instance = nullptr;
    IAPTest::TearDown();
  }
  // The filler's text and colour name, or "none" without a filler.
  std::string Overlay() const {
    auto* ui = FillerLoadingUIProvider::Filler();
    if (!ui) return "none";
    const auto c = ui->loadingText->color();
    const char* colour = c == config.successTextColor ? "green" : c == config.failedTextColor ? "red" : "white";
    return ui->Text() + " " + colour;
  }
  FillerLoadingUIProvider filler;
  Core::IAP::IAPProcessingConfig config;
};
}  // namespace

TEST_F(IAPProcessingTest, TheOverlayShowsWhileAPurchaseRunsAndClosesWithItsOutcome) {
  Start();
  const struct {
    const char* what;
    StoreAnswer answer;
    double answeredWithin;
    const char* outcome;
  } cases[] = {{"completed", StoreAnswer::After(1.0), 1.05, "Success green"},
               {"cancelled", StoreAnswer::Fail(StorePurchaseFailure::UserCancelled), 0.05, "Failed red"}};
  for (const auto& c : cases) {
    InAppStore::SetPurchaseAnswer("gems", c.answer);
    Buy("gems");
    EXPECT_EQ(Overlay(), "Processing white") << c.what;
    Advance(c.answeredWithin);
    EXPECT_EQ(Overlay(), c.outcome) << c.what;
    Advance(0.4);
    EXPECT_EQ(Overlay(), c.outcome) << c.what << ": up for half a second";
    Advance(0.2);
    EXPECT_EQ(Overlay(), "none") << c.what;
  }

  // A refused request shows nothing; a silent store keeps the overlay up, with no time-out.
  Buy("unknown");
  EXPECT_EQ(Overlay(), "none");
  InAppStore::SetPurchaseAnswer("gems", StoreAnswer::Silent());
  Buy("gems");
  Advance(120.0);
  EXPECT_EQ(Overlay(), "Processing white");
}

}  // namespace IAPTesting
