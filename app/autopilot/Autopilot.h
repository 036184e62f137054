#pragma once
// Plays the game as a person would, through the player's own inputs only: the joystick the hero's
// legs read and taps on the windows that wait for the player. A few times a second it chooses what
// to do (TargetChooser), walks there along the navigation mesh, stands still while the target
// works, waits while the game has taken input away, the arrival bus is on the road or the camera
// flies, and gives up a target that shows no progress for a few seconds.
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/autopilot/AutopilotSituation.h"
#include "app/autopilot/AutopilotTarget.h"
#include "app/autopilot/PathSteering.h"
#include "app/autopilot/ProgressWatch.h"
#include "app/autopilot/SceneIndex.h"
#include "app/autopilot/TargetChooser.h"
#include "app/autopilot/WindowTapper.h"
#include "engine/core/World.h"

namespace Core::Characters::Player {
class Hero;
}
namespace Core::TrafficSystem {
class HelicopterMountSpot;
}

namespace App {

class Autopilot {
 public:
  // Game seconds without a target after which the autopilot says why, and again while it stands
  // with the same reason (a new reason is said at once).
  static constexpr double kStandingReport = 60.0;
  static constexpr double kStandingRepeat = 600.0;
  // This near a pad on the ground the stick lets the helicopter coast on over it.
  static constexpr float kLandingReach = 9.0f;
  // Beyond a pad's boarding wait, how long getting aboard may take.
  static constexpr double kBoardingGrace = 5.0;
  // After the scene grew, how long until it is looked at once more.
  static constexpr double kSceneSettleTime = 3.0;

  struct Settings {
    // Game seconds between two choices.
    double decisionInterval = 0.25;
    // Game seconds without progress after which a target is given up.
    double patience = 4.0;
    // A given-up target is left alone this long.
    double retryAfter = 20.0;
    // Of one spell of answering windows, at most this much is added to a target's patience: the
    // player could not walk meanwhile, but a window that never lets go must not keep a target
    // that makes no progress forever.
    double windowHoldCredit = 30.0;
    // Game seconds between status lines; 0 prints none.
    double statusEvery = 10.0;
    // Boost offers are answered with their video button instead of close.
    bool watchAdverts = false;
    // Offer windows are answered with their purchase button instead of close.
    bool buyOffers = false;
    // Whether the passes' lit tasks button is tapped and its finished tasks collected.
    bool openPassTasks = true;
    // Whether the promotion and community windows and the rate popup are declined.
    bool answerPromotions = true;
    // Whether, once in a business, it stays there instead of walking to another location when it
    // has a reason (a play of one venue).
    bool staysInBusinesses = false;
  };

  explicit Autopilot(Engine::World& world);
  Autopilot(Engine::World& world, Settings settings);
  // Lets go of the stick.
  ~Autopilot();
  Autopilot(const Autopilot&) = delete;
  Autopilot& operator=(const Autopilot&) = delete;

  // Once a frame, after the world's step; the stick it sets applies in the next frame.
  void Frame();
  // "money …, location …, spend areas paid … open … of …, businesses purchased … completed … unlocked …"
  std::string StatusLine() const;
  static std::string LeaderboardPlace();
  // Every business of the catalogue that has a location, with its state:
  // "H1_HotDog_Truck=completed C1_Coffee_House=bought GS_Gas_Station=open …".
  std::string BusinessesLine() const;
  const std::optional<AutopilotTarget>& Target() const { return target; }
  // The pick-up zones a walk goes around: a zone hands the body its kind, and the hero drops what it
  // holds to take another (engines given up for the wrench rack's wrenches), so every zone of the
  // player's offering a kind other than the one carried or fetched. On the way to fetch another
  // kind, a zone of the carried kind is gone around too: it would fill the hands, and the fetched
  // kind would find no room (a spare wrench turned into three on the way to the engines). The
  // target's own zone holds the walk's goal and is walked into all the same.
  static std::vector<PathSteering::KeepOut> PickUpZonesToAvoid(const SceneIndex& scene,
                                                               const Core::InteractableItems::ItemHolderBase* carried,
                                                               ItemType fetched);

  // What the autopilot sees; the running game's hero and services unless replaced.
  std::function<AutopilotSituation()> look;
  // Hears every line the autopilot has to say.
  std::function<void(const std::string&)> print;

 private:
  void Decide(const AutopilotSituation& situation, double now);
  void Take(AutopilotTarget next, const AutopilotSituation& situation, double now);
  void Drop(const std::string& why);
  // While the hero is aboard the helicopter: flies it to the other island's pad with the stick and
  // taps the landing button its marker turns into; false while the hero is not aboard.
  bool Fly(const AutopilotSituation& situation, double now);
  static Core::Characters::Player::Hero* HeroNow();
  // Without a target this frame, for `why`; past kStandingReport the reason is said.
  void Stands(double now, const std::string& why);
  void Say(const std::string& line) const;
  void Release();
  // "business bought: …" and "business completed: …" for what the saved lists gained since the
  // last look (a new run says what it finds saved first).
  void SayBusinessChanges();
  // Gathers the scene again when a location has loaded or the game said it grew.
  void RefreshScene(double now);
  void ListenToTheGame();

  Engine::World& world;
  Settings settings;
  SceneIndex scene;
  // Game time at which the scene is gathered again; negative when nothing asks for it.
  double sceneDue = 0.0;
  // A second look a little after the scene grew: what an area builds comes in with its animation.
  double sceneSettled = -1.0;
  Engine::SubscriptionId loadedSubscription = 0, areaSubscription = 0, roomSubscription = 0;
  void* sceneLoader = nullptr;
  TargetChooser chooser;
  PathSteering steering;
  ProgressWatch watch;
  WindowTapper windows;
  std::optional<AutopilotTarget> target;
  double nextDecision = 0.0;
  double nextStatus = 0.0;
  // What the last wait was for, so it is said once.
  std::string waitingFor;
  bool idle = false;
  double standingSince = -1.0;
  double nextRecordLook = 0.0;
  size_t businessesBought = 0, businessesCompleted = 0;
  std::set<LocationKey> saidBought, saidCompleted;
  // The location the player arrived in last, and whether a target other than a way out was taken there.
  LocationKey arrivedIn = LocationKey::None;
  // The pad a flight goes to, and when the landing button may be tapped again.
  Engine::Ptr<Core::TrafficSystem::HelicopterMountSpot> flightTo;
  double nextLandTap = 0.0;
  bool didSomethingHere = false;
  double nextStandingLine = 0.0;
  std::string standingSaid;
  bool stickHeld = false;
  // Game time at which the windows began to hold the player; negative while they do not.
  double windowsHeldSince = -1.0;
};

}  // namespace App
