#pragma once
// ChapterMap_Conquer: the conquest's map. Its nodes show a score in place
// of stars; a node is open when an earlier node opened it or when it has a
// score. The last node that is open when its turn comes takes the focus.

#include <functional>
#include <string>

#include <glm/vec3.hpp>

#include "engine/content/Template.h"
#include "engine/core/Object.h"
#include "modes/campaign/ChapterMap.h"

class ConquerManager;

class ChapterMap_Conquer : public ChapterMap {
public:
    static void Describe(engine::Fields<ChapterMap_Conquer>& f);

    void SetStageNodeSelectedListener(std::function<void(StageNode*)> listener, engine::Handle* owner = nullptr);
    void SetStageNodePreviewListener(std::function<void(StageNode*, glm::vec3)> listener,
                                     engine::Handle* owner = nullptr);
    /// Puts the map-art object beside the map's marker, at the marker's place.
    void SetMap(engine::Object* map);
    /// Scores, unlocks and the focus from the conquest's models.
    void SetData(const std::string& chapterId);
    /// Focuses the node at once.
    void FocusStage(StageNode* stageNode);

    /// The conquest state the map reads; the data root's when not set (tests set their own).
    void SetManager(ConquerManager* manager) { _manager = manager; }
    bool CheckingRewards() const { return _checkingRewards; }

private:
    ConquerManager* Manager() const;

    engine::Ref<engine::Object> _mapPosition;
    engine::Ref<engine::Template> _stageNodeScoreRef;
    bool _checkingRewards = false;
    ConquerManager* _manager = nullptr;
};
