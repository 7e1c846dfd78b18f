#pragma once
// ConquerController: the conquest map scene. It rebuilds the conquest from
// the player's records, builds the map of the records' battlefield (none
// without records), hands it to the remote's stage navigation and, when an
// open stage without a score is chosen, hands a conquest battle to the
// stage-info scene. The battle grants nothing and comes back here.

#include <functional>
#include <memory>
#include <string>

#include <glm/vec3.hpp>

#include "engine/content/Template.h"
#include "engine/core/Object.h"
#include "modes/conquest/ChapterMap_Conquer.h"
#include "scenes/BaseController.h"

class ConquerLayer;
class ConquerManager;
class IStageNavigation;
class IStagePreviewCard;
class StageNode;
class StageNodeData;

class ConquerController : public BaseController {
public:
    static void Describe(engine::Fields<ConquerController>& f);

    /// The prefix of a conquest map's resource name.
    static constexpr const char* ASSET_CONQUER = "Asset.Conquer.";

    /// Rebuilds the conquest and its map, then runs `callback` when given.
    void ResetConquer(std::function<void()> callback);
    /// Builds the map of the battlefield named by the environment id; none
    /// for an id without a second dotted part.
    void LoadChapter(const std::string& environmentId);
    void OnStageSelected(StageNode* stageNode);
    void OnStagePreview(StageNode* stageNode, glm::vec3 position);

    /// The preview of a node's record: its enemy and rewards, score 0.
    static StageNodeData MakePreviewData(const StageNode& stageNode, ConquerManager* manager);

    ConquerLayer* Layer() const { return _conquerLayer.Get(); }
    ConquerManager* Manager() const { return _conquerManager; }
    engine::Object* ChapterObject() const { return _chapterObj.Get(); }
    /// The map's art, made beside the chapter map.
    engine::Object* MapObject() const { return _mapObj.Get(); }
    ChapterMap_Conquer* ChapterMap() const { return _chapterMap.Get(); }
    IStageNavigation* NavigationStage() const;
    IStagePreviewCard* StagePreviewCard() const;

protected:
    void OnAwake(const BundlePtr& bundle) override;
    void OnPreferredLayerLoaded(::Layer* layer) override;
    void OnStart() override;
    void OnBackScene() override;

private:
    engine::Ref<engine::Template> _popupStageRef;
    engine::Ref<engine::Object> _mapNode;
    engine::Ref<engine::Component> _navigationStage;
    engine::Ref<engine::Component> _stagePreviewCard;
    engine::Ref<engine::Object> _chapterObj;
    engine::Ref<engine::Object> _mapObj;
    engine::Ref<ChapterMap_Conquer> _chapterMap;
    ConquerManager* _conquerManager = nullptr;
    std::shared_ptr<void> _managerHold;
    engine::Ref<ConquerLayer> _conquerLayer;
};
