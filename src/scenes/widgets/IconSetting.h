#pragma once
// IconSetting: the clan-icon chooser. Two arrow buttons step through the
// icons of a group, wrapping at both ends; the preview, the chosen icon's
// id and an "n/total" counter follow. A new clan starts on a random icon,
// an existing one on the icon it already has. A group without icons shows
// nothing.

#include <string>

#include "data/master/FamilyAssets.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"

class IconSetting : public engine::Component {
public:
    static void Describe(engine::Fields<IconSetting>& f);

    /// A new clan takes a random icon; otherwise the icon with this id (if any).
    void Show(bool isCreatedNew, const std::string& id);
    void ButtonGoLeft();
    void ButtonGoRight();

    const std::string& DataId() const { return _dataId; }

    engine::Ref<engine::Image> _previewIcon;
    engine::Ref<engine::Text> _txtindexIcon;
    engine::Ref<engine::Button> _btnLeft, _btnRight;
    std::string _dataId;
    engine::Ref<ClanIconGroupAsset> _dataIcon;
    int indexIcon = 0;
    int indexMax = 0;

protected:
    void Start() override;

private:
    void Apply(int index);
};
