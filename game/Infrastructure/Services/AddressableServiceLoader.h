#pragma once
// Connects the service locator's addressable queue entries to the asset system: an entry's key is
// loaded as an asset of the current world and stays loaded for the run.
namespace Infrastructure::Services {

class AddressableServiceLoader {
 public:
  static void Install();
};

}  // namespace Infrastructure::Services
