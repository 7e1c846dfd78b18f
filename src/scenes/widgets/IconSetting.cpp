/*
 * Steps through the icons of a group by index and keeps the index, id, preview and counter in
 * agreement. Start wires the arrows, takes the icon count from the group and shows a random icon,
 * which a later Show by id can replace. Both arrows and Show end in Apply, the one place here that
 * changes the selection.
 */
#include "scenes/widgets/IconSetting.h"

#include "engine/util/RandomSource.h"

void IconSetting::Describe(engine::Fields<IconSetting>& f) {
    f.Base<engine::Component>().Name("IconSetting");
    f.Add("previewIcon", &IconSetting::_previewIcon);
    f.Add("txtindexIcon", &IconSetting::_txtindexIcon);
    f.Add("btnLeft", &IconSetting::_btnLeft);
    f.Add("btnRight", &IconSetting::_btnRight);
    f.Add("dataIcon", &IconSetting::_dataIcon);
    f.Action("ButtonGoLeft", &IconSetting::ButtonGoLeft);
    f.Action("ButtonGoRight", &IconSetting::ButtonGoRight);
}

void IconSetting::Start() {
    if (_btnLeft) _btnLeft->onClick.AddListener(this, [this] { ButtonGoLeft(); });
    if (_btnRight) _btnRight->onClick.AddListener(this, [this] { ButtonGoRight(); });
    if (_dataIcon) indexMax = int(_dataIcon->Data.size());
    Show(true, "");
}

// An id that matches no icon leaves the current selection as it was.
void IconSetting::Show(bool isCreatedNew, const std::string& id) {
    if (!_dataIcon || indexMax <= 0) return;
    if (isCreatedNew) {
        Apply(engine::RandomSource::Default().Cosmetic().Range(0, indexMax));
        return;
    }
    for (int i = 0; i < indexMax && size_t(i) < _dataIcon->Data.size(); ++i)
        if (_dataIcon->Data[size_t(i)].ClanIconId == id) {
            Apply(i);
            return;
        }
}

void IconSetting::ButtonGoLeft() {
    if (indexMax <= 0) return;
    // With five icons, going left from index 0 gives 4.
    Apply(indexIcon <= 0 ? indexMax - 1 : indexIcon - 1);
}

void IconSetting::ButtonGoRight() {
    if (indexMax <= 0) return;
    Apply(indexIcon >= indexMax - 1 ? 0 : indexIcon + 1);
}

void IconSetting::Apply(int index) {
    if (!_dataIcon || index < 0 || size_t(index) >= _dataIcon->Data.size()) return;
    indexIcon = index;
    const ClanIconInfo& icon = _dataIcon->Data[size_t(index)];
    if (_previewIcon && icon.ClanIconImage) _previewIcon->SetSprite(icon.ClanIconImage.Get());
    _dataId = icon.ClanIconId;
    // The counter is one-based: index 0 of five icons reads "1/5".
    if (_txtindexIcon) _txtindexIcon->SetText(std::to_string(indexIcon + 1) + "/" + std::to_string(indexMax));
}
