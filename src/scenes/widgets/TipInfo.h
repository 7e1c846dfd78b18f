#pragma once
// Tooltips: one at a time, hosted by the game canvas (a new one replaces
// the old). The level tip shows level, experience and what the next level
// needs; the resource tip shows a phrase.

#include <string>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "foundation/localization/LocalTextRichUI.h"
#include "foundation/ui/TipTargets.h"

class TipInfo : public engine::Component {
public:
    static void Describe(engine::Fields<TipInfo>& f);
    /// Becomes the canvas's one tip.
    virtual void Show();
    /// Places the tip at `position`, slid back inside its canvas and clear
    /// of the open window's close control.
    void RePosition(glm::vec3 position);

    engine::Ref<engine::Transform> _popupAnchor;
    /// The tag of the rectangle where the scene announces passing notices,
    /// if any; the tip stands below it rather than under a notice.
    std::string _clearOfTag;

private:
    void KeepClearOfClose();
    void KeepClearOfTagged();
};

class TipInfo_Level : public TipInfo, public Qirv::UI::ILevelTip {
public:
    static void Describe(engine::Fields<TipInfo_Level>& f);
    void Show(glm::vec3 position, const ProfileData& profile) override;
    using TipInfo::Show;

    engine::Ref<Qirv::Localization::LocalTextRichUI> txtValue, txtDesc;
};

class Popup_ResourceInfo : public TipInfo, public Qirv::UI::IResourceTip {
public:
    static void Describe(engine::Fields<Popup_ResourceInfo>& f);
    void Show(glm::vec3 position, const std::string& phraseName) override;
    using TipInfo::Show;

    engine::Ref<engine::Object> _localization;
    engine::Ref<engine::Transform> _infobackAnchor;
    float _paddingManual = 0;
};
