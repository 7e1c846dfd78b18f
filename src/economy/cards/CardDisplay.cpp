/*
 * Draws a card from its model and reports its selection and focus. Each Setup builds a fresh
 * CardDisplayModel, adjusts it if needed and ends in RefreshUI, which copies the model to
 * whichever widgets the template has; any of them may be missing. _data may be null, so the
 * accessors fall back to empty or 0. The training badge works out its gem and arrows from one
 * level number.
 */
#include "economy/cards/CardDisplay.h"

#include <algorithm>

#include "data/army/GameUtils_NewCards.h"
#include "data/assets/LookAssets.h"
#include "data/economy/ShopModels.h"
#include "data/player/Player.h"
#include "data/records/CardProgressData.h"
#include "engine/anim/Animator.h"
#include "engine/content/Resources.h"
#include "foundation/localization/LocalBehaviour.h"

// ---- TrainLevelDisplay ----

void TrainLevelDisplay::Describe(engine::Fields<TrainLevelDisplay>& f) {
    f.Base<engine::Component>().Name("TrainLevelDisplay");
    f.Add("sprGem", &TrainLevelDisplay::sprGem);
    f.Add("sprArrow", &TrainLevelDisplay::sprArrow);
    f.Add("sockets", &TrainLevelDisplay::sockets);
    f.Add("gem", &TrainLevelDisplay::gem);
    f.Add("level", &TrainLevelDisplay::_level);
}

void TrainLevelDisplay::SetLevel(int level) {
    _level = level;
    RefreshDisplay();
}

// Levels fill the sockets once per tier. With 4 sockets, level 1 gives (1 - 1) / 4 + 1 = 1, level
// 5 gives 2 and level 16 gives 4. Level 17 is a case of its own with tier 5, tested before the
// socket count, so it holds even without sockets. Other high levels stop at the number of sockets.
int TrainLevelDisplay::TierOf(int level, int sockets) {
    if (level <= 0) return 0;
    if (level == 17) return 5;
    if (sockets <= 0) return 0;
    return std::min(sockets, (level - 1) / sockets + 1);
}

// The place within the tier, from 1 to the socket count. With 4 sockets, level 5 gives 4 % 4 + 1 =
// 1 and level 16 gives 15 % 4 + 1 = 4. Level 17 shows its gem without arrows.
int TrainLevelDisplay::ArrowsOf(int level, int sockets) {
    if (level <= 0 || level == 17 || sockets <= 0) return 0;
    return std::min(sockets, (level - 1) % sockets + 1);
}

void TrainLevelDisplay::RefreshDisplay() {
    int n = int(sockets.size());
    int tier = TierOf(_level, n);
    int arrows = ArrowsOf(_level, n);
    // The tier is the index itself, so entry 0 belongs to a card with no tier and tier 5 needs a
    // sixth entry. A missing or empty entry hides the gem.
    engine::Sprite* gemSprite = tier < int(sprGem.size()) ? sprGem[tier].Get() : nullptr;
    if (gem) {
        gem->SetSprite(gemSprite);
        gem->GetObject()->SetActive(gemSprite != nullptr);
    }
    engine::Sprite* arrow = tier < int(sprArrow.size()) ? sprArrow[tier].Get() : nullptr;
    for (int i = 0; i < n; ++i) {
        if (!sockets[i]) continue;
        sockets[i]->SetSprite(arrow);
        sockets[i]->GetObject()->SetActive(i < arrows);
    }
}

// ---- CardDisplay ----

void CardDisplay::Describe(engine::Fields<CardDisplay>& f) {
    f.Base<engine::Component>().Name("CardDisplay");
    f.Add("imgCard", &CardDisplay::imgCard);
    f.Add("imgCardMask", &CardDisplay::imgCardMask);
    f.Add("txtLevel", &CardDisplay::txtLevel);
    f.Add("txtNumber", &CardDisplay::txtNumber);
    f.Add("txtName", &CardDisplay::txtName);
    f.Add("btnSelect", &CardDisplay::btnSelect);
    f.Add("imgLevelBar", &CardDisplay::imgLevelBar);
    f.Add("imgNew", &CardDisplay::imgNew);
    f.Add("ignoreRarity", &CardDisplay::ignoreRarity);
    f.Add("trainLevelDisplay", &CardDisplay::trainLevelDisplay);
    f.Add("imgFrame", &CardDisplay::imgFrame);
    f.Add("imgClass", &CardDisplay::imgClass);
    f.Add("sprClassBadges", &CardDisplay::sprClassBadges);
    f.Add("team", &CardDisplay::_team);
    f.Action("Select", &CardDisplay::Select);
    f.Action("OnDpadFocus", &CardDisplay::OnDpadFocus);
}

