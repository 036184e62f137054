/*
 * Checks how the flags of several windows are combined and passed on to input, interstitial ads,
 * sounds and the tutorial highlight. Adding or removing a window's configuration recombines the
 * flags of the listed windows, and services are written only when the combination changes. A block
 * therefore lasts until its last holder is gone, whether that is a window or a provider. The later
 * tests cover the lifetime of the combined record and of a window destroyed while still listed.
 */
#include <gtest/gtest.h>

#include "UIFixture.h"

namespace {

using UITest::UIConfig;
using UITest::UIRoot;

class UIConfigTest : public UITest::UIFixture {
 protected:
  void SetUp() override {
    UIFixture::SetUp();
    MakeServices();
  }
  // The last three flags default to off, so a case names only what it blocks.
  static UIConfig Blocks(bool input, bool interstitial, bool sounds = false, bool banner = false, bool tutorial = false) {
    UIConfig c;
    c.disablePlayerInput = input;
    c.disableInterstitial = interstitial;
    c.disableGameSounds = sounds;
    c.disableBanner = banner;
    c.disableUnmaskTutorial = tutorial;
    return c;
  }
};

TEST_F(UIConfigTest, FlagsSwitchOnlyWhenTheCombinationChanges) {
  auto first = MakeWindow(Blocks(true, true));
  auto second = MakeWindow(Blocks(true, true));
  UIRoot::RegisterUI(10, first.get());
  EXPECT_TRUE(InputOn() && !InterstitialBlocked()) << "registering blocks nothing";

  UIRoot::AddConfiguration(first.get());
  EXPECT_FALSE(InputOn());
  EXPECT_TRUE(InterstitialBlocked());
  EXPECT_TRUE(SoundsOn()) << "a window that blocks no sounds leaves them on";

  // Switched from elsewhere meanwhile: a second window with the same flags writes nothing.
  Infrastructure::Services::InputSystem::InputEnable(true);
  Infrastructure::Services::AdsProvider::IsInterstitialForceDisabled = false;
  UIRoot::AddConfiguration(second.get());
  EXPECT_TRUE(InputOn());
  EXPECT_FALSE(InterstitialBlocked());

  // Brings the services back in line with the combined flags, so that a release that came too
  // early, with the first removal, would show.
  Infrastructure::Services::InputSystem::InputEnable(false);
  Infrastructure::Services::AdsProvider::IsInterstitialForceDisabled = true;
  UIRoot::RemoveConfiguration(first.get());
  EXPECT_FALSE(InputOn()) << "the second window still holds the flag";
  EXPECT_TRUE(InterstitialBlocked());
  // The last holder leaves, the combination changes, and only now are the services written again.
  UIRoot::RemoveConfiguration(second.get());
  EXPECT_TRUE(InputOn());
  EXPECT_FALSE(InterstitialBlocked());
}

TEST_F(UIConfigTest, EachFlagReachesOnlyItsOwnService) {
  struct Case {
    const char* name;
    UIConfig config;
    bool inputOn, interstitialBlocked, soundsOn, highlightShown;
  };
  // Shown before any flag is set, so the tutorial case can watch it being hidden and then resumed.
  highlight = ShowOverlay();
  for (const Case& c : {Case{"input", Blocks(true, false), false, false, true, true},
                        Case{"interstitial", Blocks(false, true), true, true, true, true},
                        Case{"sounds", Blocks(false, false, true), true, false, false, true},
                        Case{"banner only", Blocks(false, false, false, true), true, false, true, true},
                        Case{"tutorial", Blocks(false, false, false, false, true), true, false, true, false}}) {
    SCOPED_TRACE(c.name);
    Orvanta::ShowBanner();
    auto window = MakeWindow(c.config);
    UIRoot::AddConfiguration(window.get());
    EXPECT_EQ(InputOn(), c.inputOn);
    EXPECT_EQ(InterstitialBlocked(), c.interstitialBlocked);
    EXPECT_EQ(SoundsOn(), c.soundsOn);
    EXPECT_EQ(highlight->activeSelf(), c.highlightShown);
    EXPECT_TRUE(Orvanta::bannerShown()) << "the banner is never combined";
    EXPECT_FALSE(Core::UI::Foundation::UIConfigurationHelper::config()->disableBanner);
    // Removing within the loop lets every case start from free services, which the checks below
    // confirm.
    UIRoot::RemoveConfiguration(window.get());
    EXPECT_TRUE(InputOn());
    EXPECT_FALSE(InterstitialBlocked());
    EXPECT_TRUE(SoundsOn());
    EXPECT_TRUE(highlight->activeSelf()) << "the highlight resumes";
  }
}

TEST_F(UIConfigTest, AddingTwiceIsRefusedAndOneRemovalReleases) {
  auto window = MakeWindow(Blocks(true, false), "Shop");
  UIRoot::AddConfiguration(window.get());
  // The refused call leaves a single entry in the list, so one removal is enough to give input
  // back.
  UIRoot::AddConfiguration(window.get());
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1u);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Something wrong: UIElement Shop has already been registered."));
  EXPECT_EQ(root->configurationHelper.elements.size(), 1u);
  UIRoot::RemoveConfiguration(window.get());
  EXPECT_TRUE(InputOn());
  UIRoot::RemoveConfiguration(window.get());  // not listed: recombines, changes nothing
  EXPECT_TRUE(InputOn());
}

