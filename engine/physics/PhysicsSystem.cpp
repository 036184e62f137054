/*
 * Runs the simulation on Bullet and answers queries against it. A registered collider with a
 * usable shape gets a proxy object that serves queries and contact events, while a non-kinematic
 * rigidbody gets a second object, a compound of its own colliders, that does the dynamics. A fixed
 * step copies transforms into Bullet, steps it, writes body poses back, compares touching pairs
 * with the last step's and then calls the components. Bullet and the components hold raw pointers
 * to the records, so a record stays at one address until it is unregistered.
 */
#include "engine/physics/PhysicsSystem.h"

#include <btBulletDynamicsCommon.h>
#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <map>
#include <set>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scratch.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/TriggerOverlap.h"

static_assert(sizeof(btScalar) == sizeof(float), "the engine links the single-precision Bullet build");
static_assert(sizeof(Engine::Vector3) == 3 * sizeof(float), "mesh vertices are handed to Bullet as packed floats");

namespace Engine {

namespace {
// User index values that say which record type an object's user pointer leads to. An object
// without either tag, such as the probe of an overlap query, has no record.
constexpr int kProxyTag = 1;
constexpr int kBodyTag = 2;
// Ray and sweep ends are computed as points, so an infinite length has to be cut to a finite one
// first.
constexpr float kMaxQueryDistance = 1e5f;
// Gap a character controller keeps from what it touches, and how far below it looks for ground.
constexpr float kControllerSkin = 0.005f;
constexpr float kGroundProbe = 0.02f;

btVector3 ToBt(const Vector3& v) { return btVector3(v.x, v.y, v.z); }
Vector3 FromBt(const btVector3& v) { return Vector3(v.x(), v.y(), v.z()); }
btQuaternion ToBt(const Quaternion& q) { return btQuaternion(q.x, q.y, q.z, q.w); }
// Quaternion's constructor takes w first, Bullet's takes it last.
Quaternion FromBt(const btQuaternion& q) { return Quaternion(q.w(), q.x(), q.y(), q.z()); }
btTransform Pose(const Vector3& p, const Quaternion& q) { return btTransform(ToBt(q), ToBt(p)); }

using PairKey = std::pair<uint64_t, uint64_t>;
}  // namespace

// What the simulation holds for one collider. Bullet keeps bare pointers to the object, the
// shapes, the triangle array and the indices, so the record owns them all. Its own address is the
// object's user pointer, so it must not be moved or copied.
struct ColliderRec {
  Collider* collider = nullptr;
  // Lets liveness be tested without touching the collider, which may be gone.
  std::shared_ptr<Lifetime> life;
  // Copied from the collider's sequence_; it orders pair keys and breaks ties in query results.
  uint64_t seq = 0;
  std::unique_ptr<btCollisionObject> object;
  std::unique_ptr<btCollisionShape> shape;
  // The unscaled triangle tree that a scaled mesh shape points to.
  std::unique_ptr<btCollisionShape> inner;
  std::unique_ptr<btTriangleIndexVertexArray> triangles;
  // The valid triangles of desc.mesh. The vertices are read in place from that mesh, which desc
  // keeps alive.
  std::vector<int> indices;
  ColliderShape desc;
  Vector3 pos{0.0f};
  Quaternion rot{1.0f, 0.0f, 0.0f, 0.0f};
  int layer = 0;
  bool trigger = false;
  bool controller = false;
  // The enabled rigidbody it moves with, kinematic or not, or null. Set by Bind.
  Rigidbody* rb = nullptr;
  // Part of its dynamic body's compound shape (same object, not a trigger).
  bool boundToBody = false;
  bool inWorld = false;
  // The transform's and the collider's stamps when the shape and pose above were read: while
  // both stay, neither can have changed.
  uint32_t poseStamp = 0;
  uint32_t shapeStamp = 0;

  // A character controller counts as a body, so it can meet static triggers without having a
  // rigidbody.
  bool hasBody() const { return rb || controller; }
  bool dynamic() const { return rb && !rb->isKinematic(); }
};

// The tag is tested first because a body's user pointer leads to a BodyRec instead.
static bool IsTriggerProxy(const btCollisionObject* o) {
  return o->getUserIndex() == kProxyTag && static_cast<const ColliderRec*>(o->getUserPointer())->trigger;
}

// A kinematic rigidbody has a record too, but no Bullet body: its colliders' proxies follow the
// transform instead.
struct BodyRec {
  Rigidbody* rb = nullptr;
  std::unique_ptr<btRigidBody> body;
  // Points to shapes owned by collider records. Whoever frees one of those must set dirty, so that
  // the compound is rebuilt before the next step.
  std::unique_ptr<btCompoundShape> compound;
  std::unique_ptr<btSphereShape> placeholder;
  bool dirty = true;
  // The pose last exchanged with the transform. A transform that differs from it was moved by
  // other code.
  Vector3 lastPos{0.0f};
  Quaternion lastRot{1.0f, 0.0f, 0.0f, 0.0f};
  int layer = 0;
};

// The Bullet world together with all records. It is also the world's pair filter, so it has to
// stay at one address while the world exists.
struct PhysicsSystem::Impl : public btOverlapFilterCallback {
  struct Pair {
    Ptr<Collider> a, b;
    bool trigger = false;
  };
  enum class EventKind { Enter, Stay, Exit };
  // A copy of what a pair held, since callbacks run after the map was edited and may cause further
  // edits.
  struct Event {
    EventKind kind;
    PairKey key;
    Ptr<Collider> a, b;
    bool trigger;
  };

  PhysicsSystem* owner;
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  // Trigger pairs ask only whether they overlap.
  PhysicsDetail::TriggerOverlapAlgorithms triggerOverlap{dispatcher, config, &IsTriggerProxy};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
  std::vector<std::unique_ptr<ColliderRec>> colliders;
  std::vector<std::unique_ptr<BodyRec>> bodies;
  uint64_t nextSeq = 1;
  // Bit b of row a says whether layers a and b collide; IgnoreLayerCollision keeps the matrix
  // symmetric.
  uint32_t matrix[kLayerCount];
  std::map<PairKey, Pair> pairs;
  // Bumped whenever `pairs` changes; with the last key found in it, spares a contact event a map
  // search per receiving component.
  uint64_t pairsEdits = 0;
  mutable PairKey foundKey{0, 0};
  // Starts at a value pairsEdits does not begin with, so the empty cache cannot pass for a found
  // key.
  mutable uint64_t foundAtEdit = ~uint64_t{0};
  // The components a contact event goes to, gathered before any of them is called. A reference to
  // each would cost two atomic counts apiece per event: the object's lifetime is held instead, and
  // once anything has been destroyed since the gathering, a component is still there while its
  // object lists it under the same instance id and it is alive.
  struct EventTarget {
    Component* component;
    int id;
  };
  ScratchStack<EventTarget> eventTargets;
  // Bumped whenever a collider enters, leaves or moves in the Bullet world: a controller sweep
  // depends on nothing else, so an identical sweep in an unchanged world gives the same answer.
  uint64_t revision = 0;
  // The revision Bullet last stepped at. Without a dynamic body nothing in Bullet moves by itself,
  // and its contacts are a function of the poses alone: while nothing entered, left or moved since
  // that step, another step would find the contacts it holds already.
  uint64_t steppedRevision = ~uint64_t{0};
  // The inputs and the answer of one controller sweep. The shape is not part of the key: it is
  // derived from the record's desc, and a change of desc goes through Remove and Add, which raise
  // revision.
  struct SweepMemo {
    const ColliderRec* self = nullptr;
    uint64_t revision = 0;
    Vector3 from{0.0f}, delta{0.0f};
    float moved = 0.0f;
    bool hit = false;
    Vector3 normal{0.0f}, point{0.0f};
  };
  std::array<SweepMemo, 4> sweepMemo{};
  size_t nextSweepMemo = 0;

