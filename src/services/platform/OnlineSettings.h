#pragma once
// OnlineSettings: the addresses, ids and keys of the online services. None
// has a value in the game as shipped: a deployment stores each in the
// preferences under "Configs." + its name, and every read takes the current
// value, so an empty one means the service is not set up. These values are
// never written to the log.

#include <string>
#include <vector>

namespace Services::OnlineSettings {

/// The cloud-function host of the back end ("https://..."), no trailing path.
std::string BackendHost();
/// The regional addresses the connectivity monitor pings, in order.
std::vector<std::string> PingAddresses();
/// The back end's title ids, secret keys and administrator ids of the
/// development and test profiles.
std::string TitleIdDev();
std::string TitleIdTest();
std::string SecretKeyDev();
std::string SecretKeyTest();
std::string AdminIdDev();
std::string AdminIdTest();

/// The preference key of a setting ("Configs." + name).
std::string Key(const char* name);

}  // namespace Services::OnlineSettings
