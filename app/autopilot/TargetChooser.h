#pragma once
// The autopilot's choice of what to do next, in a fixed order: the end of a guide line the game
// draws on the ground (a tutorial's pointer comes first), the cheapest affordable spend area,
// a carried customer waiting to be taken to a place with room, a factory registry's customer, an
// open order it can fill, nearest the customer first (from a spawner or a shelf), a docked truck to
// unload onto its shelves, unwanted items into a bin, a place whose service waits for a worker or
// that asks for one (a desk that sends its customer on only while a next place has room), money
// lying about, then
// the way between the city and the businesses (a business still being built up
// before a completed one). Targets given up on are skipped for a while.
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/autopilot/AutopilotSituation.h"
#include "app/autopilot/AutopilotTarget.h"
#include "game/Core/InteractableItems/ItemType.h"

namespace Engine {
class Transform;
}
namespace Core::Businesses {
class BusinessData;
class SpendArea;
}  // namespace Core::Businesses
namespace Core::InteractableItems {
class ItemHolderBase;
}
namespace Core::Interactable {
class InteractablePlace;
}
namespace Core::Interactions {
class INeedInteraction_Item;
}

namespace App {

struct SceneIndex;

class TargetChooser {
 public:
  // Game seconds with nothing to do in a business still being built up before the money for its
  // next area is earned in a completed one.
  static constexpr double kIdleBeforeEarningElsewhere = 20.0;
  // Game seconds with no customer in a completed business before the hero serves in another.
  static constexpr double kIdleInCompletedBusiness = 60.0;
  // How long a business left for want of customers is not gone back to for earning.
  static constexpr double kNoCustomersMemory = 600.0;
  // A building part whose build ends within this many game seconds is waited for in the city.
  static constexpr double kBuildWaitedFor = 60.0;
  // How long a business paid in full is waited in for its completion.
  static constexpr double kCompletionWait = 30.0;

  // `current`, the target being worked on, keeps a delivery going until the stack is off.
  std::optional<AutopilotTarget> Choose(const AutopilotSituation& situation, double now,
                                        const AutopilotTarget* current = nullptr) const;
  // The player arrived in another location, having done something (a target other than the way
  // there) in the one before or not; after kEmptyArrivals arrivals in a row with nothing done the
  // walks between locations pause for kTripPause (true then).
  bool NoteArrival(bool didSomething, double now);
  bool TripsPaused(double now) const { return now < tripsPausedUntil; }
  // Once in a business, the player stays there (walks out of the city still go).
  bool staysInBusinesses = false;
  static constexpr int kEmptyArrivals = 3;
  static constexpr double kTripPause = 300.0;
  // Skips the subject until `until`.
  void GiveUp(const Engine::Component* subject, double until);
  // A number that changes while the target is being worked on at its spot (the price left, the
  // items carried, the service's time left).
  static double ProgressMark(const AutopilotTarget& target, const AutopilotSituation& situation);
  // The area has been given its price (a building's area waits for that until it is for sale);
  // only such areas count as paid or open.
  static bool IsSetUp(const Core::Businesses::SpendArea& area);
  // A helicopter flight ended on a pad.
  void NoteFlight() { ++helicopterFlights; }
  // Why there is nothing to do: where the player is and what the next building lacks.
  std::string WhyIdle(const AutopilotSituation& situation) const;
  // The building the catalogue opens next: the fewest stars, then the lowest price, not yet bought.
  static const Core::Businesses::BusinessData* NextBuilding(const AutopilotSituation& situation);

