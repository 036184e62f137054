#pragma once

namespace Infrastructure::Services {

enum class NetworkStatus { Connected = 1, NoInternet = 2 };

}  // namespace Infrastructure::Services
