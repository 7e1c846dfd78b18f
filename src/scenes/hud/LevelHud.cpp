/*
 * Shows the player's level, name and progress in a frame that can change with a skin. LevelHud
 * writes through txtLevel, imgSlider and infoAnchor, which TakeFrameParts points at the parts of
 * whichever IconLevel is current. So a change of frame has to set iconlevelmain first, then take
 * the parts, and only then write values.
 */
#include "scenes/hud/LevelHud.h"

#include <fmt/format.h>

#include "data/assets/LookAssets.h"
#include "data/player/Player.h"
#include "data/records/SkinData.h"
#include "engine/content/Resources.h"
#include "foundation/localization/Translator.h"
#include "foundation/time/ServerTime.h"

void IconLevel::Describe(engine::Fields<IconLevel>& f) {
    f.Base<engine::Component>().Name("IconLevel");
    f.Add("anchorPosion", &IconLevel::_anchorPosion);
    f.Add("imgLevelFrame", &IconLevel::_imgLevelFrame);
    f.Add("imgLevelInsider", &IconLevel::_imgLevelInsider);
    f.Add("imgLevelSlider", &IconLevel::_imgLevelSlider);
    f.Add("txtLevel", &IconLevel::_txtLevel);
}

void IconLevel::Show(const std::string& skinName) {
    GetObject()->SetActive(true);
    // The object is already active at this point, so a skin whose asset does not load still shows
    // the frame with the sprites it has.
    if (auto skin = engine::Resources::Load<SkinLevelAsset>("SkinLevel/" + skinName)) SetSkin(*skin);
}

void IconLevel::SetSkin(const SkinLevelAsset& skin) {
    if (_imgLevelFrame) _imgLevelFrame->SetSprite(skin.Frame.Get());
    if (_imgLevelInsider) _imgLevelInsider->SetSprite(skin.Insider.Get());
    if (_imgLevelSlider) _imgLevelSlider->SetSprite(skin.Slider.Get());
}

void LevelHud::Describe(engine::Fields<LevelHud>& f) {
    f.Base<ResourceBar>().Name("LevelHud");
    f.Add("txtLevel", &LevelHud::txtLevel);
    f.Add("txtGloryPoint", &LevelHud::txtGloryPoint);
    f.Add("imgSlider", &LevelHud::imgSlider);
    f.Add("popupLevelUpRef", &LevelHud::popupLevelUpRef);
    f.Add("txtName", &LevelHud::txtName);
    f.Add("txtNameIranFormat", &LevelHud::txtNameIranFormat);
    f.Add("infoAnchor", &LevelHud::infoAnchor);
    f.Add("iconLevelNormal", &LevelHud::iconLevelNormal);
    f.Add("iconLevelSanguor", &LevelHud::iconLevelSanguor);
    f.Add("iconLevelHeaven", &LevelHud::iconLevelHeaven);
}

void LevelHud::TakeFrameParts() {
    // Without a current frame the parts taken earlier, or those set by the scene, stay in use.
    if (!iconlevelmain) return;
    txtLevel = iconlevelmain->_txtLevel;
    imgSlider = iconlevelmain->_imgLevelSlider;
    infoAnchor = iconlevelmain->_anchorPosion;
}

void LevelHud::OnStartBar() {
    Player* player = Player::Default();
    int level = player && player->Profile() ? player->Profile()->Level() : 0;
    // A missing player or profile, or a level of 0 or less, counts as level 1.
    _curLevel = level <= 0 ? 1 : level;
    iconlevelmain = iconLevelNormal;
    // Must come before UpdateDisplay, which writes the level and the fill into these parts.
    TakeFrameParts();
    ResourceBar::OnStartBar();
    UpdateDisplay();
}

void LevelHud::UpdateDisplay() {
    Player* player = Player::Default();
    ProfileData* profile = player ? player->Profile().get() : nullptr;
    if (!profile) return;
    if (txtLevel) txtLevel->SetText(std::to_string(profile->Level()));
    if (Qirv::Localization::Translator::Default().CurrentLanguage() == Qirv::Localization::Translator::kPersian) {
        if (txtNameIranFormat) txtNameIranFormat->SetActive(true);
        if (txtName) txtName->SetActive(false);
    }
    if (txtGloryPoint) txtGloryPoint->SetText(std::to_string(profile->GloryPoint));
    if (imgSlider) {
        // A level table that ends gives no requirement: the bar shows empty
        // rather than dividing by zero.
        int required = profile->ExpReqired();
        // With 150 points of 600 required the bar fills to 0.25. The casts keep the division from
        // being cut to a whole number.
        imgSlider->SetFillAmount(required > 0 ? float(_curValue) / float(required) : 0.0f);
    }
}

void LevelHud::SetSkin(const std::shared_ptr<SkinData>& skin) {
    // A skin counts only while its end date lies after the server's time; one that ends exactly
    // now is treated as expired, and the normal frame comes back.
    bool active = skin && !skin->Id.empty() && skin->EndDate > Qirv::PlayFab::ServerTime::Now();
    if (active) {
        engine::Ref<IconLevel> frame;
        // The frame is chosen by a word anywhere in the id, and the full id then names the asset
        // to load. An id with neither word returns before anything has changed, so the present
        // frame stays.
        if (skin->Id.find("Sanguor") != std::string::npos)
            frame = iconLevelSanguor;
        else if (skin->Id.find("Heaven") != std::string::npos)
            frame = iconLevelHeaven;
        else
            return;
        if (iconLevelNormal) iconLevelNormal->GetObject()->SetActive(false);
        if (frame) frame->Show(skin->Id);
        iconlevelmain = frame;
    } else {
        if (iconLevelNormal) iconLevelNormal->GetObject()->SetActive(true);
        if (iconLevelSanguor) iconLevelSanguor->GetObject()->SetActive(false);
        if (iconLevelHeaven) iconLevelHeaven->GetObject()->SetActive(false);
        iconlevelmain = iconLevelNormal;
    }
    TakeFrameParts();
    Player* player = Player::Default();
    // The new frame has a level text of its own, so the level is written again here.
    if (txtLevel && player && player->Profile()) txtLevel->SetText(std::to_string(player->Profile()->Level()));
}

std::string LevelHud::CheckYoungPrinceName(const std::string& name) {
    // Calling rfind with position 0 tests only the start of the name. "Young Prince 42" and an
    // empty name are replaced by the translated default, while "My Young Prince" is returned
    // unchanged.
    if (!name.empty() && name.rfind("Young Prince", 0) != 0 && name.rfind("YoungPrince", 0) != 0) return name;
    std::string language = Qirv::Localization::Translator::Default().CurrentLanguage();
    if (language == "Iran") return "شاهزاده جوان";
    if (language == "Chinese (Traditional)" || language == "Chinese (Simplified)") return "年轻的王子";
    return "Young Prince";
}
