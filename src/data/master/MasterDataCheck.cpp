#include "data/master/MasterDataCheck.h"

#include <fmt/format.h>

#include "data/assets/CardAsset.h"
#include "data/assets/CardAttributes.h"
#include "data/assets/CharacterAsset.h"
#include "data/assets/SkillAsset.h"
#include "data/economy/ResearchAssets.h"
#include "data/master/DatabaseManager.h"
#include "engine/content/AssetBundle.h"
#include "engine/content/Resources.h"

namespace {

class Checker {
public:
    std::vector<MasterDataProblem> problems;

    void Report(const engine::Asset* where, std::string what) {
        problems.push_back({where ? where->AssetName() : std::string(), std::move(what)});
    }
    void Report(std::string where, std::string what) { problems.push_back({std::move(where), std::move(what)}); }

    template <class T>
    bool Table(const char* name) {
        if (engine::Resources::Load<T>(name)) return true;
        Report(name, fmt::format("the table '{}' is not shipped", name));
        return false;
    }

    void Value(const engine::Asset* owner, const FloatValueAsset* value, const char* field) {
        if (!value) {
            Report(owner, fmt::format("{} names no battle value", field));
            return;
        }
        std::string name = DataAssetName(*value);
        if (!values->contains(name)) Report(owner, fmt::format("{}: the battle value table has no '{}'", field, name));
    }

    const engine::OrderedMap<std::string, float>* values = nullptr;
};

engine::AssetBundle* Bundle(AssetBundleCache& cache, Checker& c) {
    cache.Load();
    engine::AssetBundle* b = engine::AssetBundle::LoadNow(cache.Folder());
    if (!b) c.Report(cache.Folder(), fmt::format("the bundle '{}' is not shipped", cache.Path()));
    return b;
}

}  // namespace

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
    c.values = &db.BattleMasterData();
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
    bool objectsLoaded = false;

    if (cards)
        for (const auto& card : cards->LoadAllAssets<CardAsset>()) {
            if (card->CardId != DataAssetName(*card))
                c.Report(card.Get(), fmt::format("its card id '{}' is not its name", card->CardId));
            if (!card->CharId.empty() && characters && !characters->LoadAsset<CharacterAsset>(card->CharId))
                c.Report(card.Get(), fmt::format("no character '{}'", card->CharId));
            if (card->CharIdRef && card->CharIdRef->Value != card->CharId)
                c.Report(card.Get(), fmt::format("its character link says '{}' where its character is '{}'",
                                                 card->CharIdRef->Value, card->CharId));
            if (card->CharId.empty()) continue;
            // A card that fields a unit shows its figures; a figure without a
            // value or a format would show 0 or nothing at all.
            engine::Ref<CardAtributeAsset> list = cards->LoadAsset<CardAtributeAsset>("Attribute." + card->CardId);
            if (!list) {
                c.Report(card.Get(), fmt::format("no attribute list 'Attribute.{}'", card->CardId));
                continue;
            }
            for (AttributeData& attribute : list->attributes) {
                if (!attribute.Format())
                    c.Report(list.Get(), fmt::format("no attribute format '{}'", attribute.formatId));
                if (!attribute.baseAssetValue)
                    c.Report(list.Get(), fmt::format("{} names no value", attribute.formatId));
            }
        }
    if (characters)
        for (const auto& ch : characters->LoadAllAssets<CharacterAsset>()) {
            if (cards && !cards->LoadAsset<CardAsset>(ch->_cardId))
                c.Report(ch.Get(), fmt::format("no card '{}'", ch->_cardId));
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
        if (file.size() < 5 || file.compare(file.size() - 5, 5, ".yaml") != 0 || file.rfind("scenes/", 0) == 0)
            continue;
        std::string name = file.substr(0, file.size() - 5);
        if (engine::Resources::FindFile(engine::TypeOf<SkillAsset>(), name) != file) continue;
        engine::Asset* a = engine::Resources::Load(engine::TypeOf<engine::Asset>(), name);
        if (auto* skill = dynamic_cast<SkillAsset*>(a)) {
            c.Value(skill, skill->_valueFloatAsset.Get(), "value");
            c.Value(skill, skill->_delayFloatAsset.Get(), "delay");
        }
    }

    if (ResearchItemsAsset* items = ResearchItemsAsset::Load()) {
        for (const auto* list : {&items->InfantryItems, &items->SkirmisherItems, &items->CalvaryItems,
                                 &items->GeneralItems, &items->AdvisorItems, &items->ManagementItems})
            for (const auto& tech : *list) {
                if (!tech)
                    c.Report(items, "a research list holds an empty entry");
                else if (!tech->stepValueAsset)
                    c.Report(tech.Get(), "no step value");
            }
    } else {
        c.Report("ResearchItems", "the research catalogue 'ResearchItems' is not shipped");
    }
    return c.problems;
}
