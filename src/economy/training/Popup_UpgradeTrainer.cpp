/*
 * Runs a training step through two pop-ups, an offer and a result. ShowwithCardID gathers the
 * card's model, its next training record and whether the balance reaches; UpdateUI only reads
 * those fields, so they must be set before it runs. Accepting goes through UpgradeTrainLevel,
 * which closes the offer and hands the caller's callback on to the result pop-up. The caller hears
 * CONFIRM when the result closes and CANCEL when the offer is closed through its own Close.
 */
#include "economy/training/Popup_UpgradeTrainer.h"

#include <algorithm>
#include <cmath>

#include "data/assets/CardAttributes.h"
#include "data/master/TroopTrain.h"
#include "data/player/Player.h"
#include "data/player/ProfileData.h"
#include "economy/cards/Attributes.h"
#include "economy/cards/CardDisplay.h"
#include "economy/cards/CardDisplayVariants.h"
#include "engine/content/Instantiate.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "foundation/localization/LocalBehaviour.h"
#include "foundation/localization/Translator.h"
#include "foundation/ui/Toast.h"
#include "scenes/HudDisplay.h"
#include "scenes/widgets/ShorteningFrame.h"
#include "scenes/widgets/StatsUpgrade.h"

namespace {
// Takes null, so a widget left out of the template needs no check at the call.
void SetActive(engine::Component* c, bool on) {
    if (c) c->GetObject()->SetActive(on);
}

/// The phrase of a training resource's name, "" for a resource the game does not know.
std::string ResourcePhrase(const std::string& resourceId) {
    static const std::pair<const char*, const char*> kNames[] = {{"Resource.Steel", "training.resource.steel"},
                                                                 {"Resource.Silk", "training.resource.silk"},
                                                                 {"Resource.Fur", "training.resource.fur"},
                                                                 {"Resource.Truffle", "training.resource.truffle"},
                                                                 {"Resource.Jade", "training.resource.jade"}};
    for (auto [id, phrase] : kNames)
        if (resourceId == id) return phrase;
    return "";
}
}  // namespace

// ---- the offer ----

void Popup_UpgradeTrainer::Describe(engine::Fields<Popup_UpgradeTrainer>& f) {
    f.Base<Popup>().Name("Popup_UpgradeTrainer");
    f.Add("_statGrid", &Popup_UpgradeTrainer::_statGrid);
    f.Add("_txtUpgradePrice", &Popup_UpgradeTrainer::_txtUpgradePrice);
    f.Add("_statBarRef", &Popup_UpgradeTrainer::_statBarRef);
    f.Add("_popUpgradingRef", &Popup_UpgradeTrainer::_popUpgradingRef);
    f.Add("_statBarExpRef", &Popup_UpgradeTrainer::_statBarExpRef);
    f.Add("_cardCurrentLevel", &Popup_UpgradeTrainer::_cardCurrentLevel);
    f.Add("_cardNextLevel", &Popup_UpgradeTrainer::_cardNextLevel);
    f.Add("_btnUpgrade", &Popup_UpgradeTrainer::_btnUpgrade);
    f.Add("_imgNext", &Popup_UpgradeTrainer::_imgNext);
    f.Add("_frame", &Popup_UpgradeTrainer::_frame);
    f.Action("UpgradeTrainLevel", &Popup_UpgradeTrainer::UpgradeTrainLevel);
}

void Popup_UpgradeTrainer::OnAwake() {
    Popup::OnAwake();
    if (_hudDisplayFlag == MainHudDisplayFlag::None) _hudDisplayFlag = MainHudDisplayFlag::ShowResourceBarWithLevel;
}

// A missing player, a missing profile or an empty id counts as a balance of zero, which makes any
// step with a positive price unaffordable.
int Popup_UpgradeTrainer::ResourceBalance(const std::string& resourceId) {
    Player* player = Player::Default();
    if (!player || !player->Profile() || resourceId.empty()) return 0;
    return player->Profile()->GetEventResource(resourceId);
}

