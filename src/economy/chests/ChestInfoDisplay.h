#pragma once
// ChestInfoDisplay: the contents panel of a chest before it is opened: its
// name, gold (with the gold-chest technology's bonus), card count, the
// guaranteed rare, epic and legendary cards, the price, and for a damaged
// chest what was lost. The panel that started last is the default one; the
// map's pan-and-zoom view hides it when the player moves on. A panel inside
// a window is kept out of that role, so the map's panel stays the one put
// away, and the window's own is never taken from under the player. A chest
// id without shipped records shows an empty panel.
//
// ChestInfo_CardInfo is one guaranteed-rarity row; ChestLeagueInfo holds a
// chest picture and a quantity label for panels that list leagues.

#include <string>
#include <vector>

#include "data/economy/ShopModels.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "foundation/localization/LocalTextRichUI.h"

class ChestInfo_CardInfo : public engine::Component {
public:
    static void Describe(engine::Fields<ChestInfo_CardInfo>& f);
    engine::Ref<engine::Text> txtCardNumber;
};

class ChestLeagueInfo : public engine::Component {
public:
    static void Describe(engine::Fields<ChestLeagueInfo>& f);
    engine::Ref<engine::Image> _imgChest;
    engine::Ref<engine::Text> _txtQuantity;
};

class ChestInfoDisplay : public engine::Component {
public:
    static void Describe(engine::Fields<ChestInfoDisplay>& f);

    /// The panel that started last, or null.
    static ChestInfoDisplay* Default();
    /// Destroys the default panel's object, if there is one.
    static void HideDefault();
    /// Keeps this panel from ever becoming the default one.
    void KeepOutOfDefault();

    virtual void UpdateDisplay(const ShopItemModel& model);
    /// Row `index` shows "x" + count, and only when the count is above 0.
    void AddCardGuarantied(int index, int cardCount);

    const std::string& ChestId() const { return _chestId; }
    /// Whether the last id shown had shipped records.
    bool Known() const { return _known; }

    engine::Ref<engine::Text> txtGold;
    engine::Ref<engine::Text> txtCardTotal;
    engine::Ref<engine::Text> txtTitle;
    engine::Ref<engine::Text> txtPrice;
    engine::Ref<engine::Object> txtContaintTitled;
    std::vector<engine::Ref<ChestInfo_CardInfo>> cardInfos;
    engine::Ref<engine::Object> damageInfoDisplay;
    engine::Ref<Qirv::Localization::LocalTextRichUI> txtDamageInfo;

protected:
    void Start() override;

private:
    void ShowEmpty();
    void ShowAmounts(bool on);

    std::string _chestId;
    bool _known = false;
    bool _takesDefault = true;
    static engine::Ref<ChestInfoDisplay> _default;
};
