#pragma once
// ChestPress: the chest button of a campaign chapter. A tap shows the small
// contents panel beside the button, or in the place the screen keeps for
// it; its open control shows the chest's
// information pop-up, whose answer is not acted on (the chapter chest is
// claimed by the back end). Its sprites and labels stay as the scene sets them.

#include <string>

#include "engine/content/Template.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Image.h"
#include "scenes/widgets/TextDisplays.h"

class ChestPress : public engine::Component {
public:
    enum class CampaignChestType { Silver = 0, Gold = 1 };

    static void Describe(engine::Fields<ChestPress>& f);

    const std::string& ChestId() const { return _chestId; }
    int StarCount() const { return _star; }
    void SetStarCount(int star) { _star = star; }
    /// Whether the player's claim marker under the chest id exists and is claimed.
    bool Opened() const;
    bool EnoughStar() const { return _star >= _requiredStar; }

    void ShowChestInfo();
    void OpenChest();
    void SetData(const std::string& chapterId, const std::string& chestId, int requiredStar);
    void RefreshUI() {}
    void CheckRating() {}
    void OnChestPress() {}

    engine::Ref<engine::Image> _sprNormal;
    engine::Ref<engine::Image> _sprOpened;
    engine::Ref<TextUIText> _txtStar;
    engine::Ref<engine::Object> _txtOpen;
    engine::Ref<engine::Object> _goArrow;
    engine::Ref<engine::Template> chestInfoMiniRef;
    /// Where the contents panel shows: the chest itself unless the screen
    /// keeps a place for it.
    engine::Ref<engine::Object> _contentsNode;
    std::string _chapterId;
    std::string _chestId;
    CampaignChestType type = CampaignChestType::Silver;
    int _star = 0;
    int _requiredStar = 0;
};

void DescribeEnum(engine::EnumFields<ChestPress::CampaignChestType>& e);
