#pragma once
// The campaign catalogue: which stage ends each of the ten chapters,
// whether the player has finished a chapter (its last stage has a star),
// and the bundles chapters and battle backgrounds are loaded from.

#include <string>
#include <utility>
#include <vector>

#include "data/assets/AssetBundleCache.h"
#include "data/campaign/ChapterAsset.h"
#include "engine/core/OrderedMap.h"

class CampaignData {
public:
    /// Chapter id to the short id of its last stage ("Stage.9"), in order.
    static const std::vector<std::pair<std::string, std::string>>& lastStageIds();
    static AssetBundleCache& CampaignCache();
    static AssetBundleCache& EnvironmentCache();

    /// "Asset." + chapter id from the campaign bundle; null when absent.
    static ChapterAsset* GetChapterAsset(const std::string& chapterId);
    /// The chapter's last stage has a record with at least one star. False
    /// for an id outside the catalogue.
    static bool CheckChapterCompleted(const std::string& chapterId);
    /// How many chapters from the first are completed in a row.
    static int GetLastChapter();
};

/// Every chapter, for the designers' tools.
class CampaignData_Container : public engine::Asset {
public:
    std::vector<engine::Ref<ChapterAsset>> _chapters;
    /// Chapter id to short stage id ("Stage.9") to stage.
    engine::OrderedMap<std::string, engine::OrderedMap<std::string, engine::Ref<StageData_Editor>>> GetDataObject() const;
    static void Describe(engine::Fields<CampaignData_Container>& f) {
        f.Base<engine::Asset>().Name("CampaignData_Container");
        f.Add("_chapters", &CampaignData_Container::_chapters);
    }
};
