/*
 * Registers a card's stored fields, looks cards and their icons up in one shared bundle cache, and
 * derives the unit's type and class from the dotted character id. Both derivations split CharId
 * with the same helper, and an id that matches no known word yields Troop or None instead of an
 * error.
 */
#include "data/assets/CardAsset.h"

#include "foundation/utility/referencevalue/SpriteAsset.h"

namespace {
// Returns the dot-separated part at a zero-based index, or "" when there are too few parts: in
// "a.b.c", index 1 steps past the first dot and yields "b", while index 3 runs out of dots.
std::string Part(const std::string& id, int index) {
    size_t start = 0;
    for (int i = 0; i < index; ++i) {
        start = id.find('.', start);
        if (start == std::string::npos) return "";
        ++start;
    }
    size_t end = id.find('.', start);
    return id.substr(start, end == std::string::npos ? std::string::npos : end - start);
}
std::string Lower(std::string s) {
    // std::tolower is undefined for negative values other than EOF, and a plain char can be
    // negative, hence the cast.
    for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}
}  // namespace

void CardAsset::Describe(engine::Fields<CardAsset>& f) {
    f.Base<engine::Asset>().Name("CardAsset");
    f.Add("CardIdRef", &CardAsset::CardIdRef);
    f.Add("CardId", &CardAsset::CardId);
    f.Add("Rarity", &CardAsset::Rarity);
    f.Add("Hidden", &CardAsset::Hidden);
    f.Add("CharIdRef", &CardAsset::CharIdRef);
    f.Add("CharId", &CardAsset::CharId);
    f.Add("displayName", &CardAsset::displayName);
    f.Add("shortName", &CardAsset::shortName);
    f.Add("Description", &CardAsset::Description);
}

AssetBundleCache& CardAsset::Cache() {
    static AssetBundleCache cache("card");
    return cache;
}

CardAsset* CardAsset::Load(const std::string& cardId) { return Cache().Find<CardAsset>(cardId).Get(); }

engine::Sprite* CardAsset::CardIcon() {
    // A failed look-up leaves the flag unset, so the next call searches again. Once the asset is
    // found it is not searched for again, even if its sprite is null.
    if (!_sprite && !_spriteLoaded) {
        if (auto a = Cache().Find<Qirv::ReferenceValue::SpriteAsset>("CardIcon." + CardId)) {
            _sprite = a->Value;
            _spriteLoaded = true;
        }
    }
    return _sprite.Get();
}

::CharType CardAsset::CharType() const {
    if (CharId.empty()) return ::CharType::Troop;
    std::string type = Lower(Part(CharId, 0));
    if (type == "general") return ::CharType::General;
    if (type == "advisor") return ::CharType::Advisor;
    return ::CharType::Troop;
}

::CharClass CardAsset::CharClass() const {
    if (CharId.empty()) return ::CharClass::None;
    std::string cls = Part(CharId, 1);
    if (cls == "Inf") return ::CharClass::Inf;
    if (cls == "Skr") return ::CharClass::Skr;
    if (cls == "Cav") return ::CharClass::Cav;
    return ::CharClass::None;
}
