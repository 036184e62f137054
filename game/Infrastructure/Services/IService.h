#pragma once

namespace Infrastructure::Services {

// A shared service, registered once in the service locator. OnServiceCreated runs right after
// registration: the place to fetch earlier services and apply remote configuration.
class IService {
 public:
  virtual ~IService() = default;
  virtual void OnServiceCreated() = 0;
};

}  // namespace Infrastructure::Services
