#pragma once

#include "engine/core/Fields.h"

/// One switch of the server's configuration.
class ServerConfigData {
public:
    bool Enable = false;

    static void Describe(engine::Fields<ServerConfigData>& f) { f.Add("Enable", &ServerConfigData::Enable); }
};
