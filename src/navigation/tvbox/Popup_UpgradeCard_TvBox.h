#pragma once
// The side panels of the remote's card and research screens. Each shows
// what the focused card or technology gains from its next level and, when
// the player can pay for it now, raises it at once: the gold is spent, the
// records change and the save is written here, with no waiting and no
// research slot. The screens read CanUpgrade every frame to decide whether
// their hold-to-confirm bar may fill, and call UpgradeCard once it is full.
// Neither panel is a pop-up: they stay inside their screen.

#include <functional>
#include <memory>
#include <string>

#include "data/economy/CardDisplayModel.h"
#include "engine/anim/Animator.h"
#include "engine/content/Template.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "foundation/localization/LocalBehaviour.h"
#include "foundation/text/TextRichText.h"
#include "scenes/PopupResult.h"

#include "economy/cards/CardDisplayVariants.h"

class Popup_UpgradeCard_TvBox : public engine::Component {
public:
    static void Describe(engine::Fields<Popup_UpgradeCard_TvBox>& f);

    /// The top level of a rarity: Common 13, Rare 11, Epic 8, Legendary 4 (others 13).
    static int MaxLevel(CardRarity rarity);

    /// Fills the panel for `cardId`; `canUpgrade` says whether the card may
    /// be raised at all (unlocked, below its top level). A `displaylevel`
    /// above 0 shows that level in place of the owned one.
    void ShowWithCardInfo(const std::string& cardId, bool canUpgrade, int displaylevel, bool canEquip,
                          std::function<void(PopupResult)> callback);
    /// The description, rarity and troop-type labels.
    void SetupLabel(const CardDisplayModel& data);
    /// Spends the next level's gold and copies and raises the card one
    /// level, then saves; nothing when CanUpgrade is false.
    void UpgradeCard();

    bool CanUpgrade() const { return _canUpgrade; }
    bool EnoughGold() const { return _enoughGold; }
    bool EnoughCard() const { return _enoughCard; }
    int QtyNeed() const { return _qtyNeed; }
    CardDisplay_Full* Card() const { return card.Get(); }

    engine::Ref<engine::Object> statGrid;
    engine::Ref<engine::Text> txtClass;
    engine::Ref<engine::Text> txtType;
    engine::Ref<Qirv::Localization::LocalBehaviour> txtDesc;
    engine::Ref<Qirv::UI::TextRichText> txtUpgradePrice;
    engine::Ref<CardDisplay_Full> card;
    /// The tint of a card that cannot be raised now.
    engine::Color matDisable{0.45f, 0.45f, 0.45f, 1.0f};
    engine::Ref<engine::Template> statBarRef;
    engine::Ref<engine::Template> statBarExpRef;
    engine::Ref<engine::Object> txtNotEnoughGold;
    engine::Ref<Qirv::Localization::LocalBehaviour> txtNotEnoughCard;
    engine::Ref<engine::Object> upgradeNode;
    /// The pointer's Upgrade button: greyed while the card shown cannot be
    /// raised now, and gone with the bar for a card with no level to buy.
    engine::Ref<engine::Button> btnUpgrade;
    /// The bar that holding OK fills: gone for a card with no upgrade to hold for.
    engine::Ref<engine::Object> holdBar;
    engine::Ref<engine::Animator> _animator;

private:
    /// Shows the prompt and lights the Upgrade button when `ready`.
    void ShowReady(bool ready);
    void ClearStats();
    engine::Object* AddRow(const engine::Ref<engine::Template>& tmpl);

    std::function<void(PopupResult)> _callBack;
    bool _enoughGold = false;
    bool _enoughCard = false;
    int _qtyNeed = 0;
    bool _canUpgrade = false;
    std::string _cardId;
};
