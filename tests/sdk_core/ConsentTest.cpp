// The SDK's own consent popup and its links, and the consent region's flow that replaces it.
#include "SdkFixture.h"
#include "engine/assets/Resources.h"
#include "engine/core/Template.h"
#include "engine/devices/AdCalls.h"
#include "engine/devices/AdMediation.h"
#include "engine/devices/SystemBrowser.h"
#include "sdk/GDPR/GdprManager.h"
#include "sdk/GDPR/GdprPopup.h"
#include "sdk/OrvantaLocalization.h"

namespace SdkCore {

using Engine::Devices::AdMediation;
using Engine::Devices::SystemBrowser;
using OrvantaSpace::LocalizationData;
using OrvantaSpace::OrvantaLocalization;

class Consent : public SdkTest {
 protected:
  void SetUp() override {
    SdkTest::SetUp();
    Engine::Assets::Resources::Register<const Engine::Template>(
        GdprPopup::kResourceName, std::make_shared<const Engine::Template>(GdprPopup::kResourceName, [](Engine::GameObject& root) {
          auto popup = root.AddComponent<GdprPopup>();
          auto window = [&](const char* name) {
            auto go = Engine::GameObject::Create(name);
            go->transform()->SetParent(root.transform(), false);
            go->SetActive(false);
            return go;
          };
          popup->releaseWindowWithAccept = window("ReleaseAccept");
          popup->releaseWindowWithClose = window("ReleaseClose");
          popup->testWindowWithAccept = window("TestAccept");
          popup->testWindowWithClose = window("TestClose");
          root.SetActive(false);
        }));
    AdMediation::settings().geography = AdMediation::ConsentFlowGeography::Other;
  }
  void TearDown() override {
    Engine::Assets::Resources::Unregister(GdprPopup::kResourceName);
    SdkTest::TearDown();
  }
  static void RemoteLinks(const std::string& terms, const std::string& privacy) {
    std::vector<LocalizationData> rows;
    LocalizationData row;
    row.code = GdprPopup::kTermOfUseKey;
    row.en = terms;
    rows.push_back(row);
    row.code = GdprPopup::kPrivacyPolicyKey;
    row.en = privacy;
    rows.push_back(row);
    OrvantaLocalization::Setup(rows);
  }
  // The one window shown, by its name; empty when the popup is hidden.
  static std::string ShownWindow() {
    auto popup = GdprPopup::instance;
    if (!popup || !popup->gameObject()->activeSelf()) return "";
    std::string shown;
    for (const auto& w : {popup->releaseWindowWithAccept, popup->releaseWindowWithClose, popup->testWindowWithAccept,
                          popup->testWindowWithClose})
      if (w->activeSelf()) shown += (shown.empty() ? "" : "+") + w->name();
    return shown;
  }
};

TEST_F(Consent, TheWindowShownDependsOnTheRemoteLinksAndOnTheConsentGiven) {
  struct Case {
    bool links;
    bool given;
    const char* window;
  };
  for (const Case& c : {Case{false, false, "TestAccept"}, Case{false, true, "TestClose"},
                        Case{true, false, "ReleaseAccept"}, Case{true, true, "ReleaseClose"}}) {
    SCOPED_TRACE(c.window);
    if (c.links) RemoteLinks("https://publisher.example/terms", "https://publisher.example/privacy");
    if (!c.links) OrvantaLocalization::Setup({});
    GdprManager::SaveGDPRConsent(c.given);
    Orvanta::ShowGDPRPopup();
    EXPECT_EQ(ShownWindow(), c.window);
    EXPECT_EQ(GdprPopup::instance->gameObject()->name(), GdprPopup::kInstanceName);
    Engine::Object::Destroy(GdprPopup::instance->gameObject());
    GdprPopup::instance.reset();
    Step();
  }
}

TEST_F(Consent, TheLinksOpenTheFixedAddressesWithoutRemoteTextsAndTheRemoteOnesWithThem) {
  GdprPopup::OpenURL(GdprPopup::kTermOfUseKey);
  GdprPopup::OpenURL(GdprPopup::kPrivacyPolicyKey);
  RemoteLinks("https://publisher.example/terms", "HTTP://publisher.example/privacy");
  GdprPopup::OpenURL(GdprPopup::kTermOfUseKey);
  GdprPopup::OpenURL(GdprPopup::kPrivacyPolicyKey);
  EXPECT_EQ(SystemBrowser::openedUrls(),
            (std::vector<std::string>{GdprManager::gdprTermOfUseLink, GdprManager::gdprPrivacyPolicyLink,
                                      "https://publisher.example/terms", "HTTP://publisher.example/privacy"}));
  EXPECT_EQ(GdprManager::gdprTermOfUseLink.rfind("https://", 0), 0u);
  EXPECT_EQ(GdprManager::gdprPrivacyPolicyLink.rfind("https://", 0), 0u);
}

// A remote text is not an address the browser may be handed blindly.
TEST_F(Consent, ALinkThatIsNotAWebAddressIsLoggedAndNotOpened) {
  for (const char* text : {"javascript:alert(1)", "file:///data/data/app/shared_prefs.xml", "intent://scan#Intent;end",
                           "https://", "ftp://publisher.example/terms", " https://publisher.example"}) {
    SCOPED_TRACE(text);
    log.Clear();
    RemoteLinks(text, text);
    GdprPopup::OpenURL(GdprPopup::kTermOfUseKey);
    EXPECT_TRUE(SystemBrowser::requests().empty());
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "is not an http or https address"));
  }
  // Any other key stands for itself, which is no address either.
  GdprPopup::OpenURL("gdpr_imprint_link");
  EXPECT_TRUE(SystemBrowser::requests().empty());
}

