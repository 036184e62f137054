#include "engine/core/Object.h"

#include <cxxabi.h>

#include <cstddef>
#include <cstdlib>
#include <mutex>
#include <new>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace Engine {

namespace {
int NextInstanceId() {
  static int next = 1;
  return next++;
}

// Every object's lifetime block (the shared alive flag and its counts) comes from one pool of equal
// slots, so the alive checks of many handles read a few dense pages instead of lines scattered over
// the whole heap. Slots are reused; the pool only grows. A handle may be dropped on any thread, so
// the free list is locked.
class LifetimePool {
 public:
  static constexpr std::size_t kSlot = 32;
  static constexpr std::size_t kSlotsPerPage = 2048;

  void* Take() {
    std::lock_guard lock(mutex_);
    if (!free_) Grow();
    Slot* s = free_;
    free_ = s->next;
    return s;
  }
  void Give(void* p) {
    std::lock_guard lock(mutex_);
    auto* s = static_cast<Slot*>(p);
    s->next = free_;
    free_ = s;
  }

 private:
  union Slot {
    Slot* next;
    alignas(std::max_align_t) unsigned char bytes[kSlot];
  };
  void Grow() {
    // Slots are handed out from the front of a page, so objects made together sit together.
    Slot* page = static_cast<Slot*>(::operator new(sizeof(Slot) * kSlotsPerPage));
    pages_.push_back(page);
    for (std::size_t i = kSlotsPerPage; i-- > 0;) {
      page[i].next = free_;
      free_ = &page[i];
    }
  }
  std::mutex mutex_;
  Slot* free_ = nullptr;
  std::vector<Slot*> pages_;
};

// Never destroyed: handles may outlive every static.
LifetimePool& SharedLifetimePool() {
  static LifetimePool* pool = new LifetimePool();
  return *pool;
}

template <class T>
struct LifetimeAllocator {
  using value_type = T;
  LifetimeAllocator() = default;
  template <class U>
  LifetimeAllocator(const LifetimeAllocator<U>&) noexcept {}  // NOLINT(google-explicit-constructor)
  T* allocate(std::size_t n) {
    if (n * sizeof(T) <= LifetimePool::kSlot && alignof(T) <= alignof(std::max_align_t)) {
      return static_cast<T*>(SharedLifetimePool().Take());
    }
    return static_cast<T*>(::operator new(n * sizeof(T)));
  }
  void deallocate(T* p, std::size_t n) noexcept {
    if (n * sizeof(T) <= LifetimePool::kSlot && alignof(T) <= alignof(std::max_align_t)) {
      SharedLifetimePool().Give(p);
    } else {
      ::operator delete(p);
    }
  }
  template <class U>
  bool operator==(const LifetimeAllocator<U>&) const noexcept {
    return true;
  }
};
}  // namespace

Object::Object()
    : instanceId_(NextInstanceId()), lifetime_(std::allocate_shared<Lifetime>(LifetimeAllocator<Lifetime>())) {}

Object::~Object() { lifetime_->alive = false; }

void Object::Destroy(Object* object, float delay) {
  if (!object) return;
  World::Current().Destroy(object, delay);
}

void Object::DestroyImmediate(Object* object) {
  if (!object) return;
  World::Current().DestroyImmediate(object);
}

void Object::DontDestroyOnLoad(Object* object) {
  if (!object) return;
  if (auto* go = dynamic_cast<GameObject*>(object)) {
    World::Current().DontDestroyOnLoad(go);
  } else if (auto* c = dynamic_cast<Component*>(object)) {
    World::Current().DontDestroyOnLoad(c->gameObject());
  }
}

std::string DemangledTypeName(const char* mangled) {
  int status = 0;
  char* d = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
  std::string out = (status == 0 && d) ? d : mangled;
  std::free(d);
  return out;
}

std::string DottedTypeName(const std::type_info& type) {
  std::string name = DemangledTypeName(type.name());
  std::string out;
  out.reserve(name.size());
  for (size_t i = 0; i < name.size(); ++i) {
    if (name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':') {
      out.push_back('.');
      ++i;
    } else {
      out.push_back(name[i]);
    }
  }
  return out;
}

}  // namespace Engine