  explicit Impl(PhysicsSystem* o) : owner(o) {
    std::fill(std::begin(matrix), std::end(matrix), 0xFFFFFFFFu);
    // Replaces Bullet's own test of group and mask, which is why objects are added with wide-open
    // filters.
    world.getPairCache()->setOverlapFilterCallback(this);
    // Limits the per-step bounds update to active objects, so resting scenery costs nothing there.
    world.setForceUpdateAllAabbs(false);
    // Each body gets its gravity in ApplySettings, where useGravity can switch it off.
    world.setGravity(btVector3(0, 0, 0));
  }

  // Takes the objects out while the world still exists. Members are destroyed in reverse order, so
  // without this the records would free their Bullet objects before the world that lists them.
  ~Impl() override {
    for (auto& b : bodies) {
      if (b->body) world.removeRigidBody(b->body.get());
      if (b->rb && b->rb->IsAlive()) b->rb->body_ = nullptr;
    }
    for (auto& r : colliders) {
      if (r->inWorld) world.removeCollisionObject(r->object.get());
      // Makes inSimulation() false for a collider that outlives the system.
      if (r->life->alive) r->collider->handle_ = nullptr;
    }
  }

  bool LayersCollide(int a, int b) const {
    // A layer outside the matrix collides with everything; this also keeps the shift below within
    // 0..31.
    if (a < 0 || a >= kLayerCount || b < 0 || b >= kLayerCount) return true;
    return (matrix[a] >> b) & 1u;
  }

  // Decides which pairs get as far as contact tests. Proxy against proxy feeds the events; body
  // against body and body against proxy feed the dynamics. Bullet keeps the pairs it has accepted,
  // so a change to anything read here calls for taking the object out and adding it again.
  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
    auto* o0 = static_cast<const btCollisionObject*>(p0->m_clientObject);
    auto* o1 = static_cast<const btCollisionObject*>(p1->m_clientObject);
    int t0 = o0->getUserIndex(), t1 = o1->getUserIndex();
    if (t0 == kProxyTag && t1 == kProxyTag) {
      auto* a = static_cast<const ColliderRec*>(o0->getUserPointer());
      auto* b = static_cast<const ColliderRec*>(o1->getUserPointer());
      // Without a body or controller on either side there is no pair, not even for a trigger, so
      // static scenery stays cheap.
      if (!a->hasBody() && !b->hasBody()) return false;
      // Comes before the trigger rule, so triggers of a rigidbody do not report its other
      // colliders either.
      if (a->rb && a->rb == b->rb) return false;
      // Two solid colliders need a dynamic body on one side: a kinematic platform against a wall
      // gives no pair.
      if (!(a->trigger || b->trigger || a->dynamic() || b->dynamic())) return false;
      return LayersCollide(a->layer, b->layer);
    }
    if (t0 == kBodyTag && t1 == kBodyTag) {
      auto* a = static_cast<const BodyRec*>(o0->getUserPointer());
      auto* b = static_cast<const BodyRec*>(o1->getUserPointer());
      return LayersCollide(a->layer, b->layer);
    }
    const btCollisionObject* bo = t0 == kBodyTag ? o0 : o1;
    const btCollisionObject* po = t0 == kBodyTag ? o1 : o0;
    auto* body = static_cast<const BodyRec*>(bo->getUserPointer());
    auto* proxy = static_cast<const ColliderRec*>(po->getUserPointer());
    // Triggers push nothing. A bound proxy is already represented by its own body's compound, so a
    // response here would push a second time. A body must not push against its own colliders on
    // child objects.
    if (proxy->trigger || proxy->boundToBody || proxy->rb == body->rb) return false;
    return LayersCollide(body->layer, proxy->layer);
  }

  // ---- Collider records ----

  void Bind(ColliderRec& r) {
    Ptr<Rigidbody> p = r.collider->attachedRigidbody();
    Rigidbody* rb = p.get();
    // A disabled rigidbody counts as none.
    if (rb && !rb->enabledInWorld()) rb = nullptr;
    r.rb = rb;
    // A solid collider on a child object stays out of the compound and keeps a kinematic proxy
    // that can push others.
    r.boundToBody = rb && !rb->isKinematic() && !r.trigger && rb->gameObject() == r.collider->gameObject();
  }

  // Builds r.shape from r.desc; false leaves the collider out of the world. The old shapes are
  // freed first, so the proxy must have been removed before the call.
  bool BuildShape(ColliderRec& r) {
    r.shape.reset();
    r.inner.reset();
    r.triangles.reset();
    r.indices.clear();
    const ColliderShape& d = r.desc;
    switch (d.kind) {
      case ColliderShape::Kind::Box: {
        auto box = std::make_unique<btBoxShape>(ToBt(d.halfExtents));
        float smallest = std::min({d.halfExtents.x, d.halfExtents.y, d.halfExtents.z});
        // At most half the smallest half extent, so a thin box keeps a core inside its margin: a
        // half extent of 0.01 gives 0.005 instead of 0.04.
        box->setMargin(std::min(0.04f, smallest * 0.5f));
        r.shape = std::move(box);
        return true;
      }
      case ColliderShape::Kind::Sphere:
        r.shape = std::make_unique<btSphereShape>(d.radius);
        return true;
      case ColliderShape::Kind::Capsule: {
        // Bullet wants the length of the middle part alone: height 2 with radius 0.5 gives 1. A
        // height below the diameter gives 0, which makes a sphere.
        float cyl = std::max(0.0f, d.height - 2.0f * d.radius);
        if (d.axis == 0) r.shape = std::make_unique<btCapsuleShapeX>(d.radius, cyl);
        else if (d.axis == 2) r.shape = std::make_unique<btCapsuleShapeZ>(d.radius, cyl);
        else r.shape = std::make_unique<btCapsuleShape>(d.radius, cyl);
        return true;
      }
      case ColliderShape::Kind::Mesh: {
        if (!d.mesh || d.mesh->vertices.empty()) return false;
        const auto& v = d.mesh->vertices;
        const auto& t = d.mesh->triangles;
        if (d.convex) {
          auto hull = std::make_unique<btConvexHullShape>();
          // Passing false puts off the bounds update, which then runs once after the last point.
          for (const Vector3& p : v) hull->addPoint(ToBt(p), false);
          hull->recalcLocalAabb();
          hull->setLocalScaling(ToBt(glm::abs(d.meshScale)));
          r.shape = std::move(hull);
          return true;
        }
        // Bad indices would read outside the vertex array: keep only whole, valid triangles.
        for (size_t i = 0; i + 2 < t.size(); i += 3) {
          // With 4 vertices the triangle {0, 1, 4} is dropped whole. One or two indices left over
          // at the end are not reached by the loop.
          bool ok = true;
          for (size_t k = 0; k < 3; ++k) ok = ok && t[i + k] >= 0 && static_cast<size_t>(t[i + k]) < v.size();
          if (ok) r.indices.insert(r.indices.end(), t.begin() + static_cast<long>(i), t.begin() + static_cast<long>(i) + 3);
        }
        if (r.indices.empty()) return false;
        // Bullet reads both arrays in place, so neither may change or move while the shape is in
        // use.
        r.triangles = std::make_unique<btTriangleIndexVertexArray>(
            static_cast<int>(r.indices.size() / 3), r.indices.data(), static_cast<int>(3 * sizeof(int)),
            static_cast<int>(v.size()), const_cast<btScalar*>(&v[0].x), static_cast<int>(sizeof(Vector3)));
        auto bvh = std::make_unique<btBvhTriangleMeshShape>(r.triangles.get(), true);
        // The scale sits in a wrapper, and the tree itself stays in mesh units. The wrapper points
        // to the tree, so inner has to keep it.
        r.shape = std::make_unique<btScaledBvhTriangleMeshShape>(bvh.get(), ToBt(d.meshScale));
        r.inner = std::move(bvh);
        return true;
      }
    }
    return false;
  }

