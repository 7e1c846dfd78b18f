/*
 * Walks the shipped content once and gathers each mismatch as a problem, without stopping at the
 * first. CheckMasterData opens the battle value table, then the bundles, then goes through cards,
 * card lists, the new game, characters, skills and research. The Checker collects the problems and
 * holds the pointer to the value table that the number checks read, so that pointer has to be set
 * before them. A bundle that fails to load is reported once, and most look-ups into it are then
 * skipped instead of failing one by one.
 */
#include "data/master/MasterDataCheck.h"

#include <fmt/format.h>

#include "data/army/GameUtils_Ids.h"
#include "data/assets/CardAsset.h"
#include "data/assets/CardAttributes.h"
#include "data/assets/CharacterAsset.h"
#include "data/assets/SkillAsset.h"
#include "data/economy/ResearchAssets.h"
#include "data/master/DatabaseManager.h"
#include "engine/content/AssetBundle.h"
#include "engine/content/Resources.h"
#include "engine/content/TextAsset.h"
#include "foundation/json/JsonReader.h"
#include "foundation/utility/referencevalue/SpriteAsset.h"

namespace {

// Collects problems in the order they are found. Its methods report and return, so the caller goes
// on to the next asset.
class Checker {
public:
    std::vector<MasterDataProblem> problems;

    // A null asset gives an empty place rather than a crash, so a problem with no owner can still
    // be listed.
    void Report(const engine::Asset* where, std::string what) {
        problems.push_back({where ? where->AssetName() : std::string(), std::move(what)});
    }
    void Report(std::string where, std::string what) { problems.push_back({std::move(where), std::move(what)}); }

    // Loads the table as type T, so the name has to lead to an asset of that type. The table's
    // name also serves as the place in the report.
    template <class T>
    bool Table(const char* name) {
        if (engine::Resources::Load<T>(name)) return true;
        Report(name, fmt::format("the table '{}' is not shipped", name));
        return false;
    }

    // Checks only that the link is set and that its name is in the table. The asset's own number
    // is not compared, since battle does not read it.
    void Value(const engine::Asset* owner, const FloatValueAsset* value, const char* field) {
        if (!value) {
            Report(owner, fmt::format("{} names no battle value", field));
            return;
        }
        std::string name = DataAssetName(*value);
        if (!values->contains(name)) Report(owner, fmt::format("{}: the battle value table has no '{}'", field, name));
    }

    /// A number a card shows: it must be the battle's own number, or the
    /// card would promise what the battle does not do.
    void Shown(const engine::Asset* owner, const AttributeData& attribute) {
        const FloatValueAsset* value = attribute.baseAssetValue.Get();
        if (!value) {
            Report(owner, fmt::format("the attribute '{}' names no value", attribute.formatId));
            return;
        }
        // The table is keyed by the name without folders, so the asset's path is cut down before
        // the look-up.
        std::string name = DataAssetName(*value);
        const float* number = values->find(name);
        if (!number)
            Report(owner, fmt::format("the attribute '{}' shows '{}', which the battle value table lacks",
                                      attribute.formatId, name));
        else if (*number != value->Value)
            Report(owner, fmt::format("the attribute '{}' shows {} for '{}', the battle uses {}", attribute.formatId,
                                      value->Value, name, *number));
    }

    // The owner is passed apart from the list, so that a technology's rows can be reported under
    // the technology itself.
    void Formats(const engine::Asset* owner, CardAtributeAsset& list) {
        for (AttributeData& attribute : list.attributes)
            if (!attribute.Format())
                Report(owner, fmt::format("no attribute format 'AttributeFormat/{}'", attribute.formatId));
    }

    // Borrowed, not owned. Value and Shown use it without a null test, so it must be set before
    // either is called and its table must outlive those calls.
    const engine::OrderedMap<std::string, float>* values = nullptr;
};

// Splits at line feeds and drops one carriage return before each, so files with Windows line ends
// give the same ids. Empty lines are kept: "a\nb" gives "a" and "b", while "a\n" gives "a" and an
// empty line.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    // The equal case matters: it lets an empty text, or the end after a final line feed, give its
    // one empty line. The step to end + 1 then passes the size and ends the loop.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

// Gives null once the missing bundle is reported, so callers must test the result before they load
// from it.
engine::AssetBundle* Bundle(AssetBundleCache& cache, Checker& c) {
    cache.Load();
    engine::AssetBundle* b = engine::AssetBundle::LoadNow(cache.Folder());
    if (!b) c.Report(cache.Folder(), fmt::format("the bundle '{}' is not shipped", cache.Path()));
    return b;
}

}  // namespace

