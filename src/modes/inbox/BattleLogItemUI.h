#pragma once
// BattleLogItemUI: one entry of the battle-log inbox: the opponent's name,
// how long ago the battle was, and a win or loss icon with the title in
// the matching colour. A tap raises the entry's click event with its log.

#include <functional>
#include <memory>

#include "data/models/RecordModels.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/text/Text.h"

class BattleLogItemUI : public engine::Component {
public:
    static void Describe(engine::Fields<BattleLogItemUI>& f);

    void SetBattleLog(std::shared_ptr<BattleLogModel> model);
    void SetClickListener(std::function<void(std::shared_ptr<BattleLogModel>)> listener);
    void OnClick();
    const std::shared_ptr<BattleLogModel>& Model() const { return _model; }

    engine::Event<std::shared_ptr<BattleLogModel>> _onItemClick;
    engine::Ref<engine::Image> _imgIcon;
    engine::Ref<engine::Text> _txtTitle;
    engine::Ref<engine::Text> _txtContent;
    engine::Ref<engine::Text> _txtTime;
    engine::Ref<engine::Sprite> _winIcon;
    engine::Ref<engine::Sprite> _looseIcon;
    engine::Color _winTitleColor{0.11f, 0.2f, 0.45f, 1};
    engine::Color _looseTitleColor{0.56f, 0.15f, 0.1f, 1};

private:
    std::shared_ptr<BattleLogModel> _model;
};