// Falls back in steps: without a translated resource name the text is just the number, and without
// a price pattern it is number, space, name. With the pattern "{1}: {0}", a quantity of 50 and the
// name "Silk", it gives "Silk: 50".
std::string Popup_UpgradeTrainer::PriceText(const std::string& resourceId, int quantity) {
    auto& translator = Qirv::Localization::Translator::Default();
    std::string phrase = ResourcePhrase(resourceId);
    std::string name = phrase.empty() ? "" : translator.GetTranslation(phrase);
    std::string number = std::to_string(quantity);
    if (name.empty()) return number;
    // The language decides the order of the quantity and the resource's name.
    std::string text = translator.GetTranslation("training.price");
    if (text.empty()) return number + " " + name;
    // Replaces the first occurrence of a mark; a pattern that lacks the mark stays as it is.
    auto put = [&text](const std::string& mark, const std::string& value) {
        if (size_t at = text.find(mark); at != std::string::npos) text.replace(at, mark.size(), value);
    };
    put("{0}", number);
    put("{1}", name);
    return text;
}

void Popup_UpgradeTrainer::ShowwithCardID(const std::string& cardID, std::function<void(PopupResult)> action) {
    Show();
    if (CardDisplay_Train* current = _cardCurrentLevel.Get()) {
        current->Setup(cardID);
        // The model is copied, so the offer keeps its own values apart from the card widget's.
        data = current->Data() ? std::make_shared<CardDisplayModel>(*current->Data()) : nullptr;
        std::string group = current->GetGroupName();
        // The key names the step after the current one: group "X" at training level 3 looks up
        // "Train.X.4". A null record means there is no further step, and the pop-up then shows no
        // offer.
        if (data)
            nxtLvl =
                CardDisplayModel::GetNextTrainerData("Train." + group + "." + std::to_string(data->trainLevel + 1));
    }
    // Used when the template has no current card or that card has no model. This path looks up no
    // next step.
    if (!data) data = CardDisplayModel::Create(cardID);
    if (data && txtTitle)
        if (auto* local = txtTitle->GetObject()->GetComponent<Qirv::Localization::LocalBehaviour>())
            local->SetParams({Qirv::Localization::Translator::Default().GetTranslation(data->name)});
    // Both flags are false without a next record. A balance equal to the price is enough: 100 held
    // for a price of 100 passes.
    canUpgrade = nxtLvl != nullptr;
    enoughRes = nxtLvl && ResourceBalance(nxtLvl->ResReq.Id) >= nxtLvl->ResReq.Qty;
    UpdateUI();
    _callback = std::move(action);
}