// Runs the checks in a fixed order and returns the problems in that order. The card and character
// bundles are opened before the loops because each side is checked against the other.
std::vector<MasterDataProblem> CheckMasterData() {
    Checker c;
    // Content that ships no master data at all (a screen's fixture, a tool's
    // test folder) has nothing here to check; any part of it calls for all.
    bool shipsAny =
        !engine::Resources::FindFile(engine::TypeOf<FloatValueAsset_Container>(), "BattleData_Container").empty() ||
        !engine::Resources::List(CardAsset::Cache().Folder() + "/").empty() ||
        !engine::Resources::List(CharacterAsset::CacheBundle().Folder() + "/").empty();
    if (!shipsAny) return c.problems;
    // Loaded here rather than through the data root, so that a table that
    // was read before the content changed is read afresh.
    DatabaseManager db;
    // The table belongs to db, a local that lives until the function returns, so the pointer stays
    // good for the checks below.
    c.values = &db.BattleMasterData();
    // The tables are asked for directly because DatabaseManager fails soft: through it, a missing
    // table would look the same as a table that lacks the id.
    c.Table<FloatValueAsset_Container>("BattleData_Container");
    c.Table<PlayerLevelData_Container>("PlayerLevelData_Container");
    c.Table<CardUpgradeData_Container>("CardUpgradeData_Container");
    c.Table<TroopTrain_Container>("TroopTrain_Container");
    c.Table<ChestInfo_Container>("ChestInfo_Container");
    c.Table<RewardPackage_Container>("SpecialDeal_Container");
    c.Table<LeagueContainerAsset>("League_Container");
    c.Table<ResearchCostData_Container>("ResearchCostData_Container");

    engine::AssetBundle* cards = Bundle(CardAsset::Cache(), c);
    engine::AssetBundle* characters = Bundle(CharacterAsset::CacheBundle(), c);
    // The unit graphics' bundle is needed once a character names a graphic.
    engine::AssetBundle* objects = nullptr;
    // Kept apart from the pointer, which is also null after a failed load. Without the flag a
    // missing bundle would be opened and reported again for each character with a graphic.
    bool objectsLoaded = false;

    if (cards)
        for (const auto& card : cards->LoadAllAssets<CardAsset>()) {
            // Cards are found by asset name, here and in the lists below, so an id that differs
            // from the name would lead to no card or to another one.
            if (card->CardId != DataAssetName(*card))
                c.Report(card.Get(), fmt::format("its card id '{}' is not its name", card->CardId));
            // An empty character id is allowed. Without the character bundle the test is skipped,
            // as its absence is already reported.
            if (!card->CharId.empty() && characters && !characters->LoadAsset<CharacterAsset>(card->CharId))
                c.Report(card.Get(), fmt::format("no character '{}'", card->CharId));
            auto icon = cards->LoadAsset<Qirv::ReferenceValue::SpriteAsset>("CardIcon." + card->CardId);
            // Both the sprite asset and the image it points to must be there; an asset with an
            // empty link counts as no portrait.
            if (!icon || !icon->Value) c.Report(card.Get(), fmt::format("no portrait 'CardIcon.{}'", card->CardId));
            // The link is optional, but when set it has to agree with the plain id, so that both
            // ways of reaching the character end at the same one.
            if (card->CharIdRef && card->CharIdRef->Value != card->CharId)
                c.Report(card.Get(), fmt::format("its character link says '{}' where its character is '{}'",
                                                 card->CharIdRef->Value, card->CharId));
            // Only a card with a character needs an attribute list, so the rest of the loop does
            // not apply to the others.
            if (card->CharId.empty()) continue;
            auto attributes = cards->LoadAsset<CardAtributeAsset>("Attribute." + card->CardId);
            if (!attributes) {
                c.Report(card.Get(), fmt::format("no attribute list 'Attribute.{}'", card->CardId));
                continue;
            }
            c.Formats(attributes.Get(), *attributes);
            // Each row is tested twice: above for its format, here for its number, which must
            // equal the table's exactly, with no tolerance.
            for (const AttributeData& attribute : attributes->attributes) c.Shown(attributes.Get(), attribute);
        }
    // The lists the player's questions walk: one card id a line, each a
    // card of the list's kind.
    for (auto [list, type] : {std::pair{"card_list_gen", CharType::General}, {"card_list_adv", CharType::Advisor}}) {
        engine::Ref<engine::TextAsset> text = engine::Resources::Load<engine::TextAsset>(list);
        if (!text) {
            c.Report(list, fmt::format("the card list '{}' is not shipped", list));
            continue;
        }
        for (const std::string& id : Lines(text->Text())) {
            CardAsset* card = cards ? cards->LoadAsset<CardAsset>(id).Get() : nullptr;
            if (!card)
                c.Report(list, fmt::format("'{}' is no card", id));
            else if (card->CharId.empty() || GameUtils::GetCharType(card->CharId) != type)
                c.Report(list, fmt::format("'{}' is not a card of this list's kind", id));
        }
    }
    // The new game: every card it hands out and every character it fields.
    if (engine::Ref<engine::TextAsset> start = engine::Resources::Load<engine::TextAsset>("player_data")) {
        // Turns text that cannot be read into one more problem, so the checks after it still run.
        // Problems found before the exception are kept.
        try {
            Qirv::Json::JsonReader reader(start->Text());
            for (const std::string& id : reader.Keys()) {
                // Searching backwards from position 0 can match only at the very start, so this is
                // a "begins with" test: "Card.Bowman" passes, "My.Card.Bowman" does not.
                if (id.rfind("Card.", 0) == 0 && cards && !cards->LoadAsset<CardAsset>(id))
                    c.Report("player_data", fmt::format("the new game holds '{}', which is no card", id));
                if (id.rfind("Army.", 0) != 0) continue;
                auto army = reader.Get(id);
                for (const char* slot : {"Inf", "Skr", "Cav", "Gen", "Adv"}) {
                    auto entry = army ? army->Get(slot) : std::nullopt;
                    // An absent army, an absent slot and an entry that is not an object all come
                    // out as an empty id, which counts as an unfilled slot and is not reported.
                    std::string charId = entry && entry->Object() ? entry->GetString("Id") : "";
                    if (!charId.empty() && characters && !characters->LoadAsset<CharacterAsset>(charId))
                        c.Report("player_data",
                                 fmt::format("{}.{} fields '{}', which is no character", id, slot, charId));
                }
            }
        } catch (const std::exception& e) {
            c.Report("player_data", fmt::format("the new game cannot be read: {}", e.what()));
        }
    } else {
        c.Report("player_data", "the new game 'player_data' is not shipped");
    }
    if (characters)
        for (const auto& ch : characters->LoadAllAssets<CharacterAsset>()) {
            // A unit without a card id (an enemy general, a summoned unit)
            // is never dealt; one that names a card needs it.
            if (cards && !ch->_cardId.empty() && !cards->LoadAsset<CardAsset>(ch->_cardId))
                c.Report(ch.Get(), fmt::format("no card '{}'", ch->_cardId));
            // An enemy general has no card, yet the card bars show his face.
            if (ch->_cardId.empty()) {
                const std::string& asset = ch->AssetName();
                // Keeps what follows the last slash: "a/b" gives "b". With no slash, npos + 1
                // wraps round to 0 and the whole name is kept.
                const std::string charId = asset.substr(asset.rfind('/') + 1);
                CharType type = CharType::Troop;
                CharClass charClass = CharClass::None;
                std::string name;
                GameUtils::ParseCharId(charId, type, charClass, name);
                // Other characters without a card are let through; only a general's portrait is
                // asked for, by the name part of his id.
                if (type == CharType::General && !engine::Resources::Exists("art/portraits/" + name + ".png"))
                    c.Report(ch.Get(), fmt::format("no portrait 'art/portraits/{}'", name));
            }
            c.Value(ch.Get(), ch->_healthFloatAsset.Get(), "health");
            c.Value(ch.Get(), ch->_shieldFloatAsset.Get(), "shield");
            if (!ch->graphicId.empty() && !objectsLoaded) {
                objectsLoaded = true;
                objects = Bundle(CharacterAsset::ObjectBundle(), c);
            }
            if (!ch->graphicId.empty() && objects)
                for (Team team : {Team::Player, Team::Enemy})
                    if (!ch->GenerateGraphic(team))
                        c.Report(ch.Get(), fmt::format("no unit graphic '{}' for the {} side", ch->graphicId,
                                                       team == Team::Player ? "player's" : "enemy's"));
        }

    for (const std::string& file : engine::Resources::List()) {
        // The length test comes first because size() - 5 would wrap round for a shorter name and
        // make compare throw. Scene files are not looked at here.
        if (file.size() < 5 || file.compare(file.size() - 5, 5, ".yaml") != 0 || file.rfind("scenes/", 0) == 0)
            continue;
        std::string name = file.substr(0, file.size() - 5);
        // Goes on only when a look-up for a skill of this name leads back to this very file, so a
        // file that the loader would not pick for that name is passed over.
        if (engine::Resources::FindFile(engine::TypeOf<SkillAsset>(), name) != file) continue;
        engine::Asset* a = engine::Resources::Load(engine::TypeOf<engine::Asset>(), name);
        // The asset is loaded by its general type, so the cast decides: null means it is some
        // other kind of asset, and it is skipped without a report.
        if (auto* skill = dynamic_cast<SkillAsset*>(a)) {
            c.Value(skill, skill->_valueFloatAsset.Get(), "value");
            c.Value(skill, skill->_delayFloatAsset.Get(), "delay");
        }
    }

    if (ResearchItemsAsset* items = ResearchItemsAsset::Load()) {
        bool troopTech = false;
        // The lists are walked by address, so that a technology can be traced to the list it came
        // from. The management list is last, which matters for the test of 'Tech_Eco_Troop' below.
        for (const auto* list : {&items->InfantryItems, &items->SkirmisherItems, &items->CalvaryItems,
                                 &items->GeneralItems, &items->AdvisorItems, &items->ManagementItems})
            for (const auto& tech : *list) {
                if (!tech) {
                    c.Report(items, "a research list holds an empty entry");
                    continue;
                }
                CharType type;
                CharClass charClass;
                TechType kind;
                // Only the success of the parse counts here; the three parts it fills in are not
                // used.
                if (!GameUtils::Parse_TechId(tech->Id(), type, charClass, kind))
                    c.Report(tech.Get(), "its id is not of the form Tech_<subject>_<kind>");
                // The link is tested before Step() is called, so a missing step value is reported
                // as missing and not as a bad number.
                if (!tech->stepValueAsset)
                    c.Report(tech.Get(), "no step value");
                else if (tech->Step() <= 0)
                    c.Report(tech.Get(), fmt::format("its step is {}, so research would change nothing", tech->Step()));
                if (CardAtributeAsset* rows = tech->AttributeAsset())
                    c.Formats(tech.Get(), *rows);
                else
                    c.Report(tech.Get(), "no attribute list");
                if (tech->Id() == "Tech_Eco_Troop") {
                    // True only if the entry was found in the management list. As that list is
                    // walked last, a copy in an earlier list cannot undo a find there.
                    troopTech = list == &items->ManagementItems;
                    // The troop count it brings is 2 x (1 + step x level) + 2, which
                    // its card shows as 4 + 2 x level.
                    if (tech->Step() != 1)
                        c.Report(tech.Get(), fmt::format("its step is {}; the troops it brings need 1", tech->Step()));
                }
            }
        if (!troopTech) c.Report(items, "the management list has no 'Tech_Eco_Troop'");
    } else {
        c.Report("ResearchItems", "the research catalogue 'ResearchItems' is not shipped");
    }
    return c.problems;
}