void CardDisplay::OnStart() {
    if (btnSelect) btnSelect->OnButtonClicked.AddListener(this, [this] { OnSelectClicked(); });
}

void CardDisplay::OnSelectClicked() {
    // The flag is cleared and the badge redrawn before OnSelected, so listeners already see the
    // card as no longer new. FlagNewCard_Remove decides whether there is anything to redraw.
    if (_data && GameUtils::FlagNewCard_Remove(_data->id)) {
        _data->isNew = false;
        RefreshUI();
    }
    OnSelected.Invoke(this);
}

// Selecting from code goes straight to the shared handler and does not pass through btnSelect.
void CardDisplay::Select() { OnSelectClicked(); }

void CardDisplay::AddSelectedListener(std::function<void(IWheelCard*)> listener) {
    if (!listener) return;
    // The event passes a CardDisplay, while the wheel knows only IWheelCard; the lambda converts
    // between them.
    OnSelected.Add(this, [l = std::move(listener)](CardDisplay* card) { l(card); });
}

void CardDisplay::Setup(const std::string& cardId) {
    _data = CardDisplayModel::Create(cardId);
    if (btnSelect) btnSelect->GetObject()->SetName(cardId);
    RefreshUI();
}

void CardDisplay::Setup(const ICharData& charData, Team team) {
    // Must be set before RefreshUI, which picks the portrait by team. The Setup overloads without
    // a team leave _team as it was.
    _team = team;
    _data = CardDisplayModel::Create(charData);
    // A player's card shows the level of the player's own card; a card the
    // player has no record of keeps the army's level.
    if (_data && team == Team::Player)
        if (auto progress = Player::GetData<CardProgressData>(_data->id)) _data->level = progress->Lvl;
    RefreshUI();
}

void CardDisplay::Setup(const ShopItemModel& model) {
    _data = CardDisplayModel::Create(model);
    RefreshUI();
}

void CardDisplay::SetupNextLevel(const std::string& cardId) {
    _data = CardDisplayModel::Create(cardId);
    if (btnSelect) btnSelect->GetObject()->SetName(cardId);
    // Only this card's view is raised, before it is drawn: a card trained to 4 shows 5, which with
    // 4 sockets is the second gem and one arrow.
    if (_data) _data->trainLevel += 1;
    RefreshUI();
}

RarityInfoAsset* CardDisplay::RarityAsset() const {
    if (!_data) return nullptr;
    // Every type other than Troop shares the hero look, so a general and an advisor of the same
    // rarity get the same asset.
    std::string kind = _data->charType == CharType::Troop ? ".Troop" : ".Hero";
    return RarityInfoAsset::LoadAsset("Rarity." + RarityName(_data->rarity) + kind);
}

// An enemy's card shows its portrait in the enemy's colour where the card
// has one drawn so (Cards/portraits_red/, named as the portrait).
engine::Sprite* CardDisplay::TeamPortrait(engine::Sprite* portrait, Team team) {
    if (!portrait || team != Team::Enemy) return portrait;
    const std::string& name = portrait->AssetName();
    // Keeps what follows the last slash. Without a slash, rfind gives npos, and npos + 1 wraps to
    // 0, which keeps the whole name.
    const std::string file = name.substr(name.rfind('/') + 1);
    const std::string red = "Cards/portraits_red/" + file;
    if (!engine::Resources::Exists(red + ".png")) return portrait;
    engine::Ref<engine::Sprite> sprite = engine::Resources::Load<engine::Sprite>(red);
    return sprite ? sprite.Get() : portrait;
}

