/*
 * Fills a details window from one battle log and adds an icon for each entry of the army.
 * SetLogModel drives it all: it writes the labels, then passes each army entry to AddChar, which
 * copies the icon template and lets SetCharData fill the copy. Labels and images left unset in the
 * scene are skipped one by one. The window ends by destroying its own object, so a new one is made
 * for the next log.
 */
#include "modes/inbox/BattleLogPopupUI.h"

#include <fmt/format.h>

#include "data/assets/CardAsset.h"
#include "data/assets/CharacterAsset.h"
#include "engine/content/Instantiate.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "scenes/widgets/Controls.h"
#include "scenes/widgets/TextDisplays.h"

namespace {
void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (engine::Text* t = text.Get()) t->SetText(value);
}
}  // namespace

void BattleLogPopupUI::Describe(engine::Fields<BattleLogPopupUI>& f) {
    f.Base<engine::Component>().Name("BattleLogPopupUI");
    f.Add("_txtPlayerName", &BattleLogPopupUI::_txtPlayerName);
    f.Add("_txtPlayerGloryPoint", &BattleLogPopupUI::_txtPlayerGloryPoint);
    f.Add("_txtLevel", &BattleLogPopupUI::_txtLevel);
    f.Add("_txtGold", &BattleLogPopupUI::_txtGold);
    f.Add("_txtFood", &BattleLogPopupUI::_txtFood);
    f.Add("_txtSteel", &BattleLogPopupUI::_txtSteel);
    f.Add("_txtGloryPoint", &BattleLogPopupUI::_txtGloryPoint);
    f.Add("_txtCasualties", &BattleLogPopupUI::_txtCasualties);
    f.Add("_charIconUIRef", &BattleLogPopupUI::_charIconUIRef);
    f.Add("_charIconContent", &BattleLogPopupUI::_charIconContent);
    f.Action("OnCloseClick", &BattleLogPopupUI::OnCloseClick);
    f.Action("OnClaimClick", &BattleLogPopupUI::OnClaimClick);
    f.Action("OnReplayClick", &BattleLogPopupUI::OnReplayClick);
}

// The input is a fraction: 0.5 becomes "50.00". No percent sign is added here, so the scene has to
// supply one if it is wanted.
std::string BattleLogPopupUI::CasualtiesText(float casualties) { return fmt::format("{:.2f}", casualties * 100); }

void BattleLogPopupUI::SetLogModel(std::shared_ptr<BattleLogModel> model) {
    _model = std::move(model);
    // A null log is kept as the model, but the labels already on screen are not cleared.
    if (!_model) return;
    const BattleLogModel& m = *_model;
    SetText(_txtPlayerName, m._playerName);
    SetText(_txtPlayerGloryPoint, std::to_string(m._playerGloryPoint));
    SetText(_txtLevel, std::to_string(m._playerLevel));
    SetText(_txtGold, std::to_string(m._goldLooted));
    SetText(_txtFood, std::to_string(m._foodLooted));
    SetText(_txtSteel, std::to_string(m._steelLooted));
    SetText(_txtGloryPoint, std::to_string(m._gloryPointLooted));
    SetText(_txtCasualties, CasualtiesText(m._casualties));
    // The labels are done by now, so a log without an army merely lacks the icons.
    if (!m._armyData) return;
    // Icons are appended and earlier ones are not removed, so call SetLogModel once per window, as
    // InboxUI::OnItemClick does with each window it makes. Empty army slots are skipped.
    for (const auto& entry : m._armyData->charDatas)
        if (entry) AddChar(*entry);
}

CharIconUI* BattleLogPopupUI::AddChar(const CharData_Battle& entry) {
    if (!_charIconUIRef) return nullptr;
    engine::Transform* content = _charIconContent.Get();
    // Without an icon list the copy goes directly under the window, so the icon is still made.
    engine::Object* made = engine::Instantiate(_charIconUIRef, content ? content->GetObject() : GetObject());
    if (!made) return nullptr;
    // The copy is switched on explicitly, so a template kept inactive still gives a visible icon.
    made->SetActive(true);
    auto* icon = made->GetComponent<CharIconUI>();
    // A copy without a CharIconUI stays in the list unfilled, and the caller gets null.
    if (icon) SetCharData(*icon, entry);
    return icon;
}

// Static, so it can fill an icon that belongs to another screen; it needs nothing from the window.
void BattleLogPopupUI::SetCharData(CharIconUI& icon, const CharData_Battle& entry) {
    icon._charId = entry._charId;
    if (TextUIText* level = icon._txtLevel.Get()) level->SetText(std::to_string(entry._level));
    if (TextUIText* quantity = icon._txtQuantity.Get()) {
        quantity->SetText(std::to_string(entry._quantity));
        // The number is written in either case and its object switched on or off both ways, so an
        // icon filled a second time with another kind of character shows the right state.
        quantity->GetObject()->SetActive(entry._charType == CharType::Troop);
    }
    // The portrait of the character's card, when it has one.
    engine::Image* image = icon._imgIcon.Get();
    // Each lookup depends on the one before: image, character, card id, card, sprite. Nothing is
    // loaded when there is no image to fill, and a break anywhere in the chain leaves the sprite
    // the icon already had.
    CharacterAsset* character = image ? CharacterAsset::LoadCharacter(entry._charId) : nullptr;
    CardAsset* card = character && !character->_cardId.empty() ? CardAsset::Load(character->_cardId) : nullptr;
    if (engine::Sprite* sprite = card ? card->CardIcon() : nullptr) image->SetSprite(sprite);
}

// The object may still be found among the canvas's children after this call, which is why
// InboxPreview::OnKeyPressed checks IsDestroying.
void BattleLogPopupUI::OnCloseClick() { engine::Object::Destroy(GetObject()); }
void BattleLogPopupUI::OnClaimClick() { engine::Object::Destroy(GetObject()); }
void BattleLogPopupUI::OnReplayClick() { engine::Object::Destroy(GetObject()); }
