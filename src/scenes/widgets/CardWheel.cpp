/*
 * Fills a wheel with the cards the player has, filtered by class and type, and reports the chosen
 * one to a callback. SetUp stores filter and callback first, because LoadCards reads the filter
 * through CardIds. A card chosen directly and one confirmed through the dock end in the same
 * callback.
 */
#include "scenes/widgets/CardWheel.h"

#include "data/assets/CardAsset.h"
#include "data/catalogue/Define.h"
#include "data/player/Player.h"
#include "data/records/CardProgressData.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Resources.h"
#include "navigation/DpadDock.h"

void CardWheel::Describe(engine::Fields<CardWheel>& f) {
    f.Base<engine::Component>().Name("CardWheel");
    f.Add("cardTroopRef", &CardWheel::_cardTroopRef);
    f.Add("cardHeroRef", &CardWheel::_cardHeroRef);
    f.Add("anchor", &CardWheel::_anchor);
    f.Add("dpadDock", &CardWheel::_dpadDock);
}

void CardWheel::SetFilter(CharClass charClass, CharType charType) {
    _charClass = charClass;
    _charType = charType;
}

void CardWheel::SetUp(CharClass charClass, CharType charType, std::function<void(IWheelCard*)> callback) {
    SetFilter(charClass, charType);
    _callback = std::move(callback);
    LoadCards();
    if (auto* dock = DpadDock())
        dock->OnItemSelected().AddListener(this, [this](engine::Ref<engine::Object> item) { OnItemSelected(item); });
}

std::vector<std::string> CardWheel::CardIds() const {
    std::vector<std::string> ids;
    std::string folder = std::string(Define::CardAssetFolder) + "/";
    for (const std::string& file : engine::Resources::List(folder)) {
        // Takes off the last extension; a name such as card.yaml.ext still ends in .yaml after
        // that, and the next line removes it too. The length test keeps a bare .yaml from becoming
        // empty.
        std::string name = file.substr(0, file.rfind('.'));
        if (name.size() > 5 && name.ends_with(".yaml")) name.resize(name.size() - 5);
        auto card = engine::Resources::Load<CardAsset>(name);
        if (!card || card->CardId.empty() || card->CardId.find(Define::PrefixCardId) == std::string::npos) continue;
        if (card->CharType() != _charType) continue;
        // The class narrows troops only; for another type, or for CharClass::None, it is ignored.
        if (_charType == CharType::Troop && _charClass != CharClass::None && card->CharClass() != _charClass) continue;
        auto progress = Player::GetData<CardProgressData>(card->CardId);
        // A card counts as the player's only with stored progress and a level above 0.
        if (!progress || progress->Lvl <= 0) continue;
        ids.push_back(card->CardId);
    }
    return ids;
}

// Adds cards and removes none, so a second SetUp on the same wheel would put another set beside
// the first.
void CardWheel::LoadCards() {
    for (const std::string& id : CardIds()) {
        const auto& tmpl = _charType == CharType::Troop ? _cardTroopRef : _cardHeroRef;
        if (!tmpl) continue;
        engine::Object* made = engine::Instantiate(tmpl, _anchor ? _anchor->GetObject() : GetObject());
        auto* card = made ? made->GetComponentInChildren<IWheelCard>(true) : nullptr;
        if (!card) continue;
        card->Setup(id);
        card->RefreshUI();
        card->AddSelectedListener([this](IWheelCard* selected) { OnSelectedCard(selected); });
    }
}

void CardWheel::OnSelectedCard(IWheelCard* card) {
    if (_callback) _callback(card);
}

void CardWheel::OnItemSelected(engine::Ref<engine::Object> item) {
    if (!item) return;
    // Goes through the card's own selection, so its listener runs OnSelectedCard; calling the
    // callback here as well would report the card twice.
    if (auto* card = item->GetComponentInChildren<IWheelCard>(true)) card->Select();
}