TEST_F(Consent, AcceptingStoresTheConsentAndTheNextShowMakesANewPopup) {
  Orvanta::ShowGDPRPopup();
  auto first = GdprPopup::instance;
  ASSERT_TRUE(first);
  first->ClickAccept();
  EXPECT_TRUE(GdprManager::gdprConsent());
  EXPECT_EQ(store->GetInt(GdprManager::kConsentKey), 1);
  EXPECT_TRUE(AdMediation::HasUserConsent());
  EXPECT_FALSE(GdprPopup::instance);
  Step();
  EXPECT_FALSE(first);
  Orvanta::ShowGDPRPopup();
  EXPECT_EQ(ShownWindow(), "TestClose");
}

TEST_F(Consent, TheConsentRegionGetsTheMediationFlowAndLeavesTheStoredFlagAlone) {
  AdMediation::settings().geography = AdMediation::ConsentFlowGeography::Gdpr;
  for (bool stored : {false, true}) {
    if (stored) GdprManager::SaveGDPRConsent(false);
    Orvanta::ShowGDPRPopup();
    EXPECT_FALSE(GdprPopup::instance);
    EXPECT_EQ(store->HasKey(GdprManager::kConsentKey), stored);
    if (stored) {
      EXPECT_EQ(store->GetInt(GdprManager::kConsentKey), 0);
    }
  }
  EXPECT_EQ(Engine::Devices::AdCalls::Count(AdMediation::kSdk, "ShowConsentFlowForExistingUser"), 2u);
}

TEST_F(Consent, TheManagerShowsThePopupOnlyWithoutConsent) {
  GdprManager::SaveGDPRConsent(true);
  GdprManager::init();
  EXPECT_EQ(ShownWindow(), "");
  GdprManager::SaveGDPRConsent(false);
  GdprManager::init();
  EXPECT_EQ(ShownWindow(), "TestAccept");
}

TEST_F(Consent, WithoutTheTemplateNothingShowsAndTheLineSaysSo) {
  Engine::Assets::Resources::Unregister(GdprPopup::kResourceName);
  Orvanta::ShowGDPRPopup();
  EXPECT_FALSE(GdprPopup::instance);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "no consent popup template"));
}

}  // namespace SdkCore
