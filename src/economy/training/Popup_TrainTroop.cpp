/*
 * Builds the training screen from the card assets and opens the offer for a selected card.
 * AllCardIds sorts the asset ids into groups once, LoadGroupCards turns each group into widgets
 * and keeps those above level zero, and FocusFirstCard then places the remote's focus. The group
 * index ties the steps together: it selects the id list, the container in _cardGroups and the
 * template. A selection runs through ShowUpgradePopup, and a confirmed answer returns to the same
 * card as an upgrade effect.
 */
#include "economy/training/Popup_TrainTroop.h"

#include <algorithm>

#include "data/assets/CardAsset.h"
#include "data/catalogue/Define.h"
#include "economy/cards/CardDisplay.h"
#include "economy/cards/CardDisplayVariants.h"
#include "economy/training/Popup_UpgradeTrainer.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Resources.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "navigation/DpadItem.h"
#include "navigation/DpadLayer.h"
#include "scenes/widgets/ScrollToObject.h"

void Popup_TrainTroop::Describe(engine::Fields<Popup_TrainTroop>& f) {
    f.Base<Popup>().Name("Popup_TrainTroop");
    f.Add("cardTrainTroopRef", &Popup_TrainTroop::cardTrainTroopRef);
    f.Add("cardTrainHeroRef", &Popup_TrainTroop::cardTrainHeroRef);
    f.Add("_cardGroups", &Popup_TrainTroop::_cardGroups);
    f.Add("popupUpgradeRef", &Popup_TrainTroop::popupUpgradeRef);
    f.Add("_scrollTo", &Popup_TrainTroop::_scrollTo);
}

void Popup_TrainTroop::OnAwake() {
    Popup::OnAwake();
    // Only an unset flag gets the default, so a value chosen in the template stays.
    if (_hudDisplayFlag == MainHudDisplayFlag::None) _hudDisplayFlag = MainHudDisplayFlag::ShowResourceBarWithLevel;
}

// The character type outranks the class: a general of class Cav lands in group 3, not 2. The
// results run from 0 to 4, within the kGroupCount lists that AllCardIds creates.
int Popup_TrainTroop::GetGroupIndex(CharType charType, CharClass charClass) {
    switch (charType) {
        case CharType::General:
            return 3;
        case CharType::Advisor:
            return 4;
        default:
            break;
    }
    switch (charClass) {
        case CharClass::Skr:
            return 1;
        case CharClass::Cav:
            return 2;
        default:
            return 0;
    }
}

const std::vector<std::vector<std::string>>& Popup_TrainTroop::AllCardIds() {
    if (_idsBuilt) return _allCardIds;
    // Set before the scan, so a scan that finds no cards is not repeated either.
    _idsBuilt = true;
    _allCardIds.assign(kGroupCount, {});
    const std::string prefix = std::string(Define::CardAssetFolder) + "/";
    for (const std::string& file : engine::Resources::List(prefix)) {
        size_t dot = file.rfind('.');
        // Only the last extension is cut, because names may hold dots of their own: "Card.A.asset"
        // becomes "Card.A".
        std::string name = dot == std::string::npos ? file : file.substr(0, dot);
        // The bare name must lead back to this very file. Two files that differ only in extension
        // share one name, and without this test the same card could be listed twice.
        if (engine::Resources::FindFile(engine::TypeOf<CardAsset>(), name) != file) continue;
        engine::Ref<CardAsset> card = engine::Resources::Load<CardAsset>(name);
        if (!card || card->Hidden || card->CardId.find("Card.") == std::string::npos) continue;
        _allCardIds[size_t(GetGroupIndex(card->CharType(), card->CharClass()))].push_back(card->CardId);
    }
    return _allCardIds;
}

void Popup_TrainTroop::OnStart() {
    Popup::OnStart();
    // The widgets must exist before the focus routine looks for them. More containers than groups
    // do no harm, since LoadGroupCards checks the index.
    for (int i = 0; i < int(_cardGroups.size()); ++i) LoadGroupCards(i);
    StartRoutine(FocusFirstCard());
}

