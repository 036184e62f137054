/*
 * Supplies object identity and liveness, passes destruction requests to the current world, and
 * makes type names readable.
 */
#include "engine/core/Object.h"

#include <cxxabi.h>

#include <cstdlib>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace Engine {

namespace {
int NextInstanceId() {
  static int next = 1;
  return next++;
}
}  // namespace

Object::Object() : lifetime_(std::make_shared<Lifetime>()), instanceId_(NextInstanceId()) {}

const std::string& Object::EmptyName() {
  static const std::string empty;
  return empty;
}

// The Lifetime record survives in any Ptr that shares it, so the flag must be cleared before the
// object's memory goes.
Object::~Object() { MarkDestroyed(); }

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
    // A component cannot be kept alone, so its whole game object is; other kinds of object are
    // ignored.
    World::Current().DontDestroyOnLoad(c->gameObject());
  }
}

std::string DemangledTypeName(const char* mangled) {
  int status = 0;
  char* d = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
  std::string out = (status == 0 && d) ? d : mangled;
  // The demangler allocates with malloc, and freeing null after a failure does nothing.
  std::free(d);
  return out;
}

// Replaces each pair of colons, also inside template arguments: "A::B<C::D>" becomes "A.B<C.D>".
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
