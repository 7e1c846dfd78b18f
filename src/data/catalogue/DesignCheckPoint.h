#pragma once
// One-time progress markers, kept as bit sets in stored integer preferences.

#include <string>
#include <string_view>

enum class CheckPoint_General { City = 1, Raid = 2 };

/// A chapter's flag: Campaign_n is 2 to the n.
enum class CheckPoint_Campaign {
    Campaign_0 = 1,
    Campaign_1 = 2,
    Campaign_2 = 4,
    Campaign_3 = 8,
    Campaign_4 = 16,
    Campaign_5 = 32,
    Campaign_6 = 64,
    Campaign_7 = 128,
    Campaign_8 = 256,
    Campaign_9 = 512,
    Campaign_10 = 1024,
};

class DesignCheckPoint {
public:
    /// Adds the flag to the preference; a flag already there leaves it untouched.
    static void SetCheckPoint(int flag, std::string_view prefKey);
    static bool HasCheckPoint(int flag, std::string_view prefKey);

    static void SetCheckPoint(CheckPoint_General type);
    static bool HasCheckPoint(CheckPoint_General type);
    static void SetCheckPoint_Campaign_Start(CheckPoint_Campaign type);
    static bool HasCheckPoint_Campaign_Start(CheckPoint_Campaign type);
    static void SetCheckPoint_Campaign_End(CheckPoint_Campaign type);
    static bool HasCheckPoint_Campaign_End(CheckPoint_Campaign type);

    /// The flag of a chapter id such as "Campaign.3"; Campaign_0 for an id
    /// without a number from 1 to 10 in its second part.
    static CheckPoint_Campaign ChapterId_2_CheckPoint(std::string_view chapterId);
};
