// Every platform's version reader takes the minimum build from its own
// member of the configuration and the client's build from its own resource,
// so an edition never reads another's minimum.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/json/JsonReader.h"
#include "services/servers/ServerConfigManager.h"

TEST(VersionReaders, EachPlatformReadsItsOwnMinimumAndBuild) {
    using Reader = void (ServerConfigManager::*)(const Qirv::Json::JsonReader&);
    struct Case {
        Reader read;
        const char* resource;
        int minimum;
    } cases[] = {
        {&ServerConfigManager::GetVersion_Editor, "VERSION_EDITOR", 1},
        {&ServerConfigManager::GetVersion_Android, "VERSION_ANDROID", 2},
        {&ServerConfigManager::GetVersion_Android_KR, "VERSION_ANDROID_KR", 3},
        {&ServerConfigManager::GetVersion_Android_MENA, "VERSION_ANDROID_MENA", 4},
        {&ServerConfigManager::GetVersion_Android_China, "VERSION_ANDROID_CHINA", 5},
        {&ServerConfigManager::GetVersion_IOS, "VERSION_IOS", 6},
        {&ServerConfigManager::GetVersion_Standalone_OSX, "VERSION_OSX", 7},
        {&ServerConfigManager::GetVersion_Standalone_Win, "VERSION_WINDOWS", 8},
    };
    // Each platform's minimum differs, and each resource's build is its
    // minimum plus 100, so a crossed key or resource shows.
    const Qirv::Json::JsonReader json(R"({"CLIENT": {
        "EDITOR": {"MinAcceptedBuild": 1}, "ANDROID": {"MinAcceptedBuild": 2},
        "ANDROID_KR": {"MinAcceptedBuild": 3}, "ANDROID_MENA": {"MinAcceptedBuild": 4},
        "ANDROID_CHINA": {"MinAcceptedBuild": 5}, "IOS": {"MinAcceptedBuild": 6},
        "OSX": {"MinAcceptedBuild": 7}, "WINDOWS": {"MinAcceptedBuild": 8}}})");
    std::vector<std::string> asked;
    ServerConfigManager::SetBuildReader([&](const std::string& resource) {
        asked.push_back(resource);
        for (const Case& c : cases)
            if (resource == c.resource) return c.minimum + 100;
        return 0;
    });
    ServerConfigManager config;
    for (const Case& c : cases) {
        asked.clear();
        (config.*c.read)(json);
        EXPECT_EQ(config.MinAcceptedBuild, c.minimum) << c.resource;
        EXPECT_EQ(config.ClientBuild, c.minimum + 100) << c.resource;
        EXPECT_EQ(asked, std::vector<std::string>{c.resource});
        EXPECT_FALSE(config.ClientUpdateNeeded()) << c.resource;
    }
    ServerConfigManager::SetBuildReader({});
}
