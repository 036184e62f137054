#pragma once

namespace Infrastructure::Services {

class AddressableHelper {};

}  // namespace Infrastructure::Services