void CardDisplay::RefreshUI() {
    // Without a model the widgets keep what they last showed; nothing is blanked.
    if (!_data) return;
    const CardDisplayModel& d = *_data;
    engine::Sprite* portrait = TeamPortrait(d.cardIcon.Get(), _team);
    if (imgCard) imgCard->SetSprite(portrait);
    if (imgCardMask) imgCardMask->SetSprite(portrait);
    RarityInfoAsset* look = RarityAsset();
    if (txtLevel) {
        // A card not owned yet has no level: its face shows no "0".
        txtLevel->GetObject()->SetActive(d.level > 0);
        // A localised label gets the level as a parameter and must be updated after the parameter
        // is set. Only this branch takes the rarity's text colour; a plain label keeps its own.
        if (auto* local = txtLevel->GetObject()->GetComponent<Qirv::Localization::LocalBehaviour>()) {
            local->SetParams({std::to_string(d.level)});
            local->UpdateLocalization();
            if (!ignoreRarity && look) txtLevel->SetColor(look->TextColor);
        } else {
            txtLevel->SetText(std::to_string(d.level));
        }
    }
    if (imgLevelBar) {
        imgLevelBar->GetObject()->SetActive(d.level > 0);
        if (look) imgLevelBar->SetSprite(look->LevelBar.Get());
    }
    // A rarity without a CardBack leaves the template's frame in place.
    if (imgFrame && look && look->CardBack) imgFrame->SetSprite(look->CardBack.Get());
    if (imgClass) {
        int group = GetGroupIndex(d.charType, d.charClass);
        if (group < int(sprClassBadges.size()) && sprClassBadges[group])
            imgClass->SetSprite(sprClassBadges[group].Get());
    }
    if (trainLevelDisplay) trainLevelDisplay->SetLevel(d.trainLevel);
    if (txtName)
        if (auto* local = txtName->GetObject()->GetComponent<Qirv::Localization::LocalBehaviour>())
            local->SetPhraseName(d.name);
    if (txtNumber) txtNumber->SetText(std::to_string(d.troopCount));
    if (imgNew) imgNew->GetObject()->SetActive(d.isNew);
}

// Read from the character id, not from the model's type and class. In "Troop.Cav.X" the dots are
// at 5 and 9, so the class is the 3 characters from 6, "Cav". An id without a dot, or a troop of
// another class, gives "".
std::string CardDisplay::GetGroupName() const {
    if (!_data) return "";
    const std::string& id = _data->charId;
    size_t a = id.find('.');
    if (a == std::string::npos) return "";
    std::string type = id.substr(0, a);
    size_t b = id.find('.', a + 1);
    std::string cls = id.substr(a + 1, b == std::string::npos ? std::string::npos : b - a - 1);
    if (type == "Troop") {
        if (cls == "Inf" || cls == "Skr" || cls == "Cav") return cls;
        return "";
    }
    if (type == "General") return "Gen";
    if (type == "Advisor") return "Adv";
    return "";
}

// The order of sprClassBadges must match these numbers. A troop's index is its class value less
// one, so it depends on the order of CharClass. A troop without a class falls back to 0.
int CardDisplay::GetGroupIndex(CharType type, CharClass charClass) {
    if (type == CharType::Advisor) return 4;
    if (type == CharType::General) return 3;
    if (type == CharType::Troop && charClass != CharClass::None) return int(charClass) - 1;
    return 0;
}

void CardDisplay::OnDpadFocus() { OnFocused.Invoke(this); }

std::string CardDisplay::CardId() const { return _data ? _data->id : ""; }
std::string CardDisplay::CharId() const { return _data ? _data->charId : ""; }
int CardDisplay::Level() const { return _data ? _data->level : 0; }
// Changes the model only; the face shows the new level at the next RefreshUI. SetTroopCount, in
// contrast, writes its text at once.
void CardDisplay::SetLevel(int level) {
    if (_data) _data->level = level;
}
int CardDisplay::TroopCount() const { return _data ? _data->troopCount : 0; }
// On a CardBattle this does not touch _amount, so its next RefreshTroopCount overwrites the count
// set here.
void CardDisplay::SetTroopCount(int count) {
    if (_data) _data->troopCount = count;
    if (txtNumber) txtNumber->SetText(std::to_string(count));
}

void CardDisplay::SetCardTrigger(const char* trigger) {
    // Looks only on the card's own object, not on its children, and does nothing when there is no
    // animator.
    if (auto* animator = GetObject()->GetComponent<engine::Animator>()) animator->SetTrigger(trigger);
}

// ---- EventCardDisplay ----

void EventCardDisplay::Describe(engine::Fields<EventCardDisplay>& f) {
    f.Base<engine::Component>().Name("EventCardDisplay");
    f.Add("imgCard", &EventCardDisplay::imgCard);
    f.Add("txtQty", &EventCardDisplay::txtQty);
}
