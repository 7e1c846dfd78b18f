/*
 * Opens the information pop-ups one at a time from sample values held in the component's fields.
 * Start makes sure that card data and a player exist, since the pop-ups read both. The level-up,
 * narrative and black screen build themselves through their own static calls, while the others are
 * made here from template references and then shown.
 */
#include "scenes/info/InfoPreview.h"

#include "data/assets/CardAsset.h"
#include "data/player/Player.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Resources.h"
#include "engine/content/TextAsset.h"
#include "engine/core/Fields.h"
#include "foundation/ui/Toast.h"
#include "scenes/info/Popup_Levelup.h"
#include "scenes/info/Popup_Narrative.h"
#include "scenes/info/Popup_TypeInfo.h"

void InfoPreview::Describe(engine::Fields<InfoPreview>& f) {
    f.Base<engine::Component>().Name("InfoPreview");
    f.Add("level", &InfoPreview::level);
    f.Add("rewardIds", &InfoPreview::rewardIds);
    f.Add("rewardQtys", &InfoPreview::rewardQtys);
    f.Add("news", &InfoPreview::news);
    f.Add("narrativeTitle", &InfoPreview::narrativeTitle);
    f.Add("narrativeText", &InfoPreview::narrativeText);
    f.Add("typeInfoRef", &InfoPreview::typeInfoRef);
    f.Add("videoInfoRef", &InfoPreview::videoInfoRef);
    f.Add("newsRef", &InfoPreview::newsRef);
    f.Add("nameRef", &InfoPreview::nameRef);
    f.Action("ShowLevelup", &InfoPreview::ShowLevelup);
    f.Action("ShowTypeInfo", &InfoPreview::ShowTypeInfo);
    f.Action("ShowVideoInfo", &InfoPreview::ShowVideoInfo);
    f.Action("ShowNews", &InfoPreview::ShowNews);
    f.Action("ShowNarrative", &InfoPreview::ShowNarrative);
    f.Action("ShowName", &InfoPreview::ShowName);
    f.Action("ShowBlackScene", &InfoPreview::ShowBlackScene);
}

void InfoPreview::Start() {
    // Opened on its own, the scene finds the card bundles not yet loaded.
    CardAsset::Cache().Load();
    // An existing default player is left as it is; the sample one is made only when there is none.
    if (!Player::Default()) {
        // A player of the show-case's own, never saved: the new game's records.
        Player* player = Player::Create("InfoPreview");
        // The saved text is loaded before the profile is set, because SetProfile takes its record
        // out of the player's data.
        if (auto text = engine::Resources::Load<engine::TextAsset>("player_data")) player->LoadGame(text->Text());
        player->SetProfile(player->Data().Get<ProfileData>("Profile.Default"));
    }
}

void InfoPreview::ShowLevelup() {
    std::vector<RewardItemData> rewards;
    for (size_t i = 0; i < rewardIds.size(); ++i) {
        RewardItemData reward;
        reward.Id = rewardIds[i];
        // Quantities pair with ids by index, and an id beyond the end of rewardQtys counts as 1:
        // three ids with quantities {5, 2} give 5, 2 and 1. Surplus quantities are ignored.
        reward.Qty = i < rewardQtys.size() ? rewardQtys[i] : 1;
        rewards.push_back(reward);
    }
    // The toast appears when the pop-up is closed, not when it opens. A level below 0 lets the
    // pop-up work out the next level itself.
    Popup_Levelup::Show([] { Qirv::Toast::Toast::Message("info.levelup.done"); }, std::move(rewards), level);
}

namespace {
// Gives null for an unset reference, a failed instantiation or an object without a T, so callers
// test the result before showing it.
template <class T>
T* Make(const engine::Ref<engine::Template>& ref) {
    engine::Object* made = ref ? engine::Instantiate(ref) : nullptr;
    return made ? made->GetComponentInChildren<T>(true) : nullptr;
}
}  // namespace

void InfoPreview::ShowTypeInfo(std::string name) {
    if (auto* popup = Make<Popup_TypeInfo>(typeInfoRef)) popup->Show(name);
}

void InfoPreview::ShowVideoInfo() {
    if (auto* popup = Make<Popup_VideoInfo>(videoInfoRef)) popup->ShowPopup();
}

void InfoPreview::ShowNews() {
    if (auto* popup = Make<Popup_News>(newsRef)) popup->Show(news);
}

void InfoPreview::ShowNarrative() { Popup_Narrative::Create(narrativeTitle, narrativeText); }

void InfoPreview::ShowName() {
    if (auto* popup = Make<Popup_Name>(nameRef))
        popup->Show([this](std::string name) {
            // Runs from the pop-up's done button, and only with a name that passed its length
            // check.
            _enteredName = name;
            Qirv::Toast::Toast::Message("info.name.done", {name});
        });
}

void InfoPreview::ShowBlackScene() { Popup_BlackScene::ShowPopup(); }
