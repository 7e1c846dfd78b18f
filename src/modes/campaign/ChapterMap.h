#pragma once
// ChapterMap: the map of one chapter, made from a template that lists its
// stage nodes in map order. It keeps the focused node and tells when the
// focus moves. ChapterMap_Campaign lays a campaign chapter out: each node
// takes its stage, its stars and its unlocks from the player's progress,
// and the stage last played (or the first) takes the focus.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "data/campaign/ChapterAsset.h"
#include "data/models/CampaignModels.h"
#include "engine/content/Template.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

class StageNode;

class ChapterMap : public engine::Component {
public:
    static void Describe(engine::Fields<ChapterMap>& f);

    const std::vector<engine::Ref<StageNode>>& StageNodes() const { return _stageNodes; }
    StageNode* CurrentFocusedStage() const;
    /// A different node is kept, focused at once and announced.
    void SetCurrentFocusedStage(StageNode* node);
    /// Focuses and announces the node without keeping it.
    void FocusStage(StageNode* node);
    engine::ListenerId SetStageNodeFocusedListener(std::function<void(StageNode*)> listener,
                                                   engine::Handle* owner = nullptr);
    /// The index of `node` in the list, -1 when it is not there.
    int IndexOf(const StageNode* node) const;

protected:
    std::vector<engine::Ref<StageNode>> _stageNodes;
    engine::Event<StageNode*> _onStageFocused;
    engine::Ref<StageNode> _curFocusedStage;
};

class ChapterMap_Campaign : public ChapterMap {
public:
    static void Describe(engine::Fields<ChapterMap_Campaign>& f);

    void SetStageNodeSelectedListener(std::function<void(StageNode*)> listener, engine::Handle* owner = nullptr);
    void SetStageNodePreviewListener(std::function<void(StageNode*, glm::vec3)> listener,
                                     engine::Handle* owner = nullptr);
    /// Stars, unlocks and the preferred focus from the player's progress.
    void SetData(const std::string& chapterId, ChapterAsset* chapterAsset);
    StageNode* FirstNode() const;
    /// Puts a map-art object where the map marks it.
    void SetMap(engine::Object* map);

    const std::string& ChapterId() const { return _chapterId; }
    const std::shared_ptr<ChapterModel>& Model() const { return _chapterModel; }
    bool CheckingRewards() const { return _checkingRewards; }

private:
    engine::Routine SetDefaultStar(int maxStars, int starCount);

    engine::Ref<engine::Object> _mapPosition;
    engine::Ref<engine::Template> _stageNodeStarRef;
    std::string _chapterId;
    std::shared_ptr<ChapterModel> _chapterModel;
    bool _checkingRewards = false;
    engine::Ref<StageNode> _preferredFocusStage;
};
