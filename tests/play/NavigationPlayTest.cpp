// A player who finished the truck and bought the coffee house goes from the city into it and back,
// through the joystick and taps only: each location's navigation mesh is built inside its load, the
// city's second load takes the mesh its first one built, and no frame of play builds a whole mesh,
// while customers walk the mesh in both places.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "VenueFixture.h"
#include "app/autopilot/Autopilot.h"
#include "content/CoffeeHouse.h"
#include "engine/nav/NavigationSystem.h"
#include "game/Core/Characters/Actors/Actor.h"

namespace PlayTest {
namespace {

// Told of every frame's end: which frames were of a location load (or the boot before the first
// one), and every whole-mesh build outside them.
class MeshBuildWatch : public Engine::WorldSystem {
 public:
  int Order() const override { return 1000; }
  void OnEndOfFrame() override {
    namespace Svc = Infrastructure::Services;
    if (!hooked && Svc::Service::Has<Svc::SceneLoader>()) {
      hooked = true;
      auto* loader = Svc::Service::Get<Svc::SceneLoader>();
      loader->OnLocationLoadStart.Add([this](LocationKey) { loading = loadSeen = true; });
      loader->OnLocationLoadEnd.Add([this](LocationKey key) {
        loading = false;
        loadSeen = located = true;
        ++loads[key];
      });
    }
    const auto* nav = world().FindSystem<Engine::NavigationSystem>();
    const int builds = nav ? nav->stats().meshBuilds : 0;
    const bool loadFrame = loadSeen || loading || !located;
    loadSeen = false;
    if (builds != lastBuilds && !loadFrame)
      outsideLoads.push_back(std::to_string(world().time().time) + " s");
    lastBuilds = builds;
  }
  std::map<LocationKey, int> loads;
  std::vector<std::string> outsideLoads;

 private:
  bool hooked = false, loading = false, loadSeen = false, located = false;
  int lastBuilds = 0;
};

class NavigationPlayTest : public VenueFixture {
 protected:
  Engine::NavigationSystem& Nav() { return world->System<Engine::NavigationSystem>(); }
  static int Customers() { return static_cast<int>(Engine::FindObjectsOfType<Core::Characters::Actors::Actor>().size()); }
  App::Autopilot::Settings quiet{.statusEvery = 0.0};
};

TEST_F(NavigationPlayTest, EachLocationsMeshIsBuiltInsideItsLoadAndTheCitysSecondLoadReusesIt) {
  auto& watch = world->System<MeshBuildWatch>();
  WriteVenueBought(LocationKey::C1_Coffee_House, "CT_building_C1", 350);
  BootToCityAsPlayer();
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(Nav().stats().meshBuilds, 1) << "the city's load built its mesh";
  {
    App::Autopilot pilot(*world, quiet);
    ASSERT_TRUE(Play(pilot, [this] { return InVenue(); }, 120.0)) << pilot.StatusLine();
    EXPECT_EQ(Nav().stats().meshBuilds, 2) << "the coffee house's load built its mesh";
    // The autopilot serves the customers who walk in over the mesh.
    int most = 0;
    Play(pilot, [&] {
      most = std::max(most, Customers());
      return false;
    }, 60.0);
    EXPECT_GT(most, 0) << "customers came in";
  }
  const int builds = Nav().stats().meshBuilds;
  const int reuses = Nav().stats().meshReuses;
  const Engine::Vector3 gate = Named<Engine::Transform>(Content::kCoffeeHouseCityEntrance)->position();
  ASSERT_TRUE(RunUntil([&] { return hero && hero->IsWork(); }, 30.0));
  WalkTo(*hero, gate, 60.0, 0.5f);
  ASSERT_TRUE(RunUntil([&] { return Service::Get<Svc::SceneLoader>()->loadedLocation == LocationKey::CT_City; }, 60.0));
  EXPECT_EQ(Nav().stats().meshBuilds, builds) << "the city was built before";
  EXPECT_EQ(Nav().stats().meshReuses, reuses + 1);
  Advance(30.0);

  EXPECT_EQ(watch.loads[LocationKey::CT_City], 2);
  EXPECT_EQ(watch.loads[LocationKey::C1_Coffee_House], 1);
  EXPECT_TRUE(watch.outsideLoads.empty()) << "a whole mesh was built in a frame of play, the first at "
                                          << watch.outsideLoads.front();
}

}  // namespace
}  // namespace PlayTest
