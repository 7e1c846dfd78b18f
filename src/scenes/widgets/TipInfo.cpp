#include "scenes/widgets/TipInfo.h"

#include "data/player/ProfileData.h"
#include "foundation/ui/GameCanvas.h"

void TipInfo::Describe(engine::Fields<TipInfo>& f) {
    f.Base<engine::Component>().Name("TipInfo");
    f.Add("popupAnchor", &TipInfo::_popupAnchor);
}

void TipInfo::Show() {
    if (auto* canvas = Qirv::UI::GameCanvas::Default()) canvas->Show(GetObject());
}

void TipInfo::RePosition(glm::vec3 position) {
    if (_popupAnchor) _popupAnchor->SetPosition(position);
}

void TipInfo_Level::Describe(engine::Fields<TipInfo_Level>& f) {
    f.Base<TipInfo>().Name("TipInfo_Level");
    f.Add("txtValue", &TipInfo_Level::txtValue);
    f.Add("txtDesc", &TipInfo_Level::txtDesc);
}

void TipInfo_Level::Show(glm::vec3 position, const ProfileData& profile) {
    TipInfo::Show();
    // The requirement is looked up (and cached) by the profile itself.
    int required = const_cast<ProfileData&>(profile).ExpReqired();
    if (txtValue)
        txtValue->SetParams({std::to_string(profile.Level()), std::to_string(profile.Exp()), std::to_string(required)});
    RePosition(position);
}

void Popup_ResourceInfo::Describe(engine::Fields<Popup_ResourceInfo>& f) {
    f.Base<TipInfo>().Name("Popup_ResourceInfo");
    f.Add("localization", &Popup_ResourceInfo::_localization);
    f.Add("infobackAnchor", &Popup_ResourceInfo::_infobackAnchor);
    f.Add("paddingManual", &Popup_ResourceInfo::_paddingManual);
}

void Popup_ResourceInfo::Show(glm::vec3 position, const std::string& phraseName) {
    TipInfo::Show();
    RePosition(position);
    if (_localization)
        if (auto* text = _localization->GetComponent<Qirv::Localization::LocalTextRichUI>())
            text->SetPhraseName(phraseName);
}
