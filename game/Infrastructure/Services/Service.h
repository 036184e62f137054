#pragma once
// Shorthand over the service locator in use.
#include "engine/core/Object.h"
#include "game/Infrastructure/Services/ServiceLocator.h"

namespace Infrastructure::Services {

class Service {
 public:
  template <class T>
  static T* Get() {
    ServiceLocator* l = ServiceLocator::Instance();
    if (!l) ServiceLocator::ThrowMissing(typeid(T));
    return l->GetSingle<T>();
  }
  template <class T>
  static void Get(T*& outVariable) {
    outVariable = Get<T>();
  }
  // Fills a caller's dependency field.
  template <class T>
  static void SetTo(T*& variable) {
    variable = Get<T>();
  }
  template <class T>
  static void SetTo(Engine::Ptr<T>& variable) {
    variable = Engine::Ptr<T>(Get<T>());
  }
  // The registered service, or none: for callers that carry on without it.
  template <class T>
  static T* Find() {
    return Has<T>() ? Get<T>() : nullptr;
  }
  template <class T>
  static bool Has() {
    ServiceLocator* l = ServiceLocator::Instance();
    return l && l->HasSingle<T>();
  }
  static void Register(IService* service) { Locator().Register(service); }
  template <class T>
  static void Register(IService* service) {
    Locator().Register<T>(service);
  }

 private:
  static ServiceLocator& Locator() {
    ServiceLocator* l = ServiceLocator::Instance();
    if (!l) throw Engine::NullReferenceException("The service locator is not initialised; call Init first.");
    return *l;
  }
};

}  // namespace Infrastructure::Services
