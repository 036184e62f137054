/*
 * Checks the service locator's start-up queues, its lookup by type, and what a lookup gives once a
 * service is replaced, missing or destroyed. Each test takes the fresh locator from SetUp, calls
 * Init, and then runs a queue or registers services directly, with g_created recording the
 * OnServiceCreated calls in order. Init has to come before registration, because a further Init
 * forgets what was registered.
 */
#include <gtest/gtest.h>

#include "game/Infrastructure/Services/Service.h"
#include "test_support/WorldFixture.h"

using namespace Infrastructure::Services;

namespace Infrastructure::Services {
// Never registered: for the missing-service message.
class NeverRegisteredService : public IService {
 public:
  void OnServiceCreated() override {}
};
}  // namespace Infrastructure::Services

namespace {

std::vector<std::string> g_created;

struct Named : Engine::DataAsset, IService {
  std::string label;
  explicit Named(std::string l = "") : label(std::move(l)) {}
  void OnServiceCreated() override { g_created.push_back(label); }
};
// Alpha, Beta and Gamma add nothing to Named; they are separate types because a service is found
// by its exact type.
struct Alpha : Named {
  using Named::Named;
};
struct Beta : Named {
  using Named::Named;
};
struct Gamma : Named {
  using Named::Named;
};
struct IThing {
  virtual ~IThing() = default;
};
struct Thing : Named, IThing {
  using Named::Named;
};

// Makes an entry that already holds its service and needs no loading. The tests pass fixture
// members, which stay alive while the queue runs.
std::shared_ptr<ServiceLocator::InitQueuePart> Direct(IService* s) {
  auto part = std::make_shared<ServiceLocator::InitQueuePart>();
  part->service = Engine::Ptr<IService>(s);
  return part;
}

class ServiceLocatorTest : public TestSupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    g_created.clear();
    locator = std::make_unique<ServiceLocator>();
  }
  void TearDown() override {
    // The loader is static and would outlast the test, while the one set below captures that
    // test's locals by reference.
    ServiceLocator::SetAssetLoader({});
    locator.reset();
    WorldTest::TearDown();
  }
  std::unique_ptr<ServiceLocator> locator;
  // Members are destroyed in reverse order, so these would go before the locator that refers to
  // them if TearDown did not reset it first.
  Alpha a{"a"};
  Beta b{"b"};
  Gamma c{"c"};
};

TEST_F(ServiceLocatorTest, EmptyQueueCallsBackAtOnce) {
  locator->Init();
  bool done = false;
  locator->RegisterBootInitializationQueue([&] { done = true; });
  EXPECT_TRUE(done);
}

TEST_F(ServiceLocatorTest, DirectEntriesRegisterInOrderWithinOneCall) {
  std::vector<std::string> seenAtCreation;
  locator->initializationQueueServices = {Direct(&a), Direct(&b), Direct(&c)};
  locator->Init();
  bool done = false;
  locator->RegisterInitializationQueue([&] {
    done = true;
    // The callback writes to the same log, so one comparison also proves that it runs after the
    // last service.
    g_created.push_back("callback");
  });
  EXPECT_TRUE(done);
  EXPECT_EQ(g_created, (std::vector<std::string>{"a", "b", "c", "callback"}));
  EXPECT_EQ(Service::Get<Beta>(), &b);
}

TEST_F(ServiceLocatorTest, AddressableEntryAdvancesTheQueueOnlyWhenLoaded) {
  std::function<void(Engine::Object*)> pending;
  ServiceLocator::SetAssetLoader([&](const std::string& key, std::function<void(Engine::Object*)> done) {
    EXPECT_EQ(key, "BetaAsset");
    // Keeping the callback instead of calling it holds the load open until the test chooses to
    // finish it.
    pending = std::move(done);
  });
  auto addressable = std::make_shared<ServiceLocator::InitQueuePart>();
  addressable->isAddressableService = true;
  addressable->serviceReference = "BetaAsset";
  addressable->hasServiceReference = true;
  locator->initializationQueueServices = {Direct(&a), addressable, Direct(&c)};
  locator->Init();
  bool done = false;
  locator->RegisterInitializationQueue([&] { done = true; });
  // Gamma needs no loading but still waits, because the queue does not pass an entry that is
  // pending.
  EXPECT_EQ(g_created, (std::vector<std::string>{"a"}));
  ASSERT_TRUE(pending);
  // Finishing the load resumes the queue inside this call: b, then c, then the final callback.
  pending(&b);
  EXPECT_EQ(g_created, (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_TRUE(done);
}

TEST_F(ServiceLocatorTest, InitDropsRepeatsAndUnsetEntries) {
  auto once = Direct(&a);
  auto unset = std::make_shared<ServiceLocator::InitQueuePart>();
  unset->isAddressableService = true;  // on, but no reference
  // Four entries shrink to two: the unset one goes, and the entry listed twice is kept once, at
  // its first place.
  locator->bootInitializationQueueServices = {once, unset, once, Direct(&b)};
  locator->Init();
  EXPECT_EQ(locator->bootInitializationQueueServices.size(), 2u);
  locator->RegisterBootInitializationQueue();
  EXPECT_EQ(g_created, (std::vector<std::string>{"a", "b"}));
}

TEST_F(ServiceLocatorTest, LaterRegistrationReplacesAndKeysAreExact) {
  locator->Init();
  Alpha second{"a2"};
  Service::Register(&a);
  Service::Register(&second);
  EXPECT_EQ(Service::Get<Alpha>(), &second);
  // Both services were told of their creation, although only the second can still be found.
  EXPECT_EQ(g_created, (std::vector<std::string>{"a", "a2"}));

  Thing thing{"t"};
  Service::Register<IThing>(&thing);
  EXPECT_TRUE(Service::Has<IThing>());
  EXPECT_FALSE(Service::Has<Thing>()) << "the generic form keys by the named type only";
  EXPECT_FALSE(Service::Has<Named>()) << "no lookup by base class";
}

TEST_F(ServiceLocatorTest, MissingServiceFailsWithItsFullName) {
  locator->Init();
  EXPECT_FALSE(Service::Has<NeverRegisteredService>());
  try {
    Service::Get<NeverRegisteredService>();
    FAIL();
  } catch (const Engine::NullReferenceException& e) {
    // The message spells the namespaces with dots, so the class has to sit in a named namespace
    // for this text to match.
    EXPECT_STREQ(e.what(), "Not find Infrastructure.Services.NeverRegisteredService singleton!");
  }
}

TEST_F(ServiceLocatorTest, SecondInitForgetsEverything) {
  locator->Init();
  Service::Register(&a);
  locator->Init();
  EXPECT_FALSE(Service::Has<Alpha>());
}

TEST_F(ServiceLocatorTest, SelfRegisteredSceneServiceIsNotReachedAfterItsObjectIsGone) {
  struct SceneService : Engine::Behaviour, IService {
    void OnServiceCreated() override {}
  };
  locator->Init();
  auto comp = Engine::GameObject::Create("svc")->AddComponent<SceneService>();
  Service::Register(comp.get());
  EXPECT_TRUE(Service::Has<SceneService>());
  // The test does not unregister the service; destroying its object has to be enough.
  Engine::Object::DestroyImmediate(comp->gameObject());
  EXPECT_FALSE(Service::Has<SceneService>());
  EXPECT_THROW(Service::Get<SceneService>(), Engine::NullReferenceException);
}

}  // namespace
