#pragma once
// Popup_UpgradeCard: the touch card pop-up. It shows one card with its
// title, rarity class, troop type, description and value rows and,
// depending on how it was opened, the next level's offer (price, copies
// needed, experience gained) and a use button. It answers its opener:
// CONFIRM after the upgrade's result pop-up closes, EQUIP from the use
// button, CANCEL whenever it closes through Close. The upgrade confirmed
// here changes no record: the opener re-reads the card's progress.
// Popup_UpgradingCard is that result: the level going up by one, the
// copies counter and the values that grow.

#include <functional>
#include <string>
#include <vector>

#include "data/economy/CardDisplayModel.h"
#include "economy/cards/Attributes.h"
#include "economy/cards/CardDisplayVariants.h"
#include "engine/content/Template.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "foundation/localization/LocalBehaviour.h"
#include "foundation/text/TextRichText.h"
#include "scenes/Popup.h"
#include "scenes/PopupResult.h"
#include "scenes/widgets/ShorteningFrame.h"
#include "scenes/widgets/StatsUpgrade.h"
#include "scenes/widgets/TextDisplays.h"

class Popup_UpgradeCard : public Popup, public ICardInfoPopup {
public:
    static void Describe(engine::Fields<Popup_UpgradeCard>& f);

    using Answer = std::function<void(int)>;
    static constexpr engine::Color kShortColor{1, 0, 0, 1};

    /// Fills and shows the pop-up. `displaylevel` above 0 shows the card at
    /// that level; `answer` may be null.
    void ShowWithCardInfo(const std::string& cardId, bool canUpgrade, int displaylevel, bool canEquip,
                          std::function<void(int)> answer) override;
    void SetupLabel(CardDisplayModel& data);
    /// The upgrade button, with copies enough: pays in gold or offers diamonds for the gold missing.
    void UpgradeCard();
    /// Closes without answering and opens the result pop-up.
    void ProcessUpgrade();
    /// The use button: plays the pop-up's closing and answers EQUIP, then CANCEL.
    void EquipCard();
    void OnUseClicked();
    void OnUpgradeClicked();
    void Close() override;
    using Popup::Show;

    bool EnoughGold() const { return _enoughGold; }
    bool EnoughCard() const { return _enoughCard; }
    int QtyNeed() const { return _qtyNeed; }
    /// The result pop-up opened by the last upgrade, while it is open.
    class Popup_UpgradingCard* Upgrading() const;

    engine::Ref<engine::Transform> statGrid;
    engine::Ref<Qirv::Localization::LocalBehaviour> txtClass;
    engine::Ref<Qirv::Localization::LocalBehaviour> txtType;
    engine::Ref<Qirv::Localization::LocalBehaviour> txtDesc;
    engine::Ref<Qirv::UI::TextRichText> txtUpgradePrice;
    engine::Ref<CardDisplay_Full> card;
    engine::Ref<engine::Button> btnUpgrade;
    engine::Ref<engine::Template> statBarRef;
    engine::Ref<engine::Template> popUpgradingRef;
    engine::Ref<engine::Button> btnUse;
    engine::Ref<engine::Template> statBarExpRef;
    /// The price row (coin and number), hidden with the offer.
    engine::Ref<engine::Object> priceNode;
    /// The page's frame, shortened when it offers neither an upgrade nor a
    /// use: the band the buttons would take is not left empty.
    engine::Ref<ShorteningFrame> frame;

protected:
    void OnAwake() override;
    void OnStart() override;

private:
    engine::Routine EquipRoutine();
    void ClearRows();
    AttributesCompoment* AddRow(const engine::Ref<engine::Template>& tmpl);

    Answer _callBack;
    bool _enoughGold = false;
    bool _enoughCard = false;
    int _qtyNeed = 0;
    bool _canUpgrade = false;
    int _cardReq = 0;
    bool _closed = false;
    engine::Ref<class Popup_UpgradingCard> _upgrading;
};

class Popup_UpgradingCard : public Popup {
public:
    static void Describe(engine::Fields<Popup_UpgradingCard>& f);

    void ShowWithCardId(const std::string& cardId, std::function<void()> callback);
    void Close() override;
    using Popup::Show;

    engine::Ref<engine::Image> imgCard;
    engine::Ref<engine::Image> imgCardMask;
    engine::Ref<Qirv::Localization::LocalBehaviour> txtCurLevel;
    engine::Ref<Qirv::Localization::LocalBehaviour> txtNxtLevel;
    engine::Ref<Qirv::Localization::LocalBehaviour> txtCardName;
    engine::Ref<ProgressTextRunner> cardCountRunner;
    std::vector<engine::Ref<StatsUpgrade>> statsUpgrades;

protected:
    void OnAwake() override;

private:
    std::vector<std::function<void()>> _completedCallBack;
    bool _closed = false;
};

/// A troop card's picture on the upgrade screens.
class UpgradeTroopCard : public engine::Component {
public:
    static void Describe(engine::Fields<UpgradeTroopCard>& f);
    engine::Ref<engine::Sprite> icon;
};
