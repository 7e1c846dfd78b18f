#pragma once
// The two remote-control helpers of a map screen, seen from the map. The
// television-box layer implements them above this one: the stage
// navigation walks a chapter's stages with Left and Right and glides the
// view to each; the preview card shows the enemy army and the rewards of
// the stage in view.

#include <glm/vec3.hpp>

class ChapterMap;
class StageNodeData;

class IStageNavigation {
public:
    virtual ~IStageNavigation() = default;
    /// Takes over the chapter map on display.
    virtual void SetChapter(ChapterMap* chapterMap) = 0;
    /// Brings the stage at `index` into view at once, with no preview.
    virtual void FocusNow(int index) = 0;
};

class IStagePreviewCard {
public:
    virtual ~IStagePreviewCard() = default;
    virtual void SetupPreviewCard(const StageNodeData& data, glm::vec3 stagePos) = 0;
    virtual void HideCard() = 0;
};