engine::Routine Popup_TrainTroop::FocusFirstCard() {
    // The layer takes in its items over the next frames.
    co_await engine::NextFrame();
    co_await engine::NextFrame();
    auto* layer = GetObject()->GetComponent<DpadInput::DpadLayer>();
    if (!layer) co_return;
    for (const auto& group : _cardGroups) {
        engine::Transform* container = group.Get();
        // Empty groups are passed over: with no infantry or skirmishers unlocked, the focus falls
        // on the first cavalry card. A first child without a focus item also sends the search to
        // the next group.
        if (!container || container->ChildCount() == 0) continue;
        engine::Object* first = container->Child(0)->GetObject();
        if (auto* item = first ? first->GetComponentInChildren<DpadInput::DpadItem>(false) : nullptr) {
            layer->FocusItem(item);
            co_return;
        }
    }
}

// Adds widgets without removing earlier ones, so a second call for the same group would show its
// cards twice.
void Popup_TrainTroop::LoadGroupCards(int groupIndex) {
    const auto& ids = AllCardIds();
    if (groupIndex < 0 || groupIndex >= int(ids.size())) return;
    // Groups 0 to 2 are troops by class; generals and advisors use the hero template.
    const engine::Ref<engine::Template>& tmpl = groupIndex <= 2 ? cardTrainTroopRef : cardTrainHeroRef;
    engine::Transform* container =
        groupIndex < int(_cardGroups.size()) ? _cardGroups[size_t(groupIndex)].Get() : nullptr;
    if (!tmpl || !container) return;
    std::vector<CardDisplay*> kept;
    for (const std::string& cardId : ids[size_t(groupIndex)]) {
        engine::Object* made = engine::Instantiate(tmpl, container->GetObject());
        auto* card = made ? made->GetComponentInChildren<CardDisplay>(true) : nullptr;
        if (!card) {
            engine::log::Error("training", "the training card template makes no card");
            if (made) engine::Object::Destroy(made);
            continue;
        }
        // Setup comes before the level test below, because the level is asked of the widget. A
        // locked card is therefore built first and destroyed again.
        card->Setup(cardId);
        card->OnSelected.Add(this, [this](CardDisplay* c) { ShowUpgradePopup(c); });
        card->OnFocused.Add(this, [this](CardDisplay* c) {
            // Only the remote's moves scroll: a tap lands on a card already in view.
            if (ScrollToObject* scroll = _scrollTo.Get(); scroll && c && engine::Input::AnyKeyDown())
                scroll->CenterOnItem(c->GetObject()->GetTransform());
        });
        // The tutorial can point at one card by its id.
        if (card->btnSelect) card->btnSelect->overrideMessage = cardId;
        if (card->Level() > 0) {
            _allCards[cardId] = engine::Ref<CardDisplay>(card);
            kept.push_back(card);
        } else {
            engine::Object::Destroy(made);
        }
    }
    // Unlocked first; the order among them stays that of the assets.
    std::stable_sort(kept.begin(), kept.end(),
                     [](CardDisplay* a, CardDisplay* b) { return (a->Level() > 0) > (b->Level() > 0); });
    // The kept cards take the places from 0 upwards in their container, which is where
    // FocusFirstCard looks for its first child.
    for (size_t i = 0; i < kept.size(); ++i) kept[i]->GetObject()->SetSiblingIndex(int(i));
}

void Popup_TrainTroop::ShowUpgradePopup(CardDisplay* card) {
    if (!card || card->Level() <= 0 || !popupUpgradeRef) return;
    engine::Object* made = engine::Instantiate(popupUpgradeRef);
    auto* offer = made ? made->GetComponentInChildren<Popup_UpgradeTrainer>(true) : nullptr;
    if (!offer) {
        engine::log::Error("training", "the training offer template makes no offer");
        if (made) engine::Object::Destroy(made);
        return;
    }
    // The answer arrives after this method has returned, so the callback keeps a reference and not
    // the raw pointer.
    engine::Ref<CardDisplay> target(card);
    offer->ShowwithCardID(card->CardId(), [target](PopupResult result) {
        if (result != PopupResult::CONFIRM) return;
        // The effect belongs to CardDisplay_Train; the cast gives null for another kind of card or
        // an empty reference, and the answer is then ignored.
        if (auto* train = dynamic_cast<CardDisplay_Train*>(target.Get())) train->ShowUpgradeEffect();
    });
}
