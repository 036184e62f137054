#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/data/Files.h"
#include "engine/data/PreferenceStore.h"
#include "engine/devices/SystemBrowser.h"
#include "engine/input/Input.h"
#include "engine/ui/Factory.h"
#include "ModuleFixture.h"
#include "sdk_extensions/Discord/Discord.h"
#include "sdk_extensions/Discord/DiscordEvents.h"
#include "sdk_extensions/Discord/DiscordManager.h"
#include "sdk_extensions/Discord/DiscordUI.h"
#include "test_support/DataFolder.h"

namespace {

namespace DC = Kestrow::OrvantaExternals::Discord;
using DC::DiscordEvents;
using DC::DiscordManager;
using Engine::Devices::SystemBrowser;

constexpr const char* kInvite = "https://discord.gg/tycoon";

// The module's template as content lays it out: the manager and its window.
class DiscordTest : public Modules::ModuleTest {
 protected:
  void SetUp() override {
    ModuleTest::SetUp();
    DiscordManager::ResetForNewRun();
    auto build = [](Engine::GameObject& root) {
      root.AddComponent<DiscordManager>();
      auto window = Engine::UI::CreateUIObject("DiscordUI", root.transform());
      auto part = [&](const char* name) { return Engine::UI::CreateUIObject(name, window->transform()); };
      auto ui = window->AddComponent<DC::DiscordUI>();
      auto animation = window->AddComponent<DC::DiscordWindowAnimation>();
      ui->windowAnimation = animation;
      ui->content = animation->content = part("Content")->AddComponent<Engine::UI::CanvasGroup>();
      ui->background = animation->background = part("Background")->AddComponent<Engine::UI::CanvasGroup>();
      animation->rewardHolder = part("RewardHolder")->AddComponent<Engine::UI::CanvasGroup>();
      ui->rewardText = part("Reward")->AddComponent<Engine::UI::Text>();
      ui->rewardIconHolder = part("RewardIcon");
      ui->getRewardEffect = part("Effect");
      ui->discordButton = part("Join")->AddComponent<Engine::UI::Button>();
      ui->closeButton = part("Close")->AddComponent<Engine::UI::Button>();
    };
    Engine::Assets::Resources::Register<const Engine::Template>(
        DiscordManager::kTemplateName, std::make_shared<const Engine::Template>(DiscordManager::kTemplateName, build));
    DiscordEvents::OnShowWindowWithDelay.Add([this] { shows.push_back("delayed"); });
    DiscordEvents::OnShowWindowImmediately.Add([this] { shows.push_back("now"); });
    DiscordEvents::OnReceiveReward.Add([this](int reward) { rewards.push_back(reward); });
  }
  void TearDown() override {
    DiscordEvents::OnShowWindowWithDelay.Clear();
    DiscordEvents::OnShowWindowImmediately.Clear();
    DiscordEvents::OnHideWindow.Clear();
    DiscordEvents::OnJoinButtonClicked.Clear();
    DiscordEvents::OnReceiveReward.Clear();
    DiscordManager::ResetForNewRun();
    Engine::Time::SetTimeScale(1.0f);
    Engine::AudioListener::SetVolume(1.0f);
    ModuleTest::TearDown();
  }
  static std::string Section(const std::string& extra = "") {
    return std::string("{\"enabled\":true,\"showAfterLevel\":2,\"reward\":40,\"discordUrl\":\"") + kInvite + "\"" +
           (extra.empty() ? "" : ",") + extra + "}";
  }
  void Starts(const std::optional<std::string>& section) {
    Orvanta::remoteConfig().DiscordData = section;
    DC::Discord::Initialize();
    Step(2);
  }
  // Closes the game and opens it again with the same files and preferences.
  void Relaunch() {
    NewWorld();
    Orvanta::ResetForNewRun();
    OrvantaSpace::OrvantaManager::initialized = true;
    shows.clear();
    rewards.clear();
  }
  void LeaveAndReturn() {
    world->SetApplicationPause(true);
    Step();
    world->SetApplicationPause(false);
    Step();
  }
  DC::DiscordUI& Window() { return *world->Find("[DiscordManager]")->GetComponentInChildren<DC::DiscordUI>(); }
  static void SetLevel(int level) { Engine::PlayerPrefs::SetInt("orvanta_level", level); }
  static bool Paused() { return Engine::Time::timeScale() == 0.0f && Engine::AudioListener::volume() == 0.0f; }

