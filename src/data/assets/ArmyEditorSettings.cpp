/*
 * Looks up card icons and character sizes by character id and remembers them in static maps shared
 * by the whole program. GetIcon and GetCharSize both go through Fill on a miss, so one lookup can
 * serve both maps until Clear empties them.
 */
#include "data/assets/ArmyEditorSettings.h"

#include "data/assets/CardAsset.h"
#include "data/assets/CharacterAsset.h"

namespace {
engine::Ref<ArmyEditorSettings>& DefaultRef() {
    static engine::Ref<ArmyEditorSettings> instance;
    return instance;
}
}  // namespace

ArmyEditorSettings* ArmyEditorSettings::Default() { return DefaultRef().Get(); }

void ArmyEditorSettings::OnEnable() { DefaultRef() = this; }

engine::OrderedMap<std::string, engine::Ref<engine::Sprite>>& ArmyEditorSettings::IconDict() {
    static engine::OrderedMap<std::string, engine::Ref<engine::Sprite>> dict;
    return dict;
}

engine::OrderedMap<std::string, int>& ArmyEditorSettings::CharSizeDict() {
    static engine::OrderedMap<std::string, int> dict;
    return dict;
}

void ArmyEditorSettings::Clear() {
    IconDict().clear();
    CharSizeDict().clear();
}

// Each map is written only when its asset was found, so a failed lookup leaves no entry and is
// repeated at the next request.
void ArmyEditorSettings::Fill(const std::string& charId) {
    std::string cardId = charId;
    if (CharacterAsset* ch = CharacterAsset::LoadCharacter(charId)) {
        cardId = ch->_cardId;
        CharSizeDict().set(charId, int(ch->_charSize));
    }
    if (CardAsset* card = CardAsset::Load(cardId)) IconDict().set(charId, card->CardIcon());
}

engine::Sprite* ArmyEditorSettings::GetIcon(const std::string& charId) {
    if (!IconDict().contains(charId)) Fill(charId);
    const auto* icon = IconDict().find(charId);
    return icon ? icon->Get() : nullptr;
}

int ArmyEditorSettings::GetCharSize(const std::string& charId) {
    if (!CharSizeDict().contains(charId)) Fill(charId);
    const int* size = CharSizeDict().find(charId);
    return size ? *size : 0;
}
