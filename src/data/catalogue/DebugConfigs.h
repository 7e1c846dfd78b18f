#pragma once

#include "data/catalogue/SceneType.h"

/// Developer switches; only the developer screen changes them.
struct DebugConfigs {
    static inline bool BreakFlow = false;
    static inline bool ShowLog = false;
    static inline bool DownloadMasterData = false;
    static inline bool ValueFromAsset = false;
    static inline SceneType DebugScene = SceneType::City;
};
