#pragma once
// The two pop-ups of a training step.
// Popup_UpgradeTrainer: the offer: the card now and after the step, the
// values at its level, the experience the step gives and its price in a
// training resource. The train button goes on only when the player holds
// enough of that resource (its balance is the number kept under the
// resource's id among the player's records, which only a back end fills);
// otherwise the price shows in red and the button says what is missing.
// A card at its last training level shows its values and no offer.
// Popup_UpgradingTrainer: the result: the card, its training level before
// and after, and the values that grow; closing it tells the caller.
// Neither raises the training level or spends the price: the back end
// sends the card's new record.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/economy/CardDisplayModel.h"
#include "engine/content/Template.h"
#include "engine/core/Transform.h"
#include "engine/render/Image.h"
#include "engine/ui/Button.h"
#include "foundation/text/TextRichText.h"
#include "scenes/Popup.h"
#include "scenes/PopupResult.h"

class CardDisplay_Train;
class ShorteningFrame;
class TrainLevelDisplay;
class StatsUpgrade;
class TroopTrainAsset;
namespace Qirv::Localization {
class LocalBehaviour;
}

class Popup_UpgradeTrainer : public Popup {
public:
    static void Describe(engine::Fields<Popup_UpgradeTrainer>& f);

    void ShowwithCardID(const std::string& cardID, std::function<void(PopupResult)> action);
    void UpdateUI();
    void UpgradeTrainLevel();
    void Close() override;

    /// The training record of the card's next step, or null.
    TroopTrainAsset* NextLevel() const { return nxtLvl; }
    bool CanUpgrade() const { return canUpgrade; }
    bool EnoughRes() const { return enoughRes; }
    CardDisplayModel* Data() const { return data.get(); }
    /// The player's balance of a training resource.
    static int ResourceBalance(const std::string& resourceId);
    /// The toast's text of a price: the resource's icon and the quantity.
    static std::string PriceText(const std::string& resourceId, int quantity);

    engine::Ref<engine::Transform> _statGrid;
    engine::Ref<Qirv::UI::TextRichText> _txtUpgradePrice;
    engine::Ref<engine::Template> _statBarRef;
    engine::Ref<engine::Template> _popUpgradingRef;
    engine::Ref<engine::Template> _statBarExpRef;
    engine::Ref<CardDisplay_Train> _cardCurrentLevel, _cardNextLevel;
    engine::Ref<engine::Button> _btnUpgrade;
    engine::Ref<engine::Image> _imgNext;
    /// The pop-up's frame, shortened for a card at its last training
    /// level, which has no price or button to show along its bottom.
    engine::Ref<ShorteningFrame> _frame;

protected:
    void OnAwake() override;

private:
    std::function<void(PopupResult)> _callback;
    std::shared_ptr<CardDisplayModel> data;
    TroopTrainAsset* nxtLvl = nullptr;
    bool canUpgrade = false;
    bool enoughRes = false;
};

class Popup_UpgradingTrainer : public Popup {
public:
    static void Describe(engine::Fields<Popup_UpgradingTrainer>& f);

    void ShowwithTrainid(const std::string& cardID, std::function<void()> onCompleted);
    void Close() override;

    engine::Ref<TrainLevelDisplay> _currentTrainLevel, _currentTrainLevelWhite;
    engine::Ref<TrainLevelDisplay> _nxtTrainLevel, _nxtTrainLevelWhite;
    engine::Ref<engine::Image> _image;
    engine::Ref<Qirv::Localization::LocalBehaviour> _cardname;
    std::vector<engine::Ref<StatsUpgrade>> _statsUpgrades;

protected:
    void OnAwake() override;

private:
    std::function<void()> _completedCallBack;
};
