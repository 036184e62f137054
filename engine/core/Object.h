#pragma once
// Base of every engine object and the weak reference that game code holds to one.
#include <atomic>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>

namespace Engine {

class Object;

// Shared by an object and every Ptr to it; outlives the object so a Ptr can tell it is gone.
struct Lifetime {
  bool alive = true;
};

// Thrown when code dereferences a Ptr whose object has been destroyed (or was never set).
class MissingReferenceException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The error of asking for something that is not there (a missing service, for one).
class NullReferenceException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A type's full name with its namespaces joined by dots ("Infrastructure.Services.GlobalData").
std::string DottedTypeName(const std::type_info& type);

class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  const std::string& name() const { return name_ ? *name_ : EmptyName(); }
  virtual void SetName(std::string name) {
    name_ = name.empty() ? nullptr : std::make_shared<const std::string>(std::move(name));
  }
  int GetInstanceID() const { return instanceId_; }
  bool IsAlive() const { return lifetime_->alive; }
  const std::shared_ptr<Lifetime>& lifetime() const { return lifetime_; }
  // Counts the objects destroyed so far in the process. While it stays the same, every reference
  // found alive at the last look still is, without reading its lifetime again.
  static std::uint64_t DestroyedCount() { return destroyedCount_.load(std::memory_order_relaxed); }

  // Deferred destruction: takes effect at the end of the current frame (or after `delay` seconds
  // of scaled time). Works for game objects and components.
  static void Destroy(Object* object, float delay = 0.0f);
  static void DestroyImmediate(Object* object);
  // Keeps a game object (the root of the given object's hierarchy) across scene changes.
  static void DontDestroyOnLoad(Object* object);

 protected:
  // Marks the object dead: every Ptr to it reads as absent from now on.
  void MarkDestroyed() {
    lifetime_->alive = false;
    destroyedCount_.fetch_add(1, std::memory_order_relaxed);
  }
  friend class World;
  friend class GameObject;

 private:
  static const std::string& EmptyName();

  std::shared_ptr<Lifetime> lifetime_;
  // A game object's components carry its name: they share the one string rather than each
  // keeping a copy.
  std::shared_ptr<const std::string> name_;
  // Last, so that a derived class's first small fields fill the padding after it.
  int instanceId_;
  static inline std::atomic<std::uint64_t> destroyedCount_{0};
};

template <class T>
class Ptr {
 public:
  Ptr() = default;
  Ptr(std::nullptr_t) {}  // NOLINT(google-explicit-constructor)
  Ptr(T* p) { Reset(p); }  // NOLINT(google-explicit-constructor)
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Ptr(const Ptr<U>& other) : life_(other.lifetimeRef()), ptr_(other.rawUnchecked()) {}  // NOLINT

  T* get() const { return (life_ && life_->alive) ? ptr_ : nullptr; }
  T* operator->() const {
    T* p = get();
    if (!p) throw MissingReferenceException("The object of type '" + TypeName() + "' has been destroyed or was never assigned.");
    return p;
  }
  T& operator*() const { return *operator->(); }
  explicit operator bool() const { return get() != nullptr; }

  template <class U>
  Ptr<U> As() const {
    T* p = get();
    if (!p) return {};
    return Ptr<U>(dynamic_cast<U*>(p));
  }

  void reset() {
    life_.reset();
    ptr_ = nullptr;
  }

  // Identity comparisons: a destroyed object compares equal to null, as it reads as absent.
  template <class U>
  bool operator==(const Ptr<U>& other) const {
    return static_cast<const void*>(AsObjectAddress(get())) == static_cast<const void*>(Ptr<U>::AsObjectAddress(other.get()));
  }
  bool operator==(std::nullptr_t) const { return get() == nullptr; }
  bool operator==(const T* other) const { return get() == other; }

  const std::shared_ptr<Lifetime>& lifetimeRef() const { return life_; }
  T* rawUnchecked() const { return ptr_; }

  static const Object* AsObjectAddress(const T* p) {
    if (!p) return nullptr;
    if constexpr (std::is_base_of_v<Object, T>) {
      return static_cast<const Object*>(p);
    } else {
      return dynamic_cast<const Object*>(p);
    }
  }

 private:
  void Reset(T* p) {
    ptr_ = p;
    if (!p) {
      life_.reset();
      return;
    }
    const Object* o = AsObjectAddress(p);
    if (o) {
      life_ = o->lifetime();
    } else {
      ptr_ = nullptr;
    }
  }
  static std::string TypeName();

  std::shared_ptr<Lifetime> life_;
  T* ptr_ = nullptr;
};

std::string DemangledTypeName(const char* mangled);

template <class T>
std::string Ptr<T>::TypeName() {
  return DemangledTypeName(typeid(T).name());
}

template <class T>
Ptr<T> MakePtr(T* p) {
  return Ptr<T>(p);
}

// True when the reference is unset or its object destroyed (the engine's "== null").
template <class T>
bool IsNull(const Ptr<T>& p) {
  return !p;
}

}  // namespace Engine

template <class T>
struct std::hash<Engine::Ptr<T>> {
  size_t operator()(const Engine::Ptr<T>& p) const noexcept { return std::hash<const void*>()(p.rawUnchecked()); }
};