// Adds rows to the grid and listeners to the button without clearing old ones, so it is meant to
// run once for each pop-up made.
void Popup_UpgradeTrainer::UpdateUI() {
    if (!data) return;
    CardAtributeAsset* attributes = CardAtributeAsset::Load(data->id);
    // One row is made for each attribute of the card. A missing attribute asset, row template or
    // grid leaves the list empty and the rest of the pop-up still works.
    auto addRows = [&](int level, bool upgrading) {
        if (!attributes || !_statBarRef || !_statGrid) return;
        for (AttributeData& att : attributes->attributes) {
            engine::Object* row = engine::Instantiate(_statBarRef, _statGrid->GetObject());
            if (auto* c = row ? row->GetComponentInChildren<AttributesCompoment>(true) : nullptr)
                c->SetupCard(att, level, nullptr, upgrading);
        }
    };
    // Without a next step, all that belongs to the offer is hidden and the rest of the method,
    // which reads nxtLvl, is not reached.
    if (!nxtLvl) {
        SetActive(_cardNextLevel.Get(), false);
        SetActive(_imgNext.Get(), false);
        SetActive(_btnUpgrade.Get(), false);
        SetActive(_txtUpgradePrice.Get(), false);
        if (ShorteningFrame* frame = _frame.Get()) frame->SetShortened(true);
        // Alone, the card takes the middle of the pair's place, where the
        // arrow stood, rather than its end of it.
        if (CardDisplay_Train* current = _cardCurrentLevel.Get(); current && _imgNext) {
            engine::Transform* card = current->GetTransform();
            const float arrow = _imgNext->GetTransform()->AnchoredPosition().x;
            // The pivot term moves the card's centre, not its pivot, onto the arrow. With the
            // arrow at 100, a width of 200 and a pivot of 0, x is 100 - 0.5 * 200 = 0, so the card
            // spans 0 to 200; with a pivot of 0.5, x is simply 100.
            const float x = arrow - (0.5f - card->Pivot().x) * card->Size().x;
            card->SetAnchoredPosition({x, card->AnchoredPosition().y});
        }
        // A card at level 0 shows the values of level 1.
        addRows(std::max(1, data->level), false);
        return;
    }
    if (CardDisplay_Train* next = _cardNextLevel.Get()) next->SetupNextLevel(data->id);
    if (Qirv::UI::TextRichText* price = _txtUpgradePrice.Get()) {
        // The resource's icon before the quantity, as the card's own cost shows it.
        std::string icon = CardDisplay_Train::ResourceText(nxtLvl->ResReq.Id, 0);
        // The text was asked for with quantity 0 and is taken to end in that one digit. Cutting
        // the digit off and adding "{0}" leaves the icon followed by a slot, which the next call
        // fills with the real quantity.
        if (!icon.empty()) price->SetTemplate(icon.substr(0, icon.size() - 1) + "{0}");
        price->SetTextValue(std::to_string(nxtLvl->ResReq.Qty));
    }
    addRows(data->level, true);
    if (_statBarExpRef && _statGrid) {
        engine::Object* row = engine::Instantiate(_statBarExpRef, _statGrid->GetObject());
        if (auto* c = row ? row->GetComponentInChildren<AttributesCompoment>(true) : nullptr)
            if (c->txtValue) c->txtValue->SetText("<color=green>+" + std::to_string(nxtLvl->ExpGain));
    }
    engine::Button* button = _btnUpgrade.Get();
    // The button gets one of two listeners: the training step here, or the message about the
    // missing resource below.
    if (enoughRes) {
        if (button) button->onClick.AddListener(this, [this] { UpgradeTrainLevel(); });
        return;
    }
    if (Qirv::UI::TextRichText* price = _txtUpgradePrice.Get())
        if (engine::Text* text = price->RichText()) text->SetColor({1, 0, 0, 1});
    // The text names the whole price, not the difference: with 20 held of 50 needed, it says 50.
    // It is built now and captured by value, so the listener needs nothing from the pop-up's
    // fields.
    std::string missing = PriceText(nxtLvl->ResReq.Id, nxtLvl->ResReq.Qty);
    if (button)
        button->onClick.AddListener(
            this, [missing] { Qirv::Toast::Toast::Message("popup.upgrade_train.not_enough_resource", {missing}); });
}

void Popup_UpgradeTrainer::UpgradeTrainLevel() {
    // The method is also exposed as an action in Describe, so it checks the balance flag itself
    // and does not rely on which listener the button has.
    if (!enoughRes || !data) return;
    // The base Close is called on purpose: this class's own Close would answer the caller with
    // CANCEL although the step was accepted.
    Popup::Close();
    if (!_popUpgradingRef) return;
    engine::Object* made = engine::Instantiate(_popUpgradingRef);
    auto* result = made ? made->GetComponentInChildren<Popup_UpgradingTrainer>(true) : nullptr;
    if (!result) {
        engine::log::Error("training", "the training result template makes no result");
        if (made) engine::Object::Destroy(made);
        return;
    }
    // The callback outlives this pop-up, which is gone by the time the result closes.
    result->ShowwithTrainid(data->id, [callback = _callback] {
        if (callback) callback(PopupResult::CONFIRM);
    });
}

void Popup_UpgradeTrainer::Close() {
    // The callback is moved out and the member cleared before anything else runs, so closing again
    // cannot answer twice. The explicit null is needed because a moved-from std::function has an
    // unspecified value.
    auto callback = std::move(_callback);
    _callback = nullptr;
    Popup::Close();
    // Called last and from the local copy, so the caller hears the answer after the pop-up has
    // been closed.
    if (callback) callback(PopupResult::CANCEL);
}

