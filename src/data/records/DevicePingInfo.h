/*
 * Pairs a device id with the date of its last ping and registers both by name, the date as a plain
 * number.
 */
#pragma once

#include <string>

#include "engine/core/Fields.h"

/// When a device last reported in.
class DevicePingInfo {
public:
    double PingDate = 0;
    std::string DeviceId;

    static void Describe(engine::Fields<DevicePingInfo>& f) {
        f.Add("PingDate", &DevicePingInfo::PingDate);
        f.Add("DeviceId", &DevicePingInfo::DeviceId);
    }
};