TEST_F(UIConfigTest, TheCombinedRecordIsReplacedAndOutlivesItsRoot) {
  // Held across the change: combining publishes a new record and leaves the one already handed out
  // as it was.
  auto before = Core::UI::Foundation::UIConfigurationHelper::config();
  auto window = MakeWindow(Blocks(false, false, false, false, true));
  UIRoot::AddConfiguration(window.get());
  EXPECT_FALSE(before->disableUnmaskTutorial) << "a record taken earlier keeps its values";
  EXPECT_TRUE(Core::UI::Foundation::UIConfigurationHelper::config()->disableUnmaskTutorial);

  // A highlight shown while the combined flag is set starts hidden.
  auto late = ShowOverlay();
  EXPECT_FALSE(late->activeSelf());

  // Destruction is carried out during Step, after which a new root can be made.
  Engine::Object::Destroy(root->gameObject());
  Step();
  MakeRoot();
  EXPECT_TRUE(root->configurationHelper.elements.empty());
  // The record is reached statically and not through the root, so the new root, with nothing
  // listed, still sees the flag that the old one combined.
  EXPECT_TRUE(Core::UI::Foundation::UIConfigurationHelper::config()->disableUnmaskTutorial);
}

TEST_F(UIConfigTest, AProvidersHideAndAWindowsRemovalEachLeaveWhatTheOtherStillBlocks) {
  for (bool providerLast : {false, true}) {
    SCOPED_TRACE(providerLast ? "the provider hides last" : "the window is removed last");
    UITest::BlockingProvider provider;
    // A provider blocks input and interstitials by default. With sounds added it holds the same
    // three services as the window.
    provider.disableGameSoundsOnShow = true;
    auto window = MakeWindow(Blocks(true, true, true));
    // In either branch, one of the two holders has come and gone by the time of the checks below,
    // and the other alone must keep all three services blocked.
    if (providerLast) {
      provider.OnShow();
      UIRoot::AddConfiguration(window.get());
      UIRoot::RemoveConfiguration(window.get());
    } else {
      UIRoot::AddConfiguration(window.get());
      provider.OnShow();
      provider.OnHide();
    }
    EXPECT_FALSE(InputOn());
    EXPECT_TRUE(InterstitialBlocked());
    EXPECT_FALSE(SoundsOn());
    if (providerLast)
      provider.OnHide();
    else
      UIRoot::RemoveConfiguration(window.get());
    EXPECT_TRUE(InputOn());
    EXPECT_FALSE(InterstitialBlocked());
    EXPECT_TRUE(SoundsOn());
  }
}

}  // namespace

namespace {

TEST_F(UIConfigTest, AWindowDestroyedWhileShownKeepsBlockingUntilRemovedAndIsNeverRead) {
  auto gone = MakeWindow(Blocks(true, false));
  // Taken while the window is alive, because after its destruction the address is all that is left
  // to find its entry by.
  auto* identity = static_cast<Core::UI::Foundation::IConfigurableUIElement*>(gone.get());
  UIRoot::AddConfiguration(gone.get());
  Engine::Object::Destroy(gone->gameObject());
  Step();
  auto other = MakeWindow(Blocks(false, true));
  UIRoot::AddConfiguration(other.get());  // recombines over the destroyed one
  // The destroyed window's input flag still counts, although the other window's arrival has just
  // recombined everything.
  EXPECT_FALSE(InputOn());
  UIRoot::RemoveConfiguration(identity);
  EXPECT_TRUE(InputOn());
  // Still held by the other window, so removing the destroyed one released input alone.
  EXPECT_TRUE(InterstitialBlocked());
}

}  // namespace