 private:
  std::optional<AutopilotTarget> ChooseIn(const AutopilotSituation& s, double now, const AutopilotTarget* current) const;
  // The scene of the choice being made.
  const SceneIndex& Scene() const { return *index_; }
  bool IsGivenUp(const Engine::Component* subject, double now) const;
  std::optional<AutopilotTarget> GuideLineTarget(const AutopilotSituation& s, double now) const;
  std::optional<AutopilotTarget> SpendAreaTarget(const AutopilotSituation& s, double now) const;
  // A carried customer (a patient on a stretcher) taken to a place that lays it down and has room.
  std::optional<AutopilotTarget> CarriedCustomerTarget(const AutopilotSituation& s, double now) const;
  std::optional<AutopilotTarget> OrderTarget(const AutopilotSituation& s, double now, const AutopilotTarget* current) const;
  // A parcel truck at an intake's dock: its parcels carried onto the shelves the intake supplies.
  std::optional<AutopilotTarget> UnloadTarget(const AutopilotSituation& s, double now) const;
  // Hands full of a kind no place takes, while a place waits for another kind: emptied into the
  // nearest bin. A part taken off a car that no place asks for goes to a machine that takes its
  // kind, else into the bin at once.
  std::optional<AutopilotTarget> TrashTarget(const AutopilotSituation& s, double now) const;
  // A step that asks, with no holder named, for the kind lying in a holder of its own (an old
  // battery taken off a car) wants it taken away, not brought: the holder it lies in, else none.
  static const Core::InteractableItems::ItemHolderBase* RemovedPartHolder(const Engine::Component& owner, ItemType kind);
  // What a place or a step wants carried into one of its holders: a place's open orders, then the
  // holders steps use up without asking.
  struct Want {
    Engine::Component* owner = nullptr;
    const Engine::Transform* assistantPoint = nullptr;
    struct Task {
      ItemType needItem = ItemType::None;
      const Core::InteractableItems::ItemHolderBase* targetHolder = nullptr;
    };
    std::vector<Task> tasks;
    // 0 for a place serving customers; a machine is one more than the nearest place it makes for.
    int depth = 0;
  };
  static std::vector<Want> Wants(const SceneIndex& scene);
  static int MachineDepth(const Core::Interactions::INeedInteraction_Item* place, int guard = 0);
  // A place whose customer waits for a worker standing in its area.
  std::optional<AutopilotTarget> PlaceWorkTarget(Core::Interactable::InteractablePlace& place, const AutopilotSituation& s,
                                                 double now) const;
  // A clothing factory registry with a customer to register: served before the line is fed, or
  // the line's customers would wait there while the hero keeps the looms in cotton.
  std::optional<AutopilotTarget> RegistryTarget(const AutopilotSituation& s, double now) const;
  std::optional<AutopilotTarget> WorkerAreaTarget(const AutopilotSituation& s, double now) const;
  // A published worker need: a dirty table, a car at a pump, a broken machine.
  std::optional<AutopilotTarget> NeedTarget(const AutopilotSituation& s, double now) const;
  std::optional<AutopilotTarget> MoneyTarget(const AutopilotSituation& s, double now) const;
  // The bought helicopter's pad on the player's island, to board: from the home island once, to
  // try it, and always from another island, which has nothing else.
  std::optional<AutopilotTarget> HelicopterTarget(const AutopilotSituation& s, double now) const;
  // The way between the city and the businesses: into a business from the city, out of a business
  // whose areas are all paid once something waits elsewhere.
  // `nothingElse`: no other target was found, so a business whose next area is out of reach is left
  // once that has lasted kIdleBeforeEarningElsewhere.
  std::optional<AutopilotTarget> WayTarget(const AutopilotSituation& s, double now, bool nothingElse) const;
  static int RequiredStars(const AutopilotSituation& s, LocationKey key);
  // Worth the walk: a business not yet seen, or one whose cheapest open area the money pays.
  bool WorthEntering(const AutopilotSituation& s, LocationKey key) const;
  // The completed business that earns best (the one that opened last), to serve in.
  LocationKey EarningBusiness(const AutopilotSituation& s, double now) const;
  // Something to do outside this business: a building for sale, a bought business still being built
  // up, an area elsewhere the money now pays; empty when there is none.
  std::string ReasonToLeave(const AutopilotSituation& s, double now) const;
  // Keeps what a player would remember of where they are: the cheapest open area of a business, the
  // doorways the city shows open.
  void Remember(const AutopilotSituation& s, double now) const;
  // A business the city's doorway leads into, as far as the last look at the city showed.
  bool MayEnter(const AutopilotSituation& s, LocationKey key) const;

  struct GivenUp {
    Engine::Ptr<Engine::Component> subject;
    double until = 0.0;
  };
  std::vector<GivenUp> givenUp;
  mutable const SceneIndex* index_ = nullptr;
  // The kinds taken away from steps so far: carried and wanted nowhere, they are thrown away.
  mutable std::set<ItemType> removedKinds;
  // When each place or step now asking for items was first seen asking.
  mutable std::map<const Engine::Component*, double> waitingSince;
  struct Remembered {
    // The price left of the cheapest open area when last there; 0 when none was open.
    uint64_t cheapestOpen = 0;
    // Some area was still to pay, open or not.
    bool unpaid = false;
    // Left for want of customers: not chosen to earn in until then.
    double noCustomersUntil = -1.0;
  };
  mutable std::map<LocationKey, Remembered> remembered;
  mutable std::set<LocationKey> enterable;
  mutable bool citySeen = false;
  int emptyArrivals = 0;
  int helicopterFlights = 0;
  double tripsPausedUntil = -1.0;
  mutable int starsAtCityLook = 0;
  // When the first building part now being raised in the city is finished; negative for none.
  mutable double buildDoneAt = -1.0;
  // Since when nothing but the way out was found here; negative while there is something to do.
  mutable double idleSince = -1.0;
  mutable LocationKey idleAt = LocationKey::None;
  mutable LocationKey paidOutAt = LocationKey::None;
  mutable double paidOutSince = 0.0;
};

}  // namespace App