  TestSupport::DataFolder data{"discord"};
  std::vector<std::string> shows;
  std::vector<int> rewards;
};

TEST_F(DiscordTest, TheFacadeShowsAtOnceWithoutAnArgumentAndAfterTheDelayWithTrue) {
  SetLevel(0);
  Starts(Section("\"delayBeforeShow\":3"));
  DC::Discord::Show();
  DC::Discord::Show(true);
  EXPECT_EQ(shows, (std::vector<std::string>{"now", "delayed"}));
  EXPECT_EQ(Contexts("discord_shown").size(), 2u);
  Step();
  EXPECT_TRUE(Paused());
  Window().Hide();
  EXPECT_FALSE(Paused());
  Advance(2.9);
  EXPECT_FALSE(Paused());
  Advance(0.2);
  EXPECT_TRUE(Paused());
  EXPECT_EQ(Window().rewardText->text(), "+40");
}

TEST_F(DiscordTest, TheStartShowWaitsTheGameTimeDelayAndThenTheWindowsRealTimeDelay) {
  SetLevel(2);
  Starts(Section("\"showAfterGameStart\":true,\"delayAfterStart\":4,\"delayBeforeShow\":1"));
  Advance(3.8);
  EXPECT_TRUE(shows.empty());
  Advance(0.3);
  EXPECT_EQ(shows, std::vector<std::string>{"delayed"});
  Advance(0.8);
  EXPECT_FALSE(Paused());
  Advance(0.3);
  EXPECT_TRUE(Paused());
}

TEST_F(DiscordTest, LevelUpsShowAtOnceFromTheLevelAndPacedByTheDelayBetweenShows) {
  SetLevel(0);
  Starts(Section("\"delayBetweenShows\":10"));
  SetLevel(1);
  Advance(1.1);
  world->Find("[DiscordManager]")->GetComponent<DiscordManager>()->TryShowDiscord(false);
  EXPECT_TRUE(shows.empty());
  EXPECT_TRUE(log.Contains("OrvantaDiscord: Discord offer is not ready (level)."));
  SetLevel(2);
  Advance(1.1);
  EXPECT_EQ(shows, std::vector<std::string>{"now"});
  Window().Hide();
  SetLevel(3);
  Advance(1.1);
  EXPECT_EQ(shows.size(), 1u);
  EXPECT_TRUE(log.Contains("OrvantaDiscord: Discord offer is not ready (time)."));
}

TEST_F(DiscordTest, JoinLeaveAndReturnPayOnceAndTheWindowPlaysItsRewardBeforeClosing) {
  SetLevel(2);
  Starts(Section());
  DC::Discord::Show();
  Advance(0.5);
  EXPECT_TRUE(Window().discordButton->gameObject()->activeSelf());
  Window().discordButton->Press();
  EXPECT_EQ(SystemBrowser::openedUrls(), std::vector<std::string>{kInvite});
  EXPECT_EQ(Contexts("discord_join").size(), 1u);
  LeaveAndReturn();
  EXPECT_EQ(rewards, std::vector<int>{40});
  EXPECT_EQ(Contexts("discord_reward").size(), 1u);
  EXPECT_TRUE(log.Contains("Receiving reward for join : 40"));
  EXPECT_TRUE(Paused());
  Advance(1.1);
  EXPECT_TRUE(Window().getRewardEffect->activeSelf());
  EXPECT_FALSE(Window().rewardIconHolder->activeSelf());
  Advance(1.0);
  EXPECT_FALSE(Paused());
  LeaveAndReturn();
  EXPECT_EQ(rewards.size(), 1u);
  Relaunch();
  SetLevel(9);
  Starts(Section("\"showAfterGameStart\":true"));
  Advance(2.0);
  EXPECT_TRUE(shows.empty());
  EXPECT_TRUE(rewards.empty());
  EXPECT_FALSE(DiscordManager::Initialized);
}

TEST_F(DiscordTest, AQuitAfterTheJoinIsPaidAtTheNextStart) {
  SetLevel(2);
  Starts(Section());
  DiscordEvents::JoinButtonClicked();
  Relaunch();
  Starts(Section());
  EXPECT_EQ(rewards, std::vector<int>{40});
  EXPECT_EQ(Engine::Files::ReadAllText(Engine::Files::PersistentDataPath() + "/DiscordSaveData.json").value_or(""),
            "{\"clicked\":true,\"rewardReceived\":true}");
}

TEST_F(DiscordTest, AnAbsentEmptyOrDisabledSectionLeavesTheModuleIdle) {
  const std::optional<std::string> sections[] = {std::nullopt, std::string(""), std::string("{\"enabled\":false}")};
  for (const auto& section : sections) {
    SCOPED_TRACE(section.value_or("(absent)"));
    SetLevel(5);
    Starts(section);
    SetLevel(6);
    Advance(2.0);
    EXPECT_FALSE(DiscordManager::Initialized);
    EXPECT_TRUE(shows.empty());
    Relaunch();
    DiscordManager::ResetForNewRun();
  }
}

TEST_F(DiscordTest, AnUnreadableSaveFileIsReportedAndTheModuleGoesOnFromANewRecord) {
  ASSERT_TRUE(Engine::Files::WriteAllText(Engine::Files::PersistentDataPath() + "/DiscordSaveData.json", "{broken"));
  SetLevel(2);
  Starts(Section());
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Discord save file was invalid!"));
  EXPECT_TRUE(DiscordManager::Initialized);
  DiscordEvents::JoinButtonClicked();
  EXPECT_EQ(Engine::Files::ReadAllText(Engine::Files::PersistentDataPath() + "/DiscordSaveData.json").value_or(""),
            "{\"clicked\":true,\"rewardReceived\":false}");
}

TEST_F(DiscordTest, AnInviteThatIsNotAWebAddressIsLoggedAndNotOpened) {
  SetLevel(2);
  Starts("{\"enabled\":true,\"reward\":5,\"discordUrl\":\"intent://evil\"}");
  DiscordEvents::JoinButtonClicked();
  EXPECT_TRUE(SystemBrowser::requests().empty());
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "[Discord] "));
}

TEST_F(DiscordTest, TheKeyboardKeySAsksForADelayedShowWithoutChecks) {
  SetLevel(0);
  Starts(Section());
  world->System<Engine::InputManager>().QueueKey(Engine::KeyCode::S, true);
  Step();
  EXPECT_EQ(shows, std::vector<std::string>{"delayed"});
}

}  // namespace