  // Puts the rebuild off until the next SyncBody or DynamicBody, so several changed colliders cost
  // one rebuild. Does nothing for a rigidbody without a record.
  void MarkBodyDirty(Rigidbody* rb) {
    if (!rb) return;
    if (auto* b = static_cast<BodyRec*>(rb->body_)) b->dirty = true;
  }

  // Reads everything afresh from the collider and puts a proxy into the world. Expects a record
  // that is not in the world, either new or just passed through Remove.
  void Add(ColliderRec& r) {
    Collider* c = r.collider;
    r.layer = c->gameObject()->layer();
    r.trigger = c->isTrigger();
    r.controller = dynamic_cast<CharacterController*>(c) != nullptr;
    Bind(r);
    r.desc = c->WorldShape();
    r.pos = c->WorldCenter();
    r.rot = c->WorldRotation();
    r.poseStamp = c->transform()->worldPoseStamp();
    r.shapeStamp = c->shapeStamp();
    // Without a usable shape the record stays with inWorld false, and Sync tries again on each
    // pass.
    if (!BuildShape(r)) return;
    r.object = std::make_unique<btCollisionObject>();
    r.object->setCollisionShape(r.shape.get());
    r.object->setUserIndex(kProxyTag);
    r.object->setUserPointer(&r);
    int flags = r.hasBody() ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    // Triggers must not push, and a bound collider's pushing is done by its body's compound.
    if (r.trigger || r.boundToBody) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    r.object->setCollisionFlags(flags);
    r.object->setWorldTransform(Pose(r.pos, r.rot));
    ++revision;
    world.addCollisionObject(r.object.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    // Static colliders rest: their bounds are refreshed only when they move.
    r.object->forceActivationState(r.hasBody() ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    r.inWorld = true;
    if (r.boundToBody) MarkBodyDirty(r.rb);
  }

  // Takes the proxy out of the world before freeing what it points to. The entries in pairs are
  // left alone, so Remove followed by Add does not by itself cause Exit and Enter events.
  void Remove(ColliderRec& r) {
    ++revision;
    if (r.inWorld) world.removeCollisionObject(r.object.get());
    // The body's compound still points to the shape freed below.
    if (r.boundToBody) MarkBodyDirty(r.rb);
    r.object.reset();
    r.shape.reset();
    r.inner.reset();
    r.triangles.reset();
    r.inWorld = false;
  }

  // Does the least that will serve: nothing while both stamps stand, a new transform if the pose
  // alone changed, and Remove with Add if the shape, layer or trigger flag changed or the collider
  // is not in the world yet.
  void Sync(ColliderRec& r) {
    Collider* c = r.collider;
    if (!r.inWorld || c->gameObject()->layer() != r.layer || c->isTrigger() != r.trigger) {
      Remove(r);
      Add(r);
      return;
    }
    const uint32_t poseStamp = c->transform()->worldPoseStamp();
    if (poseStamp == r.poseStamp && c->shapeStamp() == r.shapeStamp) return;
    r.poseStamp = poseStamp;
    r.shapeStamp = c->shapeStamp();
    ColliderShape d = c->WorldShape();
    // A moved stamp does not say what changed, so the descriptions are compared. Keeping an equal
    // shape spares a mesh the rebuilding of its tree.
    if (!(d == r.desc)) {
      Remove(r);
      Add(r);
      return;
    }
    Vector3 p = c->WorldCenter();
    Quaternion q = c->WorldRotation();
    if (p != r.pos || q != r.rot) {
      r.pos = p;
      r.rot = q;
      r.object->setWorldTransform(Pose(p, q));
      // The step passes over resting proxies, and queries run between steps, so the bounds are
      // refreshed here.
      world.updateSingleAabb(r.object.get());
      ++revision;
      if (r.boundToBody) MarkBodyDirtyIfShapeMoved(r);
    }
  }

  // A bound collider that moved relative to its body (a changed centre) needs a new compound.
  void MarkBodyDirtyIfShapeMoved(ColliderRec& r) {
    // SyncAll visits colliders before bodies, so lastPos and lastRot still hold the last exchanged
    // pose and can tell a moved body from a moved collider.
    auto* b = static_cast<BodyRec*>(r.rb->body_);
    if (!b || !b->body) return;
    Transform* t = r.rb->transform();
    if (t->position() != b->lastPos || t->rotation() != b->lastRot) return;  // the body moved, not the collider
    b->dirty = true;
  }

  // Sends each collider at or below root through Remove and Add, since its flags and its filtering
  // follow from the rigidbody that Bind finds.
  void Rebind(Transform* root) {
    for (auto& r : colliders) {
      Transform* t = r->collider->transform();
      if (t != root && !t->IsChildOf(root)) continue;
      Remove(*r);
      Add(*r);
    }
  }

  // Drops a collider's pairs without Exit events. Raising pairsEdits voids the key cached by
  // StillValid, so Enter and Stay events already queued for these pairs are skipped.
  void ErasePairsOf(uint64_t seq) {
    ++pairsEdits;
    for (auto it = pairs.begin(); it != pairs.end();) {
      if (it->first.first == seq || it->first.second == seq) it = pairs.erase(it);
      else ++it;
    }
  }

  // ---- Bodies ----

  void ApplySettings(BodyRec& b) {
    Rigidbody* rb = b.rb;
    btRigidBody* body = b.body.get();
    // Copied again on every sync, which is how a change of the world's gravity reaches existing
    // bodies.
    body->setGravity(rb->useGravity() ? ToBt(owner->gravity()) : btVector3(0, 0, 0));
    body->setDamping(std::min(rb->drag(), 1.0f), std::min(rb->angularDrag(), 1.0f));
    int c = rb->constraints();
    // A factor of 0 cancels motion along that axis, 1 leaves it as it is.
    body->setLinearFactor(btVector3((c & RigidbodyConstraints::FreezePositionX) ? 0 : 1,
                                    (c & RigidbodyConstraints::FreezePositionY) ? 0 : 1,
                                    (c & RigidbodyConstraints::FreezePositionZ) ? 0 : 1));
    body->setAngularFactor(btVector3((c & RigidbodyConstraints::FreezeRotationX) ? 0 : 1,
                                     (c & RigidbodyConstraints::FreezeRotationY) ? 0 : 1,
                                     (c & RigidbodyConstraints::FreezeRotationZ) ? 0 : 1));
    if (rb->collisionDetectionMode() != CollisionDetectionMode::Discrete) {
      btVector3 mn, mx;
      body->getCollisionShape()->getAabb(btTransform::getIdentity(), mn, mx);
      btVector3 size = mx - mn;
      // Half the thinnest side of the bounds, but at least 0.01. A side of 1 gives 0.5, so
      // continuous detection starts when a step moves the body more than 0.25, and it sweeps a
      // sphere of radius 0.4.
      float smallest = std::max(0.01f, std::min({size.x(), size.y(), size.z()}) * 0.5f);
      body->setCcdMotionThreshold(smallest * 0.5f);
      body->setCcdSweptSphereRadius(smallest * 0.8f);
    } else {
      // Zero turns continuous detection off for this body.
      body->setCcdMotionThreshold(0);
    }
  }

  // The body goes first, since it points to the compound or the placeholder.
  void DestroyBody(BodyRec& b) {
    if (b.body) world.removeRigidBody(b.body.get());
    b.body.reset();
    b.compound.reset();
    b.placeholder.reset();
  }

  // Replaces the body with one made from the present colliders, mass and pose; for a kinematic
  // rigidbody it just removes the body. It works from the shapes and poses in the collider
  // records, so SyncAll brings those up to date first.
  void BuildBody(BodyRec& b) {
    b.dirty = false;
    Rigidbody* rb = b.rb;
    btVector3 lv(0, 0, 0), av(0, 0, 0);
    if (b.body) {
      // Read before DestroyBody, or a rebuild caused by a changed collider would stop a moving
      // body.
      lv = b.body->getLinearVelocity();
      av = b.body->getAngularVelocity();
    }
    DestroyBody(b);
    if (rb->isKinematic()) return;
    Transform* t = rb->transform();
    b.lastPos = t->position();
    b.lastRot = t->rotation();
    b.layer = rb->gameObject()->layer();
    btTransform pose = Pose(b.lastPos, b.lastRot);
    // Children are placed relative to the body: an unrotated body at x = 10 with a collider
    // centred at x = 11 gets a child at x = 1.
    btTransform inv = pose.inverse();
    b.compound = std::make_unique<btCompoundShape>();
    for (auto& r : colliders) {
      if (r->rb != rb || !r->boundToBody || !r->inWorld) continue;
      // A Bullet triangle mesh cannot take part in a moving body, so a mesh that is not convex is
      // left out.
      if (r->desc.kind == ColliderShape::Kind::Mesh && !r->desc.convex) continue;
      b.compound->addChildShape(inv * Pose(r->pos, r->rot), r->shape.get());
    }
    btCollisionShape* shape = b.compound.get();
    bool empty = b.compound->getNumChildShapes() == 0;
    if (empty) {
      // Bullet needs some shape to make a body. This small sphere stands in for missing colliders
      // and is flagged below so that it pushes nothing.
      b.placeholder = std::make_unique<btSphereShape>(0.05f);
      shape = b.placeholder.get();
    }
    btVector3 inertia(0, 0, 0);
    shape->calculateLocalInertia(rb->mass(), inertia);
    btRigidBody::btRigidBodyConstructionInfo info(rb->mass(), nullptr, shape, inertia);
    b.body = std::make_unique<btRigidBody>(info);
    b.body->setWorldTransform(pose);
    b.body->setInterpolationWorldTransform(pose);
    b.body->setUserIndex(kBodyTag);
    b.body->setUserPointer(&b);
    // Set before addRigidBody, which would otherwise give the body the world's gravity.
    b.body->setFlags(b.body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    if (empty) b.body->setCollisionFlags(b.body->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
    world.addRigidBody(b.body.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    b.body->setLinearVelocity(lv);
    b.body->setAngularVelocity(av);
    ApplySettings(b);
  }

  void SyncBody(BodyRec& b) {
    if (b.rb->isKinematic()) {
      if (b.body) DestroyBody(b);
      return;
    }
    // The layer decides which pairs Bullet accepted for the body, so a new layer calls for a new
    // body.
    if (b.dirty || !b.body || b.rb->gameObject()->layer() != b.layer) {
      BuildBody(b);
      return;
    }
    Transform* t = b.rb->transform();
    Vector3 p = t->position();
    Quaternion q = t->rotation();
    // An exact comparison works because WriteBack stores what the transform itself reported, so an
    // untouched transform compares equal.
    if (p != b.lastPos || q != b.lastRot) {
      // Moved by code: teleport the body there.
      b.body->setWorldTransform(Pose(p, q));
      b.body->setInterpolationWorldTransform(Pose(p, q));
      // A sleeping body would otherwise hang motionless at its new place.
      b.body->activate(true);
      b.lastPos = p;
      b.lastRot = q;
    }
    ApplySettings(b);
  }

  // Colliders come first: replacing one frees its shape and marks its body dirty, and the body is
  // then rebuilt from the new records. In the other order the coming step would use a compound
  // that points to freed shapes.
  void SyncAll() {
    for (size_t i = 0; i < colliders.size(); ++i) Sync(*colliders[i]);
    for (size_t i = 0; i < bodies.size(); ++i) SyncBody(*bodies[i]);
  }

  // An existing body calls for a step even while it sleeps. A world of static and kinematic
  // colliders steps only after something entered, left or moved.
  bool NeedsStep() const {
    if (revision != steppedRevision) return true;
    for (const auto& b : bodies)
      if (b->body) return true;
    return false;
  }

  void WriteBack() {
    for (auto& b : bodies) {
      if (!b->body) continue;
      const btTransform& tr = b->body->getWorldTransform();
      Transform* t = b->rb->transform();
      t->SetPositionAndRotation(FromBt(tr.getOrigin()), FromBt(tr.getRotation()));
      // Read back from the transform, whose answer can differ in the last bits from what was set.
      // Storing Bullet's pose could make the next SyncBody take that difference for a teleport.
      b->lastPos = t->position();
      b->lastRot = t->rotation();
    }
  }

  // ---- Contacts ----

  struct Now {
    PairKey key;
    ColliderRec* a;
    ColliderRec* b;
    bool trigger;
  };
  ScratchStack<Now> nowBuffers;
  ScratchStack<Event> eventBuffers;

  // The contact pairs of this step against the last: exits first in the last step's key order,
  // then enters and stays in key order. The pair list is edited in place, so a step whose pairs
  // stay allocates nothing.
  void UpdatePairs(std::vector<Event>& events) {
    auto nowLease = nowBuffers.Take();
    std::vector<Now>& now = *nowLease;
    int n = dispatcher.getNumManifolds();
    for (int i = 0; i < n; ++i) {
      btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
      const btCollisionObject* o0 = m->getBody0();
      const btCollisionObject* o1 = m->getBody1();
      // Body manifolds serve the dynamics; the same touch is reported through the colliders'
      // proxies.
      if (o0->getUserIndex() != kProxyTag || o1->getUserIndex() != kProxyTag) continue;
      bool touching = false;
      // A manifold also holds points that are merely near, with a positive distance.
      for (int j = 0; j < m->getNumContacts() && !touching; ++j) touching = m->getContactPoint(j).getDistance() <= 0.0f;
      if (!touching) continue;
      auto* a = static_cast<ColliderRec*>(o0->getUserPointer());
      auto* b = static_cast<ColliderRec*>(o1->getUserPointer());
      // The lower sequence goes first, so a pair has one key whichever way round Bullet holds it:
      // 7 against 3 becomes {3, 7}.
      if (a->seq > b->seq) std::swap(a, b);
      bool trig = a->trigger || b->trigger;
      if (!trig && !(a->dynamic() || b->dynamic())) continue;
      now.push_back({{a->seq, b->seq}, a, b, trig});
    }
    std::sort(now.begin(), now.end(), [](const Now& x, const Now& y) { return x.key < y.key; });
    // After sorting, equal keys are neighbours, so a pair that came with two manifolds is counted
    // once.
    now.erase(std::unique(now.begin(), now.end(), [](const Now& x, const Now& y) { return x.key == y.key; }), now.end());

    for (auto it = pairs.begin(); it != pairs.end();) {
      bool still = std::binary_search(now.begin(), now.end(), Now{it->first, nullptr, nullptr, false},
                                      [](const Now& x, const Now& y) { return x.key < y.key; });
      if (still) {
        ++it;
        continue;
      }
      // Queued before the erase, which destroys the references held by the pair.
      events.push_back({EventKind::Exit, it->first, it->second.a, it->second.b, it->second.trigger});
      it = pairs.erase(it);
    }
    for (const Now& x : now) {
      auto [it, added] = pairs.try_emplace(x.key);
      Pair& p = it->second;
      // A reference is made anew only for a different collider, which spares lasting pairs that
      // cost.
      if (p.a.rawUnchecked() != x.a->collider) p.a = Ptr<Collider>(x.a->collider);
      if (p.b.rawUnchecked() != x.b->collider) p.b = Ptr<Collider>(x.b->collider);
      p.trigger = x.trigger;
      if (added) {
        events.push_back({EventKind::Enter, x.key, p.a, p.b, x.trigger});
      } else if (x.trigger) {
        // Solid pairs that go on touching queue nothing, as Call has no callback for that case.
        events.push_back({EventKind::Stay, x.key, p.a, p.b, x.trigger});
      }
    }
    ++pairsEdits;
  }

  // An exception thrown by a component is logged and ends here, so the remaining receivers still
  // get the event.
  static void Call(Component* c, EventKind kind, bool trigger, Collider* other) {
    try {
      if (trigger) {
        if (kind == EventKind::Enter) c->OnTriggerEnter(other);
        else if (kind == EventKind::Stay) c->OnTriggerStay(other);
        else c->OnTriggerExit(other);
      } else {
        if (kind == EventKind::Enter) c->OnCollisionEnter(other);
        else if (kind == EventKind::Exit) c->OnCollisionExit(other);
      }
    } catch (const std::exception& ex) {
      Log::Exception(ex.what(), {}, c->IsAlive() ? c : nullptr);
    } catch (...) {
      Log::Exception("Unknown exception", {}, c->IsAlive() ? c : nullptr);
    }
  }

  // Asked before each call, because an earlier callback may have disabled or destroyed a collider.
  // An Exit's pair has already left the map, so it is enough that both colliders are in the
  // simulation; Enter and Stay need their pair to be there still.
  bool StillValid(const Event& e) const {
    if (!e.a || !e.b) return false;
    if (e.kind == EventKind::Exit) return e.a->inSimulation() && e.b->inSimulation();
    if (foundAtEdit == pairsEdits && foundKey == e.key) return true;
    if (!pairs.count(e.key)) return false;
    foundKey = e.key;
    foundAtEdit = pairsEdits;
    return true;
  }

  void SendTo(const Event& e, const Ptr<Collider>& self, const Ptr<Collider>& other) {
    // The collider's own object comes first, then the rigidbody's object if that is a different
    // one.
    GameObject* targets[2] = {self->gameObject(), nullptr};
    size_t count = 1;
    if (auto* r = static_cast<ColliderRec*>(self->handle_); r && r->rb && r->rb->gameObject() != targets[0])
      targets[count++] = r->rb->gameObject();
    for (size_t t = 0; t < count; ++t) {
      GameObject* go = targets[t];
      const std::shared_ptr<Lifetime> goLife = go->lifetime();
      auto lease = eventTargets.Take();
      std::vector<EventTarget>& comps = *lease;
      comps.reserve(go->components().size());
      for (auto& c : go->components())
        if (c->IsAlive()) comps.push_back({c.get(), c->GetInstanceID()});
      const uint64_t destroyed = Object::DestroyedCount();
      for (const EventTarget& c : comps) {
        // Ends delivery for this side altogether, not just for the one component.
        if (!StillThere(*goLife, *go, c, destroyed) || !StillValid(e)) return;
        Call(c.component, e.kind, e.trigger, other.get());
      }
    }
  }

  static bool StillThere(const Lifetime& goLife, const GameObject& go, const EventTarget& c, uint64_t destroyed) {
    if (Object::DestroyedCount() == destroyed) return true;
    // Tested before go is touched, since the shared lifetime record outlives the object.
    if (!goLife.alive) return false;
    for (auto& own : go.components())
      if (own.get() == c.component) return own->GetInstanceID() == c.id && own->IsAlive();
    return false;
  }

  // Tells both sides of each event, the one with the lower sequence first, in the order
  // UpdatePairs queued them.
  void Dispatch(const std::vector<Event>& events) {
    for (const Event& e : events) {
      if (!StillValid(e)) continue;
      SendTo(e, e.a, e.b);
      if (!StillValid(e)) continue;
      SendTo(e, e.b, e.a);
    }
  }

  // ---- Queries ----

  bool Accept(const ColliderRec* r, int mask, QueryTriggerInteraction q) const {
    // Layer 3 needs the value 8 in the mask; & 31 keeps the shift within the width of an int.
    if (!r->life->alive || !(mask & (1 << (r->layer & 31)))) return false;
    if (r->trigger) {
      // An explicit setting overrides the system's flag, and of those only Collide lets triggers
      // through.
      bool hitTriggers = q == QueryTriggerInteraction::UseGlobal ? owner->queriesHitTriggers : q == QueryTriggerInteraction::Collide;
      if (!hitTriggers) return false;
    }
    return true;
  }

  // Null for bodies and probes, which keeps queries on the proxies.
  static ColliderRec* RecOf(const btCollisionObject* o) {
    return o->getUserIndex() == kProxyTag ? static_cast<ColliderRec*>(o->getUserPointer()) : nullptr;
  }

  struct Found {
    ColliderRec* rec;
    float fraction;
    btVector3 point;
    btVector3 normal;
  };

  // Keeps one entry per collider, the one with the smallest fraction, because a mesh may report
  // several triangles.
  static void Keep(std::vector<Found>& found, const Found& f) {
    for (auto& x : found)
      if (x.rec == f.rec) {
        if (f.fraction < x.fraction) x = f;
        return;
      }
    found.push_back(f);
  }

  // Gathers all accepted colliders along the ray. addSingleResult hands back m_closestHitFraction
  // unchanged, so Bullet does not cut the ray short at a hit.
  struct RayCollector : btCollisionWorld::RayResultCallback {
    const Impl* impl;
    int mask;
    QueryTriggerInteraction q;
    std::vector<Found> found;
    btVector3 from, to;
    bool needsCollision(btBroadphaseProxy* proxy) const override {
      ColliderRec* r = RecOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
      return r && impl->Accept(r, mask, q);
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& res, bool normalInWorldSpace) override {
      ColliderRec* r = RecOf(res.m_collisionObject);
      if (!r) return m_closestHitFraction;
      // A normal given in the object's own frame is turned into world space by the object's
      // rotation.
      btVector3 n = normalInWorldSpace ? res.m_hitNormalLocal : res.m_collisionObject->getWorldTransform().getBasis() * res.m_hitNormalLocal;
      m_collisionObject = res.m_collisionObject;
      Keep(found, {r, res.m_hitFraction, from.lerp(to, res.m_hitFraction), n});
      return m_closestHitFraction;
    }
  };

  struct SweepCollector : btCollisionWorld::ConvexResultCallback {
    const Impl* impl;
    int mask;
    QueryTriggerInteraction q;
    std::vector<Found> found;
    bool needsCollision(btBroadphaseProxy* proxy) const override {
      ColliderRec* r = RecOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
      return r && impl->Accept(r, mask, q);
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& res, bool normalInWorldSpace) override {
      ColliderRec* r = RecOf(res.m_hitCollisionObject);
      // Colliders the sphere already overlaps at its start are not reported.
      if (!r || res.m_hitFraction <= 0.0f) return m_closestHitFraction;
      btVector3 n = normalInWorldSpace ? res.m_hitNormalLocal : res.m_hitCollisionObject->getWorldTransform().getBasis() * res.m_hitNormalLocal;
      // Bullet gives this point in world space in spite of its name, so it is stored as it is.
      Keep(found, {r, res.m_hitFraction, res.m_hitPointLocal, n});
      return m_closestHitFraction;
    }
  };

  struct OverlapCollector : btCollisionWorld::ContactResultCallback {
    const Impl* impl;
    int mask;
    QueryTriggerInteraction q;
    const btCollisionObject* probe;
    // A set, because one collider can come with many contact points. Its order follows addresses,
    // so Overlap sorts the result.
    std::set<ColliderRec*> found;
    bool needsCollision(btBroadphaseProxy* proxy) const override {
      ColliderRec* r = RecOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
      return r && impl->Accept(r, mask, q);
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                             const btCollisionObjectWrapper* w1, int, int) override {
      // A gap of up to 1e-5 counts as touching, to absorb rounding.
      if (cp.getDistance() > 1e-5f) return 0;
      const btCollisionObject* o = w0->getCollisionObject() == probe ? w1->getCollisionObject() : w0->getCollisionObject();
      if (ColliderRec* r = RecOf(o)) found.insert(r);
      return 0;
    }
  };

  std::vector<RaycastHit> ToHits(std::vector<Found>& found, float length) {
    std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
      // Hits at the same fraction go by registration order, so the result does not hang on how
      // Bullet walks its tree.
      return a.fraction != b.fraction ? a.fraction < b.fraction : a.rec->seq < b.rec->seq;
    });
    std::vector<RaycastHit> hits;
    hits.reserve(found.size());
    for (const Found& f : found) {
      RaycastHit h;
      h.point = FromBt(f.point);
      h.normal = Normalized(FromBt(f.normal));
      // A fraction of 0.25 on a cast of length 40 is a distance of 10.
      h.distance = f.fraction * length;
      h.collider = Ptr<Collider>(f.rec->collider);
      hits.push_back(h);
    }
    return hits;
  }

  std::vector<RaycastHit> RayAll(const Ray& ray, float maxDistance, int mask, QueryTriggerInteraction q) {
    if (owner->autoSyncTransforms) SyncAll();
    float len = std::min(maxDistance, kMaxQueryDistance);
    // Written as a negation so that NaN is refused along with zero and negative lengths.
    if (!(len > 0.0f) || SqrMagnitude(ray.direction) <= 0.0f) return {};
    RayCollector cb;
    cb.impl = this;
    cb.mask = mask;
    cb.q = q;
    cb.from = ToBt(ray.origin);
    cb.to = ToBt(ray.GetPoint(len));
    world.rayTest(cb.from, cb.to, cb);
    return ToHits(cb.found, len);
  }

  std::vector<RaycastHit> SphereAll(const Ray& ray, float radius, float maxDistance, int mask, QueryTriggerInteraction q) {
    if (owner->autoSyncTransforms) SyncAll();
    float len = std::min(maxDistance, kMaxQueryDistance);
    if (!(len > 0.0f) || !(radius > 0.0f) || SqrMagnitude(ray.direction) <= 0.0f) return {};
    btSphereShape sphere(radius);
    SweepCollector cb;
    cb.impl = this;
    cb.mask = mask;
    cb.q = q;
    world.convexSweepTest(&sphere, btTransform(btQuaternion::getIdentity(), ToBt(ray.origin)),
                          btTransform(btQuaternion::getIdentity(), ToBt(ray.GetPoint(len))), cb);
    return ToHits(cb.found, len);
  }

  std::vector<Ptr<Collider>> Overlap(btCollisionShape& shape, const Vector3& center, const Quaternion& rot, int mask,
                                     QueryTriggerInteraction q) {
    if (owner->autoSyncTransforms) SyncAll();
    // Handed to contactTest without being added to the world. It carries no tag, so RecOf does not
    // take it for a collider.
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    probe.setWorldTransform(Pose(center, rot));
    OverlapCollector cb;
    cb.impl = this;
    cb.mask = mask;
    cb.q = q;
    cb.probe = &probe;
    world.contactTest(&probe, cb);
    std::vector<std::pair<float, ColliderRec*>> order;
    // A centre inside several colliders gives each a distance of 0, and then the sequence decides.
    for (ColliderRec* r : cb.found) order.emplace_back(SqrMagnitude(r->collider->ClosestPoint(center) - center), r);
    std::sort(order.begin(), order.end(), [](const auto& a, const auto& b) {
      return a.first != b.first ? a.first < b.first : a.second->seq < b.second->seq;
    });
    std::vector<Ptr<Collider>> out;
    for (auto& [d, r] : order) out.emplace_back(r->collider);
    return out;
  }

  // ---- Character controller ----

  struct ControllerSweep : btCollisionWorld::ConvexResultCallback {
    const Impl* impl;
    const ColliderRec* self;
    btVector3 dir;
    float fraction = 1.0f;
    btVector3 normal{0, 1, 0};
    btVector3 point{0, 0, 0};
    bool hit = false;
    bool needsCollision(btBroadphaseProxy* proxy) const override {
      ColliderRec* r = RecOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
      // A controller passes through triggers, and its own proxy, which sits where the sweep
      // starts, must not stop it.
      if (!r || r == self || r->trigger) return false;
      if (self->rb && r->rb == self->rb) return false;
      return impl->LayersCollide(self->layer, r->layer);
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& res, bool normalInWorldSpace) override {
      btVector3 n = normalInWorldSpace ? res.m_hitNormalLocal : res.m_hitCollisionObject->getWorldTransform().getBasis() * res.m_hitNormalLocal;
      // Surfaces the capsule moves away from (or along) do not stop it; this also frees a capsule
      // that starts touching something.
      if (n.dot(dir) > -1e-3f) return m_closestHitFraction;
      if (res.m_hitFraction < fraction) {
        fraction = res.m_hitFraction;
        normal = n.safeNormalize();
        point = res.m_hitPointLocal;
        hit = true;
      }
      // Lets Bullet drop whatever lies farther away; just the first obstacle matters here, unlike
      // in the query collectors.
      m_closestHitFraction = res.m_hitFraction;
      return res.m_hitFraction;
    }
  };

  // Distance the capsule can travel along delta; `hit`, `normal` and `point` say what stopped it.
  float SweepController(const ColliderRec& r, const btConvexShape& shape, const Vector3& from, const Vector3& delta,
                        bool& hit, Vector3& normal, Vector3* point = nullptr) {
    hit = false;
    float len = Magnitude(delta);
    // Too short to have a direction; the division by len below needs more than zero.
    if (len < 1e-7f) return 0.0f;
    // A character standing still sweeps the same way every frame.
    for (const SweepMemo& m : sweepMemo)
      if (m.self == &r && m.revision == revision && SameBits(m.from, from) && SameBits(m.delta, delta)) {
        hit = m.hit;
        if (m.hit) {
          normal = m.normal;
          if (point) *point = m.point;
        }
        return m.moved;
      }
    // The slots are reused in turn. The entry is first written as an unobstructed move and
    // corrected if the sweep hits.
    SweepMemo& m = sweepMemo[nextSweepMemo];
    nextSweepMemo = (nextSweepMemo + 1) % sweepMemo.size();
    m = SweepMemo{&r, revision, from, delta, len, false, Vector3(0.0f), Vector3(0.0f)};
    ControllerSweep cb;
    cb.impl = this;
    cb.self = &r;
    cb.dir = ToBt(delta / len);
    world.convexSweepTest(&shape, btTransform(btQuaternion::getIdentity(), ToBt(from)),
                          btTransform(btQuaternion::getIdentity(), ToBt(from + delta)), cb);
    if (!cb.hit) return len;
    hit = true;
    normal = FromBt(cb.normal);
    if (point) *point = FromBt(cb.point);
    m.hit = true;
    m.normal = normal;
    m.point = FromBt(cb.point);
    // Stops short by the skin: a hit halfway along a move of 2 gives 1 - 0.005 = 0.995. An
    // obstacle nearer than the skin gives 0, not a step back.
    m.moved = std::max(0.0f, cb.fraction * len - kControllerSkin);
    return m.moved;
  }

  // Compares bits, so 0.0 and -0.0 differ; that costs one more sweep and does not change the
  // answer.
  static bool SameBits(const Vector3& a, const Vector3& b) { return std::memcmp(&a, &b, sizeof(Vector3)) == 0; }

  // One try of a move from centre c; with `step` the capsule first rises by the step offset and
  // must land on something no higher than that, or the try fails.
  bool TryMove(const ColliderRec& r, const btConvexShape& capsule, const CharacterController& cc, const Vector3& motion,
               bool step, Vector3& c, int& flags) {
    const ColliderShape& s = r.desc;
    // Compared with the y of a surface normal, which is 1 on flat ground. A limit of 45 degrees
    // gives 0.707, so a slope of 60 degrees, with 0.5, is too steep.
    float cosLimit = std::cos(cc.slopeLimit() * Mathf::Deg2Rad);
    // Taken before c moves, as the landing height of a step is measured from here.
    float footStart = c.y - s.height * 0.5f;
    bool hit = false;
    Vector3 n(0.0f), point(0.0f);
    flags = CollisionFlags::None;
    float up = 0.0f;
    if (motion.y > 0.0f) {
      c.y += SweepController(r, capsule, c, Vector3(0.0f, motion.y, 0.0f), hit, n);
      if (hit) flags |= CollisionFlags::Above;
    }
    if (step) {
      // A low ceiling can make this less than the step offset.
      up = SweepController(r, capsule, c, Vector3(0.0f, cc.stepOffset(), 0.0f), hit, n);
      c.y += up;
    }
    Vector3 rest(motion.x, 0.0f, motion.z);
    // Each round moves up to an obstacle and turns what is left along its surface. Motion
    // remaining after four rounds is dropped.
    for (int i = 0; i < 4; ++i) {
      float len = Magnitude(rest);
      if (len < 1e-6f) break;
      Vector3 dir = rest / len;
      float moved = SweepController(r, capsule, c, rest, hit, n);
      c += dir * moved;
      if (!hit) break;
      if (n.y < cosLimit) flags |= CollisionFlags::Sides;
      Vector3 left = dir * (len - moved);
      // Removes the part that points into the surface: 0.6 left along x against the normal
      // (-0.707, 0, 0.707) becomes 0.3 along x and 0.3 along z.
      left -= n * Dot(left, n);
      // Too steep to walk up: slide along it without climbing.
      if (n.y < cosLimit) left.y = std::min(left.y, 0.0f);
      rest = left;
    }
    if (motion.y <= 0.0f) {
      // Takes back the rise as well as the asked fall: up = 0.3 and motion.y = -0.1 give 0.4, and
      // the sweep below looks 0.42 down.
      float want = up - motion.y;
      float moved = SweepController(r, capsule, c, Vector3(0.0f, -(want + kGroundProbe), 0.0f), hit, n, &point);
      if (hit) {
        // The capsule came down on something higher than a step may be, so the caller has to try
        // again without stepping. The 1e-3 absorbs rounding.
        if (step && point.y > footStart + cc.stepOffset() + 1e-3f) return false;
        // Ground within the probe's extra reach counts as contact, but the capsule goes down no
        // farther than was asked.
        c.y -= std::min(moved, want);
        flags |= n.y > 1e-3f ? CollisionFlags::Below : CollisionFlags::Sides;
      } else {
        c.y -= want;
      }
    }
    return true;
  }

  // Tries the move with a step first where one is possible, then without. A motion of zero still
  // runs the downward probe, so the flags tell whether the controller stands on something.
  int Move(CharacterController& cc, const Vector3& motion) {
    auto* r = static_cast<ColliderRec*>(cc.handle_);
    if (!r || !r->inWorld) return CollisionFlags::None;
    // The transform may have moved since the last step, and the sweeps start from r->pos. Sync can
    // also leave the collider out of the world, hence the second test.
    Sync(*r);
    if (!r->inWorld) return CollisionFlags::None;
    const ColliderShape& s = r->desc;
    btCapsuleShape capsule(s.radius, std::max(0.0f, s.height - 2.0f * s.radius));
    // The sweeps move the shape's centre; this offset leads back from it to the transform's
    // position.
    Vector3 rootOffset = cc.transform()->position() - r->pos;
    bool step = cc.isGrounded() && (motion.x != 0.0f || motion.z != 0.0f) && cc.stepOffset() > 0.0f;
    Vector3 c = r->pos;
    int flags = CollisionFlags::None;
    if (!step || !TryMove(*r, capsule, cc, motion, true, c, flags)) {
      // The failed try has already moved c.
      c = r->pos;
      TryMove(*r, capsule, cc, motion, false, c, flags);
    }
    cc.transform()->SetPosition(c + rootOffset);
    // Lets queries and other controllers see the new place before the next step.
    Sync(*r);
    return flags;
  }
};

// ---- PhysicsSystem ----

PhysicsSystem::PhysicsSystem() : impl_(std::make_unique<Impl>(this)) {}
// Defined here because deleting Impl through unique_ptr needs its complete type.
PhysicsSystem::~PhysicsSystem() = default;

// Syncing comes first so that the step sees what code has moved. Poses are written back before the
// events go out, so callbacks find the transforms where the step left them.
void PhysicsSystem::OnFixedStep(float dt) {
  impl_->SyncAll();
  if (impl_->NeedsStep()) {
    // With zero substeps Bullet advances by dt in one go and saves up no time between calls.
    impl_->world.stepSimulation(dt, 0, dt);
    impl_->steppedRevision = impl_->revision;
  }
  impl_->WriteBack();
  auto lease = impl_->eventBuffers.Take();
  std::vector<Impl::Event>& events = *lease;
  // Runs after a skipped step too: the manifolds still hold, and overlapping triggers get their
  // Stay at each fixed step.
  impl_->UpdatePairs(events);
  impl_->Dispatch(events);
}

// Each Unregister returns at once for something that has no record, so an object disabled earlier
// does no harm here.
void PhysicsSystem::OnObjectDestroyed(Object& object) {
  if (auto* c = dynamic_cast<Collider*>(&object)) Unregister(*c);
  else if (auto* rb = dynamic_cast<Rigidbody*>(&object)) Unregister(*rb);
}

void PhysicsSystem::IgnoreLayerCollision(int a, int b, bool ignore) {
  if (a < 0 || a >= kLayerCount || b < 0 || b >= kLayerCount) {
    Log::Error("Layer numbers must be between 0 and 31.");
    return;
  }
  // Spares adding all colliders again when nothing would change.
  if (GetIgnoreLayerCollision(a, b) == ignore) return;
  if (ignore) {
    // Both rows change together: ignoring layers 2 and 5 clears bit 5 of row 2 and bit 2 of row 5.
    impl_->matrix[a] &= ~(1u << b);
    impl_->matrix[b] &= ~(1u << a);
  } else {
    impl_->matrix[a] |= 1u << b;
    impl_->matrix[b] |= 1u << a;
  }
  // Pairs already found were filtered with the old matrix.
  for (auto& r : impl_->colliders) {
    impl_->Remove(*r);
    impl_->Add(*r);
  }
  // Bodies have accepted pairs of their own, which go away when the next sync rebuilds them.
  for (auto& b2 : impl_->bodies) b2->dirty = true;
}

bool PhysicsSystem::GetIgnoreLayerCollision(int a, int b) const { return !impl_->LayersCollide(a, b); }
bool PhysicsSystem::LayersCollide(int a, int b) const { return impl_->LayersCollide(a, b); }
void PhysicsSystem::SyncTransforms() { impl_->SyncAll(); }

bool PhysicsSystem::Raycast(const Ray& ray, RaycastHit* hit, float maxDistance, int mask, QueryTriggerInteraction q) {
  // Gathers and sorts all hits to return the first, so it costs as much as RaycastAll.
  auto hits = impl_->RayAll(ray, maxDistance, mask, q);
  if (hits.empty()) return false;
  if (hit) *hit = hits.front();
  return true;
}

std::vector<RaycastHit> PhysicsSystem::RaycastAll(const Ray& ray, float maxDistance, int mask, QueryTriggerInteraction q) {
  return impl_->RayAll(ray, maxDistance, mask, q);
}

bool PhysicsSystem::SphereCast(const Ray& ray, float radius, RaycastHit* hit, float maxDistance, int mask,
                               QueryTriggerInteraction q) {
  auto hits = impl_->SphereAll(ray, radius, maxDistance, mask, q);
  if (hits.empty()) return false;
  if (hit) *hit = hits.front();
  return true;
}

std::vector<RaycastHit> PhysicsSystem::SphereCastAll(const Ray& ray, float radius, float maxDistance, int mask,
                                                     QueryTriggerInteraction q) {
  return impl_->SphereAll(ray, radius, maxDistance, mask, q);
}

std::vector<Ptr<Collider>> PhysicsSystem::OverlapSphere(const Vector3& center, float radius, int mask,
                                                        QueryTriggerInteraction q) {
  if (!(radius > 0.0f)) return {};
  btSphereShape sphere(radius);
  return impl_->Overlap(sphere, center, Quat::identity, mask, q);
}

std::vector<Ptr<Collider>> PhysicsSystem::OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                                     const Quaternion& orientation, int mask, QueryTriggerInteraction q) {
  // Signs are dropped and each half extent is raised to at least 1e-4, so a flat box still has a
  // volume.
  Vector3 he = glm::max(glm::abs(halfExtents), Vector3(1e-4f));
  btBoxShape box(ToBt(he));
  box.setMargin(std::min(0.04f, std::min({he.x, he.y, he.z}) * 0.5f));
  return impl_->Overlap(box, center, orientation, mask, q);
}

// Tests the one shape directly, without a layer or trigger filter, and syncs no other collider.
bool PhysicsSystem::RaycastCollider(const Collider& collider, const Ray& ray, RaycastHit* hit, float maxDistance) {
  auto* r = static_cast<ColliderRec*>(collider.handle_);
  if (!r) return false;
  if (autoSyncTransforms) impl_->Sync(*r);
  if (!r->inWorld) return false;
  float len = std::min(maxDistance, kMaxQueryDistance);
  if (!(len > 0.0f) || SqrMagnitude(ray.direction) <= 0.0f) return false;
  btVector3 from = ToBt(ray.origin), to = ToBt(ray.GetPoint(len));
  btCollisionWorld::ClosestRayResultCallback cb(from, to);
  btCollisionWorld::rayTestSingle(btTransform(btQuaternion::getIdentity(), from), btTransform(btQuaternion::getIdentity(), to),
                                  r->object.get(), r->shape.get(), r->object->getWorldTransform(), cb);
  if (!cb.hasHit()) return false;
  if (hit) {
    hit->point = FromBt(cb.m_hitPointWorld);
    hit->normal = Normalized(FromBt(cb.m_hitNormalWorld));
    hit->distance = cb.m_closestHitFraction * len;
    hit->collider = Ptr<Collider>(const_cast<Collider*>(&collider));
  }
  return true;
}

size_t PhysicsSystem::colliderCount() const { return impl_->colliders.size(); }
size_t PhysicsSystem::contactPairCount() const { return impl_->pairs.size(); }

void PhysicsSystem::Register(Collider& collider) {
  // A second record for the same collider would give it two proxies.
  if (collider.handle_) return;
  auto rec = std::make_unique<ColliderRec>();
  rec->collider = &collider;
  rec->life = collider.lifetime();
  // Zero means not numbered yet. Unregister leaves the number alone, so a collider that is
  // disabled and enabled again keeps its place in the ordering.
  if (collider.sequence_ == 0) collider.sequence_ = impl_->nextSeq++;
  rec->seq = collider.sequence_;
  collider.handle_ = rec.get();
  // Moving the unique_ptr into the vector leaves the record where it is, so this reference stays
  // good.
  ColliderRec& r = *rec;
  impl_->colliders.push_back(std::move(rec));
  impl_->Add(r);
}

void PhysicsSystem::Unregister(Collider& collider) {
  auto* r = static_cast<ColliderRec*>(collider.handle_);
  if (!r) return;
  impl_->Remove(*r);
  impl_->ErasePairsOf(r->seq);
  collider.handle_ = nullptr;
  auto& v = impl_->colliders;
  v.erase(std::find_if(v.begin(), v.end(), [r](const auto& p) { return p.get() == r; }));
}

void PhysicsSystem::Register(Rigidbody& body) {
  if (body.body_) return;
  auto rec = std::make_unique<BodyRec>();
  rec->rb = &body;
  body.body_ = rec.get();
  impl_->bodies.push_back(std::move(rec));
  // Colliders at or below this object may now belong to the new body, which changes their flags
  // and filtering.
  impl_->Rebind(body.transform());
}

void PhysicsSystem::Unregister(Rigidbody& body) {
  auto* b = static_cast<BodyRec*>(body.body_);
  if (!b) return;
  impl_->DestroyBody(*b);
  // Cleared before Rebind, whose marking of dirty bodies would otherwise write to the record
  // erased below.
  body.body_ = nullptr;
  auto& v = impl_->bodies;
  v.erase(std::find_if(v.begin(), v.end(), [b](const auto& p) { return p.get() == b; }));
  impl_->Rebind(body.transform());
}

void PhysicsSystem::OnRigidbodyChanged(Rigidbody& body) {
  auto* b = static_cast<BodyRec*>(body.body_);
  if (!b) return;
  b->dirty = true;
  impl_->Rebind(body.transform());
  // Takes the body out at once instead of at the next sync; a dynamic one is rebuilt there, as
  // dirty is set.
  if (body.isKinematic()) impl_->DestroyBody(*b);
}

int PhysicsSystem::MoveController(CharacterController& controller, const Vector3& motion) {
  return impl_->Move(controller, motion);
}

// Builds the body on demand, so a caller can act on a newly registered rigidbody before its first
// step. The pointer holds until the next rebuild, so it has to be fetched again for each use. Null
// for a kinematic or unregistered rigidbody.
void* PhysicsSystem::DynamicBody(Rigidbody& body) {
  auto* b = static_cast<BodyRec*>(body.body_);
  if (!b || body.isKinematic()) return nullptr;
  if (b->dirty || !b->body) impl_->BuildBody(*b);
  return b->body.get();
}

}  // namespace Engine
