#pragma once
// Makes the ad components known by name to content.

namespace Ads {
void RegisterAdTypes();
}