// ---- the result ----

void Popup_UpgradingTrainer::Describe(engine::Fields<Popup_UpgradingTrainer>& f) {
    f.Base<Popup>().Name("Popup_UpgradingTrainer");
    f.Add("_currentTrainLevel", &Popup_UpgradingTrainer::_currentTrainLevel);
    f.Add("_currentTrainLevelWhite", &Popup_UpgradingTrainer::_currentTrainLevelWhite);
    f.Add("_nxtTrainLevel", &Popup_UpgradingTrainer::_nxtTrainLevel);
    f.Add("_nxtTrainLevelWhite", &Popup_UpgradingTrainer::_nxtTrainLevelWhite);
    f.Add("_image", &Popup_UpgradingTrainer::_image);
    f.Add("_cardname", &Popup_UpgradingTrainer::_cardname);
    f.Add("_statsUpgrades", &Popup_UpgradingTrainer::_statsUpgrades);
}

void Popup_UpgradingTrainer::OnAwake() {
    Popup::OnAwake();
    if (_hudDisplayFlag == MainHudDisplayFlag::None) _hudDisplayFlag = MainHudDisplayFlag::ShowResourceBarWithLevel;
}

void Popup_UpgradingTrainer::ShowwithTrainid(const std::string& cardID, std::function<void()> onCompleted) {
    Show();
    // Stored before the model is looked up, so closing the pop-up still reports back when the card
    // has no model.
    _completedCallBack = std::move(onCompleted);
    auto model = CardDisplayModel::Create(cardID);
    if (!model) return;
    if (engine::Image* image = _image.Get()) image->SetSprite(model->cardIcon.Get());
    if (auto* name = _cardname.Get()) name->SetPhraseName(model->name);
    for (TrainLevelDisplay* d : {_currentTrainLevel.Get(), _currentTrainLevelWhite.Get()})
        if (d) d->SetLevel(model->trainLevel);
    // The level after the step is worked out for display from the current one: at training level 3
    // the pair shows 3 and 4. The record itself is not changed.
    for (TrainLevelDisplay* d : {_nxtTrainLevel.Get(), _nxtTrainLevelWhite.Get()})
        if (d) d->SetLevel(model->trainLevel + 1);
    CardAtributeAsset* attributes = CardAtributeAsset::Load(cardID);
    for (size_t i = 0; i < _statsUpgrades.size(); ++i) {
        StatsUpgrade* line = _statsUpgrades[i].Get();
        if (!line) continue;
        // Lines and attributes are paired by position. With four lines and three attributes the
        // fourth line gets null and is hidden; attributes beyond the last line are not shown.
        AttributeData* att = attributes && i < attributes->attributes.size() ? &attributes->attributes[i] : nullptr;
        CardAttributeFormat* format = att ? att->Format() : nullptr;
        // A growth rate of 1 means the value stays the same, so its line is hidden. The tolerance
        // absorbs float rounding: 1.05 is shown, 1.00005 is not.
        if (format && std::fabs(format->grownRate - 1.f) >= 0.0001f) {
            line->GetObject()->SetActive(true);
            line->Setup(*att, model->level);
            // A value without a picture of its own shows none rather than a blank square.
            if (engine::Image* icon = line->icon.Get(); icon && !icon->GetSprite()) icon->GetObject()->SetActive(false);
        } else {
            line->GetObject()->SetActive(false);
        }
    }
}

void Popup_UpgradingTrainer::Close() {
    auto callback = std::move(_completedCallBack);
    _completedCallBack = nullptr;
    // The caller is told before this pop-up closes, the reverse of the offer's order. The member
    // is already cleared, so a callback that leads back into Close does not run again.
    if (callback) callback();
    if (HudDisplay* hud = HudDisplay::Current()) hud->SetDisplayFlag(MainHudDisplayFlag::ShowResourceBarWithLevel);
    Popup::Close();
}
