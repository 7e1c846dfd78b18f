/*
 * Builds a card tip for one card id and side. Show clears the old lines, finds the name and
 * attributes, adds a line per attribute with its technology, sizes the tip to the lines and lastly
 * calls PlaceInside, which needs that final size to keep the tip within its parent.
 */
#include "economy/cards/Popup_CardInfoMini.h"

#include <cctype>

#include "data/army/GameUtils_Ids.h"
#include "data/assets/CardAsset.h"
#include "data/assets/CardAttributes.h"
#include "data/assets/CharacterAsset.h"
#include "data/battle/BattleDataManager.h"
#include "data/economy/ResearchManager.h"
#include "data/root/DataManagement.h"
#include "economy/cards/Attributes.h"
#include "engine/content/Instantiate.h"

void Popup_CardInfoMini::Describe(engine::Fields<Popup_CardInfoMini>& f) {
    f.Base<TipInfo>().Name("Popup_CardInfoMini");
    f.Add("statitemref", &Popup_CardInfoMini::_statitemref);
    f.Add("statItemGrid", &Popup_CardInfoMini::_statItemGrid);
    f.Add("infogroup", &Popup_CardInfoMini::_infogroup);
    f.Add("txtname", &Popup_CardInfoMini::_txtname);
}

// Moves the tip to the wanted point, measures it there and shifts it by the overhang. In a parent
// spanning 0 to 1000, a tip at 900 that is 200 wide is shifted by -100. One edge per axis is
// corrected; for a tip larger than its parent, the edge tested first wins.
void Popup_CardInfoMini::PlaceInside(glm::vec3 position) {
    if (!_infogroup) return;
    _infogroup->SetPosition(position);
    // A card near an edge opens its tip inward, so that the tip stays whole.
    engine::Transform* parent = _infogroup->Parent();
    if (!parent) return;
    engine::Rect area = parent->WorldRect();
    engine::Rect tip = _infogroup->WorldRect();
    glm::vec3 shift(0);
    if (tip.x < area.x)
        shift.x = area.x - tip.x;
    else if (tip.x + tip.width > area.x + area.width)
        shift.x = area.x + area.width - tip.x - tip.width;
    if (tip.y + tip.height > area.y + area.height)
        shift.y = area.y + area.height - tip.y - tip.height;
    else if (tip.y < area.y)
        shift.y = area.y - tip.y;
    _infogroup->SetPosition(position + shift);
}

// Only turns the number into a Team and passes on to the other overload.
void Popup_CardInfoMini::Show(glm::vec3 position, const std::string& cardId, int team, int displaylevel) {
    Show(position, cardId, Team(team), displaylevel);
}

void Popup_CardInfoMini::Show(glm::vec3 position, const std::string& cardId, Team team, int displaylevel) {
    TipInfo::Show();
    // Starts at 1: the grid's first child stays, and the ones after it, such as the lines of the
    // last show, are removed.
    if (_statItemGrid)
        for (size_t i = 1; i < _statItemGrid->ChildCount(); ++i)
            engine::Object::Destroy(_statItemGrid->Child(i)->GetObject());
    CardAtributeAsset* attributes = CardAtributeAsset::Load(cardId);
    std::string namePhrase;
    CharType charType = CharType::Troop;
    CharClass charClass = CharClass::None;
    if (CardAsset* card = CardAsset::Load(cardId)) {
        namePhrase = card->displayName;
        charType = card->CharType();
        charClass = card->CharClass();
    } else if (CharacterAsset* character = CharacterAsset::LoadCharacter(cardId);
               character && character->_cardId.empty()) {
        // A unit with no card of its own (an enemy general) has its values
        // filed under its id, and its name phrase made from its name.
        std::string name;
        // Parsing supplies the class and the name; the type it finds is then replaced by the
        // character asset's own.
        GameUtils::ParseCharId(cardId, charType, charClass, name);
        charType = character->_type;
        // Phrase names are lower case, so a parsed name "Wolf" gives "card.name.wolf". The cast is
        // needed because tolower is undefined for negative char values.
        for (char& ch : name) ch = char(std::tolower(static_cast<unsigned char>(ch)));
        namePhrase = "card.name." + name;
    }
    // Without values or a name, the tip still opens at its place, but gets no lines and keeps its
    // size.
    if (!attributes || namePhrase.empty()) {
        PlaceInside(position);
        return;
    }
    if (_txtname) {
        _txtname->SetPhraseName(namePhrase);
    }
    DataManagement* root = DataManagement::Instance();
    // Either manager may be absent. Without research the rows get no technology; without the
    // battle data the technology is taken at level 0.
    ResearchManager* research = root ? root->GetResearchManager().get() : nullptr;
    BattleDataManager* handOver = root ? root->GetBattleDataManager().get() : nullptr;
    constexpr float kHeader = 60, kLine = 48, kMargin = 48;
    int lines = 0;
    for (AttributeData& attribute : attributes->attributes) {
        if (!_statitemref || !_statItemGrid) break;
        engine::Object* line = engine::Instantiate(_statitemref, _statItemGrid->GetObject(), false);
        if (!line) continue;
        TechModel* tech = nullptr;
        if (research) {
            std::string techId = research->GetTechId(charType, charClass, attribute.techType);
            if (!techId.empty()) {
                int level = handOver ? handOver->GetTechLevel(team, techId) : 0;
                tech = research->GetOrCreate_Cache_TechModel(techId, level);
            }
        }
        line->SetActive(true);
        // Under the name, one line after another.
        engine::Transform* t = line->GetTransform();
        t->SetAnchors({0.5f, 1}, {0.5f, 1});
        t->SetPivot({0.5f, 1});
        // Lines hang from the grid's top centre: the first at -60, the second at -108, the third
        // at -156. Only lines really made raise the count, so a failed one leaves no gap.
        t->SetAnchoredPosition({0, -kHeader - kLine * float(lines++)});
        if (auto* row = line->GetComponentInChildren<AttributesMini>(true)) row->Setup(attribute, tech, displaylevel);
    }
    // Three lines give a height of 60 + 144 + 48 = 252; the width is kept.
    if (_infogroup) _infogroup->SetSizeDelta({_infogroup->SizeDelta().x, kHeader + kLine * float(lines) + kMargin});
    PlaceInside(position);
}
