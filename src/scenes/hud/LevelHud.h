#pragma once
// LevelHud: the HUD's level badge and experience bar. It counts experience
// like any resource counter and fills its bar with the counted experience
// over what the next level needs. A skin (a timed cosmetic the player may
// own) swaps the badge's frame; IconLevel is one such frame.

#include <memory>
#include <string>

#include "engine/content/Template.h"
#include "engine/core/Object.h"
#include "scenes/hud/ResourceBar.h"

class SkinData;
class SkinLevelAsset;

class IconLevel : public engine::Component {
public:
    static void Describe(engine::Fields<IconLevel>& f);

    /// Shows the frame in the skin of that name (its look from "SkinLevel/<name>").
    void Show(const std::string& skinName);
    void SetSkin(const SkinLevelAsset& skin);

    engine::Ref<engine::Transform> _anchorPosion;
    engine::Ref<engine::Image> _imgLevelFrame, _imgLevelInsider, _imgLevelSlider;
    engine::Ref<engine::Text> _txtLevel;
};

class LevelHud : public ResourceBar {
public:
    static void Describe(engine::Fields<LevelHud>& f);

    void UpdateDisplay() override;
    /// Wears the skin while it lasts; an expired or missing one brings back the plain frame.
    void SetSkin(const std::shared_ptr<SkinData>& skin);
    /// The language's default name for an empty or placeholder player name.
    static std::string CheckYoungPrinceName(const std::string& name);

    engine::Ref<engine::Text> txtLevel, txtGloryPoint;
    engine::Ref<engine::Image> imgSlider;
    engine::Ref<engine::Template> popupLevelUpRef;
    engine::Ref<engine::Object> txtName, txtNameIranFormat;
    engine::Ref<engine::Transform> infoAnchor;
    engine::Ref<IconLevel> iconLevelNormal, iconLevelSanguor, iconLevelHeaven;
    engine::Ref<IconLevel> iconlevelmain;

protected:
    void OnStartBar() override;

private:
    void TakeFrameParts();

    int _curLevel = 1;
    bool _showingPopup = false;
};
