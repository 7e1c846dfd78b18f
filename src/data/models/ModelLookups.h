#pragma once
// ModelLookups: the view models the data root keeps across scenes: the
// result of the last stage battle, read by the campaign map, and hero and
// advisor rating models cached by character id and level for the run.
// The data root holds one of these (or is one).

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "data/models/CampaignModels.h"
#include "data/models/CharModel.h"
#include "data/models/RecordModels.h"

class ModelLookups {
public:
    std::shared_ptr<::StageResultCache> StageResultCache() const { return _stageResultCache; }
    void SetStageResultCache(std::shared_ptr<::StageResultCache> cache) { _stageResultCache = std::move(cache); }

    /// False, keeping the old one, when the key is taken.
    bool AddCharModel(const std::string& key, std::shared_ptr<CharModel> model);
    std::shared_ptr<CharModel> GetCharModel(const std::string& key) const;
    /// "<character id>_Lv<level>".
    static std::string ModelKey(const std::string& charId, int level);
    /// The cached model of a character at a level, made on first request;
    /// null (and nothing cached) when the character or its card is not shipped.
    std::shared_ptr<CharModel> GetHeroModel(const std::string& charId, int level);
    std::shared_ptr<HeroModel> CreateHeroModel(const std::string& charId, int level);
    std::shared_ptr<AdvisorModel> CreateAdvisorModel(const std::string& charId, int level);
    /// The chapter's stage of that id; null for a null chapter or no match.
    static StageModel* GetStageModel(const ChapterModel* chapterModel, const std::string& stageId);

    /// Where hero model ids come from: the battle's run-wide id counter
    /// once it is wired in, else a counter of this object's own.
    void SetIdGenerator(std::function<int()> next) { _nextId = std::move(next); }

private:
    std::shared_ptr<::StageResultCache> _stageResultCache;
    std::map<std::string, std::shared_ptr<CharModel>> _charModelByKey;
    std::function<int()> _nextId;
    int _ownIds = 0;
};
