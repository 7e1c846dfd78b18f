#pragma once
// BuildVersion: the build's version text and its client build number. The
// shipped copy is the data asset "VERSION_ANDROID".

#include <string>

#include "engine/core/Asset.h"

class BuildVersion : public engine::Asset {
public:
    static void Describe(engine::Fields<BuildVersion>& f) {
        f.Base<engine::Asset>();
        f.Add("_version", &BuildVersion::_version);
        f.Add("_bundleVersionCode", &BuildVersion::_bundleVersionCode);
    }

    static constexpr const char* kAssetName = "VERSION_ANDROID";

    const std::string& Version() const { return _version; }
    void SetVersion(std::string version) { _version = std::move(version); }
    int BundleVersionCode() const { return _bundleVersionCode; }
    void SetBundleVersionCode(int code) { _bundleVersionCode = code; }

private:
    std::string _version;
    int _bundleVersionCode = 0;
};
