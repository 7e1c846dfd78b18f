#pragma once
// QuestItemUI: one daily quest's row in the quest panel: its text, progress
// and rewards, and its claim. A missing or empty quest hides the row. The
// claim reveals the reward and, when the reveal is closed, flies the
// quest's points to the quest chest; the record itself is left as it is.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "foundation/localization/LocalText.h"
#include "foundation/text/TextRichText.h"

class QuestItemUI : public engine::Component {
public:
    static void Describe(engine::Fields<QuestItemUI>& f);

    const std::string& QuestId() const { return _questId; }
    void SetQuestId(std::string id) { _questId = std::move(id); }
    int CacheQuestPoint() const { return cacheQuestPoint; }

    void RefreshUI();
    void RefreshValue();
    void OnQuestChanged(const std::string& questId);
    void OnClaimButtonClicked();
    void OnPopupClosed();

protected:
    void Awake() override;
    void Start() override;

private:
    void Listen();

    engine::Ref<Qirv::Localization::LocalText> txtName;
    engine::Ref<Qirv::UI::TextRichText> txtProgress;
    engine::Ref<engine::Object> progressObject;
    engine::Ref<engine::Slider> sliProgress;
    engine::Ref<engine::Button> btnClaim;
    engine::Ref<engine::Text> txtReward;
    engine::Ref<engine::Image> imageReward;
    engine::Ref<engine::Text> txtQuestPoint;
    std::string _questId;
    int cacheQuestPoint = 0;
    bool _listening = false;
};
