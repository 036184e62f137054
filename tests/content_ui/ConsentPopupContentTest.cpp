// The shipped consent popup: four windows, each with the two links and accept or close, wired to
// the popup's actions.
#include <gtest/gtest.h>

#include <string>

#include "content/Content.h"
#include "engine/core/Transform.h"
#include "engine/devices/SystemBrowser.h"
#include "engine/ui/Selectable.h"
#include "sdk/GDPR/GdprManager.h"
#include "sdk/GDPR/GdprPopup.h"
#include "sdk/Orvanta.h"
#include "test_support/WorldFixture.h"

namespace {

using Engine::Devices::SystemBrowser;

class ConsentPopupContentTest : public TestSupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    Orvanta::ResetForNewRun();
    Content::RegisterAll();
  }
  void TearDown() override {
    Orvanta::ResetForNewRun();
    WorldTest::TearDown();
  }
  static Engine::Ptr<Engine::UI::Button> ButtonOf(const Engine::Ptr<Engine::GameObject>& window, const char* name) {
    Engine::Transform* t = window->transform()->Find(name);
    return t ? t->gameObject()->GetComponent<Engine::UI::Button>() : Engine::Ptr<Engine::UI::Button>();
  }
};

TEST_F(ConsentPopupContentTest, EveryWindowHasBothLinksAndAcceptOrClose) {
  auto popup = GdprPopup::getInstance();
  ASSERT_TRUE(popup);
  EXPECT_FALSE(popup->gameObject()->activeSelf()) << "shown only when asked for";
  struct Case {
    Engine::Ptr<Engine::GameObject> window;
    const char* last;
  };
  for (const Case& c : {Case{popup->releaseWindowWithAccept, "Accept"}, Case{popup->releaseWindowWithClose, "Close"},
                        Case{popup->testWindowWithAccept, "Accept"}, Case{popup->testWindowWithClose, "Close"}}) {
    ASSERT_TRUE(c.window);
    SCOPED_TRACE(c.window->name());
    EXPECT_FALSE(c.window->activeSelf());
    EXPECT_TRUE(ButtonOf(c.window, "TermsOfUse"));
    EXPECT_TRUE(ButtonOf(c.window, "PrivacyPolicy"));
    EXPECT_TRUE(ButtonOf(c.window, c.last));
  }
}

TEST_F(ConsentPopupContentTest, TheButtonsOpenTheLinksAcceptAndClose) {
  Orvanta::ShowGDPRPopup();
  auto popup = GdprPopup::instance;
  ASSERT_TRUE(popup);
  ASSERT_TRUE(popup->gameObject()->activeSelf());
  ASSERT_TRUE(popup->testWindowWithAccept->activeSelf());
  ButtonOf(popup->testWindowWithAccept, "TermsOfUse")->Press();
  ButtonOf(popup->testWindowWithAccept, "PrivacyPolicy")->Press();
  EXPECT_EQ(SystemBrowser::openedUrls(),
            (std::vector<std::string>{GdprManager::gdprTermOfUseLink, GdprManager::gdprPrivacyPolicyLink}));
  ButtonOf(popup->testWindowWithAccept, "Accept")->Press();
  EXPECT_TRUE(GdprManager::gdprConsent());
  Step();
  EXPECT_FALSE(popup);

  Orvanta::ShowGDPRPopup();
  popup = GdprPopup::instance;
  ASSERT_TRUE(popup && popup->testWindowWithClose->activeSelf());
  ButtonOf(popup->testWindowWithClose, "Close")->Press();
  EXPECT_FALSE(popup->gameObject()->activeSelf());
}

}  // namespace
