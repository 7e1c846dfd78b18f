/*
 * Turns the game's CSV content tables into a map from output file names to file text. Expand first
 * checks every source name and copies plain files through, then runs one step function for each
 * table that is present, in a fixed order. The steps share one Context: earlier ones record cards,
 * attribute formats, battle values and campaign units there, and later ones check their references
 * against those records. Each step validates a row and then writes its assets, and most finish
 * with a container file that lists what they made. A failed check raises an error that stops the
 * whole expansion, so a caller gets either the full set of files or none.
 */
#include "Expander.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>
#include <set>
#include <sstream>
#include <vector>

#include "Assets.h"
#include "Campaign.h"

namespace tables {

namespace {

// These spellings go into output names and keys, such as "Card.Rare.3" or "Rarity.Epic.Hero.yaml",
// so changing one renames files as well as changing what the tables may say.
const std::vector<std::string> kRarities = {"Common", "Rare", "Epic", "Legendary"};
// The roster writes one card list and one character list per entry, and the training table accepts
// only these groups. Inf, Skr and Cav double as unit classes; Gen and Adv come from a card's type
// instead.
const std::vector<std::string> kGroups = {"Inf", "Skr", "Cav", "Gen", "Adv"};

// The battle value table: every number a battle reads, one float asset each.
const std::string kBattleFolder = "data/battle/";

// What later steps need to know about a card once its files are written. An empty charId marks a
// card without a character, which is how the league step tells special cards from roster cards.
struct Card {
    std::string name, cardId, charId, type, cls, group, rarity;
    bool hidden = false;
};

// The state one expansion passes from step to step. A step may rely only on what earlier steps
// have put here, so the order of the steps in Expand is part of the contract.
struct Context {
    Out out;
    // BattleValue appends here, and Expand writes the whole list into one container after the last
    // step.
    std::vector<std::string> battleValues;  // resource names, in table order
    std::map<std::string, Card> cards;      // card id to card
    std::set<std::string> formats;          // attribute format ids
    // The roster and field units fill the units, the roster fills the cards and the environment
    // table fills the battle fields; all of that has to happen before the campaign step reads it.
    CampaignSources campaign;               // what the campaign's armies and rewards may name
    // A fixed set, not read from a table. Training costs, deals and achievement rewards are
    // checked against it, so a new resource has to be added here before a table can name it.
    std::set<std::string> resources = {"Resource.Gold", "Resource.Diamond", "Point.Exp",     "Resource.Steel",
                                       "Resource.Silk", "Resource.Fur",     "Resource.Jade", "Resource.Truffle"};

    // Writes one number as its own asset and registers it for the battle container. The result is
    // the resource name without ".yaml", which is the form references use:
    // "Health.Troop.Inf.Swordsman" is written to "data/battle/Health.Troop.Inf.Swordsman.yaml" and
    // returned as "data/battle/Health.Troop.Inf.Swordsman". Writing a float asset by hand instead
    // would leave it out of the container.
    std::string BattleValue(const Row& row, const std::string& name, double value) {
        std::string res = kBattleFolder + name;
        out.Put(row, res + ".yaml", Doc("FloatValueAsset").Num("Value", value).Text());
        battleValues.push_back(res);
        return res;
    }
};

// ---- the roster ------------------------------------------------------------

std::string AttributeLine(const std::string& format, const std::string& value, const std::string& tech) {
    // Builds one item of an "attributes" block. The format is passed without its
    // "AttributeFormat." prefix, and the value is the resource name of a float asset, not the
    // number itself. The tech type uses the same words as the 'Type' column of the tech table.
    return "- " + Inline()
                      .Str("formatId", "AttributeFormat." + format)
                      .Str("baseAssetValue", value)
                      .Name("techType", tech)
                      .Text();
}

// Writes the files that roster cards and special cards have in common. The key picks the three
// text entries for name, short name and description, while the portrait names a picture under
// "art/portraits/"; the two are independent of each other.
void CardFiles(Context& c, const Row& row, const std::string& cardId, const std::string& rarity, bool hidden,
               const std::string& charId, const std::string& key, const std::string& portrait) {
    // Stays empty for a card without a character, and then no CharId file is written either. For a
    // unit it becomes, for example, "CharIds/CharId.Card.Swordsman".
    std::string charRef;
    if (!charId.empty()) {
        charRef = "CharIds/CharId." + cardId;
        c.out.Put(row, charRef + ".yaml", Doc("Qirv.ReferenceValue.StringAsset").Str("Value", charId).Text());
    }
    Doc card("CardAsset");
    card.Str("CardId", cardId)
        .Name("Rarity", rarity)
        .Bool("Hidden", hidden)
        .Ref("CharIdRef", charRef)
        .Str("CharId", charId);
    card.Str("displayName", "card.name." + key)
        .Str("shortName", "card.short." + key)
        .Str("Description", "card.desc." + key);
    // The same text goes to two paths. The league table refers to cards by the "CardAsset/" path,
    // so the two copies have to be written from the same Doc to stay equal.
    c.out.Put(row, "bundles/card/" + cardId + ".yaml", card.Text());
    c.out.Put(row, "CardAsset/" + cardId + ".yaml", card.Text());
    c.out.Put(row, "bundles/card/CardIcon." + cardId + ".yaml",
              Doc("Qirv.ReferenceValue.SpriteAsset").Str("Value", "art/portraits/" + portrait).Text());
}

// A skill and its two battle values. The skill is "Skills/Skill.<id>"; its
// value and delay are "Skill.<id>.Value" and ".Delay". Returns the two.
std::pair<std::string, std::string> SkillFiles(Context& c, const Row& row, const std::string& id) {
    // The id is the full character id, with one more part for an extra skill. Skill and range are
    // checked here because this function is the one place where every skill passes; target,
    // accuracy and launch are checked by the callers.
    const std::string& skill = row.OneOf("Skill", {"Damage", "Healing", "None"});
    const std::string& range = row.OneOf("Range", {"Melee", "Ranged", "Charge", "None"});
    // 'Attack' is the strength of the skill whatever its type, so for a healing skill the same
    // column holds the amount healed.
    std::string value = c.BattleValue(row, "Skill." + id + ".Value", row.Number("Attack"));
    std::string delay = c.BattleValue(row, "Skill." + id + ".Delay", row.Number("Delay"));
    Doc sk("SkillAsset");
    sk.Ref("_delayFloatAsset", delay).Ref("_valueFloatAsset", value).Num("_stepValue", row.Number("SkillStep", 1.1));
    sk.Name("_type", skill).Name("_skillRange", range).Name("_accuracy", row.Text("Accuracy"));
    sk.Name("_preferredTarget", row.Text("Target")).Name("_launchpadType", row.Text("Launch"));
    // The flag is written only for range None; for any other range the field is left out of the
    // asset.
    if (range == "None") sk.Bool("_allowNullProjectile", true);
    if (std::string projectile = row.Text("Projectile", ""); !projectile.empty())
        sk.Ref("_projectile", "Battle/Projectiles/" + projectile);
    c.out.Put(row, "Skills/Skill." + id + ".yaml", sk.Text());
    // The callers show these two references on the unit's card, so the card and the skill read the
    // same assets and cannot drift apart.
    return {value, delay};
}

// Makes everything a playable card needs: battle values, character, skill, attribute list and card
// files. It also fills the shared card map and the campaign's units and cards, so the steps for
// special cards, deals, leagues, achievements and the campaign have to come after it.
void Roster(Context& c, const Table& t) {
    t.Require({"Name", "Type", "Class", "Rarity", "Role", "Form", "Size", "Health", "Shield", "Attack", "Delay",
               "Range", "Skill", "Target", "Accuracy", "Launch", "Speed"});
    // Collected by group during the loop and written once at the end, in the order of the table's
    // rows.
    std::map<std::string, std::vector<std::string>> cardLists, charLists;
    std::map<std::string, std::string> roles;  // each card is picked for something of its own
    for (const Row& row : t.Rows()) {
        Card card;
        card.name = row.Text("Name");
        CheckIdPart(row, "Name", card.name);
        card.type = row.OneOf("Type", {"Troop", "General", "Advisor"});
        card.cls = row.OneOf("Class", {"Inf", "Skr", "Cav", "None"});
        // A troop is filed under its class, so None would leave it without a group. A general may
        // have any of the four classes, since his group is Gen regardless.
        if (card.type == "Troop" && card.cls == "None") row.Fail("a troop has the class Inf, Skr or Cav");
        if (card.type == "Advisor" && card.cls != "None") row.Fail("an advisor has the class None");
        card.rarity = row.OneOf("Rarity", kRarities);
        card.hidden = row.Bool("Hidden", false);
        card.cardId = "Card." + card.name;
        // For a troop named Swordsman of class Inf this gives "Troop.Inf.Swordsman", the id that
        // its character, skill and battle value names are all built on.
        card.charId = card.type + "." + card.cls + "." + card.name;
        // The type decides before the class does: a general of class Cav goes into Gen, and only
        // troops are grouped by class.
        card.group = card.type == "General" ? "Gen" : card.type == "Advisor" ? "Adv" : card.cls;
        if (c.cards.count(card.cardId)) row.Fail("the card '" + card.cardId + "' is listed twice");
        const std::string& role = row.Text("Role");
        if (role.empty()) row.Fail("'Role' says why a player would pick the card");
        // When the role is taken, emplace leaves the earlier entry in place, so the message can
        // name the card that holds it.
        if (auto [it, fresh] = roles.emplace(role, card.name); !fresh)
            row.Fail("'" + it->second + "' already has the role '" + role + "'");
        const std::string& form = row.OneOf("Form", {"S", "M", "L"});
        const std::string& size = row.OneOf("Size", {"O", "OO", "OOOO"});
        const std::string& skill = row.OneOf("Skill", {"Damage", "Healing", "None"});
        const std::string& range = row.OneOf("Range", {"Melee", "Ranged", "Charge", "None"});
        // These three calls only check the words; the results are dropped, and SkillFiles reads
        // the same columns again as plain text.
        row.OneOf("Target", {"Opponent", "Ally"});
        row.OneOf("Accuracy", {"Collision", "Miss", "Definite", "None"});
        row.OneOf("Launch", {"Front", "Top"});
        for (const char* col : {"Health", "Shield", "Attack", "Delay", "Speed"})
            if (row.Number(col) < 0) row.Fail(std::string("'") + col + "' is below 0");
        // An advisor may have health 0 because he never stands on the field. The loop above has
        // already refused negative numbers for every type.
        if (card.type != "Advisor" && row.Number("Health") <= 0) row.Fail("a unit on the field needs health above 0");
        if (skill != "None" && row.Number("Attack") <= 0) row.Fail("a skill needs a value above 0");

        const std::string& id = card.charId;
        // Every character names a health and a shield value, 0 where it has
        // none, so a missing name always means a mistake.
        std::string health = c.BattleValue(row, "Health." + id, row.Number("Health"));
        // The asset is written even for a shield of 0; only the line on the card is left out
        // further down.
        std::string shield = c.BattleValue(row, "Shield." + id, row.Number("Shield"));
        // The empty string stands for "no speed" and is tested below, so that an advisor gets
        // neither the asset nor the attribute line.
        std::string speed = card.type == "Advisor" ? "" : c.BattleValue(row, "Speed." + id, row.Number("Speed"));
        // Each O counts one: O is 1, OO is 2 and OOOO is 4. The number goes into the battle value
        // of a troop and, for every card that is not hidden, into the campaign's unit size.
        const double sizeValue = size == "O" ? 1 : size == "OO" ? 2 : 4;
        std::string sizeRef = card.type == "Troop" ? c.BattleValue(row, "Size." + id, sizeValue) : "";

        Doc ch("CharacterAsset");
        ch.Ref("_healthFloatAsset", health).Ref("_shieldFloatAsset", shield);
        ch.Num("_healthStep", row.Number("HealthStep", 1.1)).Num("_shieldStep", row.Number("ShieldStep", 1.1));
        ch.Str("_cardId", card.cardId).Name("_type", card.type).Name("_formUnit", form).Name("_charSize", size);
        // The figure on the field: "Unit.<id>.blue" and ".red" in the
        // "character" bundle, made from the unit rig table. An advisor
        // stays off the field and has none.
        if (card.type != "Advisor") ch.Str("graphicId", "Unit." + id + ".{c}");
        c.out.Put(row, "bundles/character_asset/" + id + ".yaml", ch.Text());

        std::vector<std::string> attributes;
        // An advisor stays off the field: its card shows only its skill.
        if (card.type != "Advisor") attributes.push_back(AttributeLine("Health", health, "Health"));
        // The order of these pushes is the order of the lines in the attribute list, so moving a
        // block moves its line on the card.
        if (row.Number("Shield") > 0) attributes.push_back(AttributeLine("Shield", shield, "None"));
        if (skill != "None") {
            auto [value, delay] = SkillFiles(c, row, id);
            // Only a troop that deals damage has its attack named by range. Healing troops,
            // generals and advisors get the general SkillAttack line instead.
            if (card.type == "Troop" && skill == "Damage") {
                // The format id and the tech type are separate vocabularies and differ for ranged
                // troops: the format is "RangedAttack", the tech type "RangeAttack". A Ranged
                // troop with Damage therefore gets "AttributeFormat.RangedAttack" with techType
                // RangeAttack. Range None falls through to the melee pair.
                const std::string format = range == "Ranged"   ? "RangedAttack"
                                           : range == "Charge" ? "ChargeAttack"
                                                               : "MeleeAttack";
                // These words have to match the 'Type' values that Techs accepts, which include
                // RangeAttack without the d.
                const std::string tech = range == "Ranged"   ? "RangeAttack"
                                         : range == "Charge" ? "ChargeAttack"
                                                             : "MeleeAttack";
                attributes.push_back(AttributeLine(format, value, tech));
            } else {
                // A healing troop's skill is tied to no tech, while the skill of a general or an
                // advisor is tied to the Attack type.
                attributes.push_back(AttributeLine("SkillAttack", value, card.type == "Troop" ? "None" : "Attack"));
            }
            attributes.push_back(AttributeLine("AttackSpeed", delay, "None"));
        }
        if (!speed.empty()) attributes.push_back(AttributeLine("MovingSpeed", speed, "Speed"));
        if (!sizeRef.empty()) attributes.push_back(AttributeLine("CharacterSize", sizeRef, "None"));
        c.out.Put(row, "bundles/card/Attribute." + card.cardId + ".yaml",
                  Doc("CardAtributeAsset").Block("attributes", attributes).Text());

        // The text key is the card's name in lower case, and the portrait falls back to the name
        // as written when the table gives none.
        CardFiles(c, row, card.cardId, card.rarity, card.hidden, id, Lower(card.name), row.Text("Portrait", card.name));
        // A hidden card still gets all its files and its entry in the card map, so deals and
        // leagues can name it, but it appears in no list and neither a campaign army nor a stage
        // reward may use it.
        if (!card.hidden) {
            cardLists[card.group].push_back(card.cardId);
            charLists[card.group].push_back(id);
            // Keyed by the short name, because that is what the campaign table writes; the entry
            // carries the full id and the army slot.
            c.campaign.units[card.name] = {id, card.group, int(sizeValue)};
            c.campaign.cards.insert(card.cardId);
        }
        c.cards[card.cardId] = card;
    }
    // One id a line with no line feed after the last: the readers split at
    // line feeds and keep every piece.
    auto join = [](const std::vector<std::string>& ids) {
        // Two ids A and B give "A", a line feed and "B"; a single id gives no line feed at all,
        // and an empty list gives an empty text.
        std::string s;
        for (const auto& id : ids) s += (s.empty() ? "" : "\n") + id;
        return s;
    };
    // Both files are written for all five groups, even when a group has no visible card, so a
    // reader finds every list it may ask for.
    for (const auto& g : kGroups) {
        c.out.Put("card_list_" + Lower(g) + ".txt", join(cardLists[g]));
        c.out.Put("troop_list_" + Lower(g) + ".txt", join(charLists[g]));
    }
}

// Cards that stand for something other than a unit: currencies and the
// random-card rewards. They have no character and are never listed.
void SpecialCards(Context& c, const Table& t) {
    // Runs after the roster, so the duplicate check below covers roster cards as well as earlier
    // rows of this table.
    t.Require({"Id", "Rarity", "Key", "Portrait"});
    for (const Row& row : t.Rows()) {
        const std::string& id = row.Text("Id");
        CheckIdPart(row, "Id", id);
        if (c.cards.count(id)) row.Fail("the card '" + id + "' is listed twice");
        CheckIdPart(row, "Key", row.Text("Key"));
        CardFiles(c, row, id, row.OneOf("Rarity", kRarities), row.Bool("Hidden", true), "", row.Text("Key"),
                  row.Text("Portrait"));
        // Only the fields that apply are filled. The charId stays empty, which lets deals and
        // achievements accept the card while leagues refuse it.
        Card card;
        card.cardId = id;
        card.rarity = row.Text("Rarity");
        card.hidden = true;
        c.cards[id] = card;
    }
}

// Units that fight without being cards: the enemy generals and the units
// others summon onto the field. Each gets its character, skill and battle
// values as a roster row does, but no card, so no list, shop or deck ever
// shows one. The id is "Enemy.<class>.<name>" or "Summon.<class>.<name>";
// `Type` says what the battle treats it as.
void FieldUnits(Context& c, const Table& t) {
    // Follows the roster's path with its own rules: the id comes straight from the table instead
    // of being put together, and each unit needs a speed above 0 because each one stands on the
    // field.
    t.Require({"Id", "Type", "Form", "Size", "Health", "Shield", "Attack", "Delay", "Range", "Skill", "Target",
               "Accuracy", "Launch", "Speed", "Projectile"});
    std::set<std::string> seen;
    for (const Row& row : t.Rows()) {
        const std::string& id = row.Text("Id");
        // "Enemy.Inf.Drevik" splits into Enemy, Inf and Drevik. The second part is the class and
        // the third is the short name the campaign uses. The count is tested before the parts are
        // read, and the next check relies on Fail not returning.
        auto parts = SplitId(id);
        if (parts.size() != 3 || (parts[0] != "Enemy" && parts[0] != "Summon"))
            row.Fail("'Id' is Enemy.<class>.<name> or Summon.<class>.<name>");
        if (parts[1] != "Inf" && parts[1] != "Skr" && parts[1] != "Cav") row.Fail("the class is Inf, Skr or Cav");
        CheckIdPart(row, "Id", id);
        if (!seen.insert(id).second) row.Fail("'" + id + "' is listed twice");
        const std::string& type = row.OneOf("Type", {"Troop", "General"});
        const std::string& form = row.OneOf("Form", {"S", "M", "L"});
        const std::string& size = row.OneOf("Size", {"O", "OO", "OOOO"});
        row.OneOf("Target", {"Opponent", "Ally"});
        row.OneOf("Accuracy", {"Collision", "Miss", "Definite", "None"});
        row.OneOf("Launch", {"Front", "Top"});
        for (const char* col : {"Health", "Shield", "Attack", "Delay", "Speed"})
            if (row.Number(col) < 0) row.Fail(std::string("'") + col + "' is below 0");
        if (row.Number("Health") <= 0) row.Fail("a unit on the field needs health above 0");
        if (row.Number("Speed") <= 0) row.Fail("a unit on the field needs a speed above 0");
        // 'Skill' is read as plain text here; SkillFiles checks the word itself once it is
        // anything other than None.
        if (row.Text("Skill") != "None" && row.Number("Attack") <= 0) row.Fail("a skill needs a value above 0");

        std::string health = c.BattleValue(row, "Health." + id, row.Number("Health"));
        std::string shield = c.BattleValue(row, "Shield." + id, row.Number("Shield"));
        std::string speed = c.BattleValue(row, "Speed." + id, row.Number("Speed"));
        // The returned name is not needed: the size is registered as a battle value, but no line
        // of the attribute list shows it.
        if (type == "Troop") c.BattleValue(row, "Size." + id, size == "O" ? 1 : size == "OO" ? 2 : 4);
        Doc ch("CharacterAsset");
        ch.Ref("_healthFloatAsset", health).Ref("_shieldFloatAsset", shield);
        ch.Num("_healthStep", row.Number("HealthStep", 1.1)).Num("_shieldStep", row.Number("ShieldStep", 1.1));
        ch.Name("_type", type).Name("_formUnit", form).Name("_charSize", size);
        ch.Str("graphicId", "Unit." + id + ".{c}");
        c.out.Put(row, "bundles/character_asset/" + id + ".yaml", ch.Text());
        std::vector<std::string> attributes{AttributeLine("Health", health, "Health")};
        if (row.Number("Shield") > 0) attributes.push_back(AttributeLine("Shield", shield, "None"));
        if (row.Text("Skill") != "None") {
            auto [value, delay] = SkillFiles(c, row, id);
            // A field unit's skill is shown as SkillAttack whatever its type or range; the split
            // by range is for roster troops only.
            attributes.push_back(AttributeLine("SkillAttack", value, "Attack"));
            attributes.push_back(AttributeLine("AttackSpeed", delay, "None"));
        }
        attributes.push_back(AttributeLine("MovingSpeed", speed, "Speed"));
        // An enemy general's card on the card bars opens the tip of his
        // values, as a general's card does; it is filed under his id, as he
        // has no card of his own.
        if (type == "General")
            c.out.Put(row, "bundles/card/Attribute." + id + ".yaml",
                      Doc("CardAtributeAsset").Block("attributes", attributes).Text());
        // An enemy general leads an army; a summoned unit can stand in a
        // troop slot of its class.
        c.campaign.units[parts[2]] = {id, type == "General" ? "Gen" : parts[1], size == "O" ? 1 : size == "OO" ? 2 : 4};
    }
}

// The skills a unit has beside its main one (a general's special skill, a
// troop's taunt): "Skills/Skill.<id>.<Name>", named by the unit's template.
void ExtraSkills(Context& c, const Table& t) {
    // Adds skills without touching the unit's character or card files. The columns are the ones
    // SkillFiles reads, plus the name that tells the skill apart from the main one.
    t.Require({"Id", "Name", "Attack", "Delay", "Range", "Skill", "Target", "Accuracy", "Launch", "Projectile"});
    for (const Row& row : t.Rows()) {
        const std::string& id = row.Text("Id");
        CheckIdPart(row, "Id", id);
        if (SplitId(id).size() != 3) row.Fail("'Id' is a character id, <type>.<class>.<name>");
        CheckIdPart(row, "Name", row.Text("Name"));
        row.OneOf("Target", {"Opponent", "Ally"});
        row.OneOf("Accuracy", {"Collision", "Miss", "Definite", "None"});
        row.OneOf("Launch", {"Front", "Top"});
        for (const char* col : {"Attack", "Delay"})
            if (row.Number(col) < 0) row.Fail(std::string("'") + col + "' is below 0");
        // The name becomes a fourth part of the id: "General.Inf.Anna" with the name "Rally" gives
        // "Skills/Skill.General.Inf.Anna.Rally" and the battle values
        // "Skill.General.Inf.Anna.Rally.Value" and ".Delay". Without it the files would take the
        // names of the main skill.
        SkillFiles(c, row, id + "." + row.Text("Name"));
    }
}

// Named numbers a battle reads by key rather than through a unit's asset.
void BattleValues(Context& c, const Table& t) {
    t.Require({"Name", "Value"});
    for (const Row& row : t.Rows()) {
        CheckIdPart(row, "Name", row.Text("Name"));
        // The name is used as it stands, without a prefix, and shares one folder with the values
        // of units and skills, so it must not repeat one of theirs.
        c.BattleValue(row, row.Text("Name"), row.Number("Value"));
    }
}

// ---- level, upgrade and training tables ------------------------------------

void PlayerLevels(Context& c, const Table& t) {
    t.Require({"Level", "ReqExp", "ArmySize"});
    std::vector<std::string> lines;
    // Counts up with the rows, so a gap, a repeat and a wrong order all fail at the first row that
    // is off: levels 1, 2, 4 stop at 4 with "expected 3".
    int expect = 1;
    for (const Row& row : t.Rows()) {
        if (row.Int("Level") != expect)
            row.Fail("levels run 1, 2, 3... without gaps; expected " + std::to_string(expect));
        ++expect;
        if (row.Int("ReqExp") <= 0) row.Fail("'ReqExp' must be above 0");
        lines.push_back(Quote("Player.Level." + row.Text("Level")) + ": " +
                        Inline().Num("ReqExp", row.Int("ReqExp")).Num("ArmySize", row.Int("ArmySize")).Text());
    }
    c.out.Put("PlayerLevelData_Container.yaml", Doc("PlayerLevelData_Container").Block("Data", lines, "{}").Text());
}

// Writes one container entry per rarity and level, with a key such as "Card.Rare.3"; there are no
// separate files per level.
void CardUpgrades(Context& c, const Table& t) {
    t.Require({"Rarity", "Level", "CardReq", "GoldCost", "ExpGain"});
    std::vector<std::string> lines;
    std::map<std::string, int> next;
    for (const Row& row : t.Rows()) {
        const std::string& r = row.OneOf("Rarity", kRarities);
        int level = row.Int("Level");
        // Each rarity has its own counter, starting at 1 when the rarity first appears. The
        // reference points into the map, so raising it below sets the level expected next. Rows of
        // different rarities may alternate: Common 1, Rare 1, Common 2 passes, while Common 1,
        // Common 3 fails with "expected 2".
        int& want = next.try_emplace(r, 1).first->second;
        if (level != want) row.Fail("the " + r + " rows run 1, 2, 3... without gaps; expected " + std::to_string(want));
        ++want;
        lines.push_back(Quote("Card." + r + "." + std::to_string(level)) + ": " +
                        Inline()
                            .Num("CardReq", row.Int("CardReq"))
                            .Num("GoldCost", row.Int("GoldCost"))
                            .Num("ExpGain", row.Int("ExpGain"))
                            .Text());
    }
    c.out.Put("CardUpgradeData_Container.yaml", Doc("CardUpgradeData_Container").Block("Data", lines, "{}").Text());
}

// Unlike the card upgrades, each training level is an asset of its own, such as
// "data/train/Train.Cav.2", and the container holds references in row order.
void Training(Context& c, const Table& t) {
    t.Require({"Group", "Level", "ExpGain", "Resource", "Qty"});
    std::vector<std::string> refs;
    std::map<std::string, int> next;
    for (const Row& row : t.Rows()) {
        const std::string& g = row.OneOf("Group", kGroups);
        int level = row.Int("Level");
        // The same counting as for card upgrades, but with one counter for each group.
        int& want = next.try_emplace(g, 1).first->second;
        if (level != want) row.Fail("the " + g + " rows run 1, 2, 3... without gaps; expected " + std::to_string(want));
        ++want;
        if (!c.resources.count(row.Text("Resource"))) row.Fail("'" + row.Text("Resource") + "' is not a resource id");
        std::string name = "data/train/Train." + g + "." + std::to_string(level);
        Doc d("TroopTrainAsset");
        d.Num("ExpGain", row.Int("ExpGain"));
        // The cost is a nested map, so it is already rendered text and goes in through Raw.
        d.Raw("ResReq",
              Inline().Name("Type", "Resource").Str("Id", row.Text("Resource")).Num("Qty", row.Int("Qty")).Text());
        c.out.Put(row, name + ".yaml", d.Text());
        refs.push_back(name);
    }
    c.out.Put("TroopTrain_Container.yaml", Doc("TroopTrain_Container").Refs("cardTrainAssets", refs).Text());
}

// ---- chests, deals and leagues ---------------------------------------------

void Chests(Context& c, const Table& groups, const Table& levels) {
    // The two tables are read as a pair: the levels are written first and sorted by kind, then
    // each row of the groups table claims the levels of its kind.
    groups.Require({"Group", "DisplayName", "DisplayDamagedName", "SkinName", "SkinDamagedName"});
    levels.Require({"ChestId", "League", "Gold", "CardCount"});
    std::map<std::string, std::vector<std::string>> byGroup;
    std::set<std::string> ids;
    for (const Row& row : levels.Rows()) {
        const std::string& id = row.Text("ChestId");
        CheckIdPart(row, "ChestId", id);
        // Finds the first two dots and refuses a third. In "Chest.Gold.1" a is 5 and b is 10, so
        // the kind below is the first ten characters, "Chest.Gold". With no dot at all both stay
        // npos and the row fails.
        std::size_t a = id.find('.'), b = a == std::string::npos ? a : id.find('.', a + 1);
        if (b == std::string::npos || id.find('.', b + 1) != std::string::npos)
            row.Fail("a chest id has three parts: '" + id + "'");
        if (!ids.insert(id).second) row.Fail("the chest '" + id + "' is listed twice");
        Doc d("ChestInfoAsset");
        d.Str("ChestId", id).Num("League", row.Int("League")).Bool("Manual", row.Bool("Manual", false));
        d.Num("Gold", row.Int("Gold"))
            .Num("GoldVariant", row.Int("GoldVariant", 0))
            .Num("CardCount", row.Int("CardCount"));
        d.Num("DifferentCard", row.Int("DifferentCard", 0)).Num("RareRatio", row.Number("RareRatio", 10));
        d.Num("EpicRatio", row.Number("EpicRatio", 100)).Num("LegendRatio", row.Number("LegendRatio", 4000));
        d.Str("EventTags", row.Text("EventTags", ""));
        c.out.Put(row, "data/chests/" + id + ".yaml", d.Text());
        // The kind has two parts and a chest id has three, so a group's file never takes the path
        // of one of its levels.
        byGroup[id.substr(0, b)].push_back("data/chests/" + id);
    }
    std::vector<std::string> lines;
    for (const Row& row : groups.Rows()) {
        const std::string& g = row.Text("Group");
        CheckIdPart(row, "Group", g);
        if (!byGroup.count(g)) row.Fail("the chest kind '" + g + "' has no levels in chests.csv");
        Doc d("ChestInfoGroupAsset");
        d.Str("ChestGroupId", g)
            .Str("DisplayName", row.Text("DisplayName"))
            .Str("DisplayDamagedName", row.Text("DisplayDamagedName"));
        d.Str("SkinName", row.Text("SkinName")).Str("SkinDamagedName", row.Text("SkinDamagedName"));
        d.Refs("Data", byGroup[g]);
        c.out.Put(row, "data/chests/" + g + ".yaml", d.Text());
        lines.push_back(Quote(g) + ": " + Quote("data/chests/" + g));
        // Claimed kinds are removed, so what is left after the loop has no row in the groups
        // table. It also means that a second row for the same group finds no levels and fails.
        byGroup.erase(g);
    }
    // No single row is to blame here, hence the 0 in place of a line. The map is sorted, so the
    // message names the alphabetically first leftover.
    if (!byGroup.empty())
        throw TableError(levels.File(), 0,
                         "the chest kind '" + byGroup.begin()->first + "' is not in chest_groups.csv");
    c.out.Put("ChestInfo_Container.yaml", Doc("ChestInfo_Container").Block("ChestGroups", lines, "{}").Text());
}

void SpecialDeals(Context& c, const Table& t) {
    t.Require({"Package", "Id", "Qty"});
    // Keeps packages in the order they first appear, which the sorted map would lose. Rows B, A, B
    // give the container B, A, with two items in B, so a package's rows need not stand together.
    std::vector<std::string> order;
    std::map<std::string, std::vector<std::string>> items;
    for (const Row& row : t.Rows()) {
        const std::string& p = row.Text("Package");
        CheckIdPart(row, "Package", p);
        const std::string& id = row.Text("Id");
        // Needs the cards of both the roster and the special cards, so both steps have to run
        // first.
        if (!c.resources.count(id) && !c.cards.count(id)) row.Fail("'" + id + "' is neither a resource nor a card");
        // The resource set is asked first, so an id that is both a resource and a card counts as a
        // Resource. An id that starts with "AnyCard." becomes Others, and any other card becomes
        // Troop.
        std::string type = c.resources.count(id) ? "Resource" : id.rfind("AnyCard.", 0) == 0 ? "Others" : "Troop";
        // This test has to come before the push below, which creates the entry; the other way
        // round, no package would ever enter the order list.
        if (!items.count(p)) order.push_back(p);
        items[p].push_back("- " + Inline().Name("Type", type).Str("Id", id).Num("Qty", row.Int("Qty")).Text());
    }
    std::vector<std::string> refs;
    for (const auto& p : order) {
        c.out.Put("data/deals/" + p + ".yaml", Doc("RewardPackageAsset").Block("Items", items[p]).Text());
        refs.push_back("data/deals/" + p);
    }
    c.out.Put("SpecialDeal_Container.yaml", Doc("RewardPackage_Container").Refs("Packages", refs).Text());
}

void Leagues(Context& c, const Table& t) {
    t.Require({"Id", "Name", "GpRequired", "GpBuffer", "WinGold", "Cards"});
    std::vector<std::string> lines;
    for (const Row& row : t.Rows()) {
        CheckIdPart(row, "Id", row.Text("Id"));
        std::vector<std::string> cards;
        for (const auto& id : row.Words("Cards")) {
            // The count is tested first because operator[] would insert an empty card for an
            // unknown id. The empty charId then rules out special cards, which are in the map but
            // have no character.
            if (!c.cards.count(id) || c.cards[id].charId.empty()) row.Fail("'" + id + "' is not a card of the roster");
            cards.push_back(Quote("CardAsset/" + id));
        }
        Inline l;
        // Builds the list by hand: two cards become two quoted paths in brackets with a comma
        // between them, and a league without cards gets "[]".
        std::string list = "[";
        for (std::size_t i = 0; i < cards.size(); ++i) list += (i ? ", " : "") + cards[i];
        l.Raw("Cards", list + "]");
        // The first three columns are required above; the shop columns are optional and fall back
        // to 0.
        for (const char* col : {"GpRequired", "GpBuffer", "WinGold", "ShopCardCommon", "ShopCardCommonVar",
                                "ShopCardRare", "ShopCardRareVar", "ShopCardEpic", "ShopCardEpicVar"})
            l.Num(col, row.Int(col, 0));
        l.Str("Id", row.Text("Id")).Str("Name", row.Text("Name"));
        lines.push_back("- " + l.Text());
    }
    c.out.Put("League_Container.yaml", Doc("LeagueContainerAsset").Block("Leagues", lines).Text());
}

// ---- looks: attribute formats, rarities, environments ----------------------

void AttributeFormats(Context& c, const Table& t) {
    // Has to run before Techs, which accepts only formats recorded here. The id is stored without
    // the "AttributeFormat." prefix, the same form that AttributeLine takes.
    t.Require({"Id", "DisplayName", "Phrase", "GrownRate", "Suffix"});
    for (const Row& row : t.Rows()) {
        const std::string& id = row.Text("Id");
        CheckIdPart(row, "Id", id);
        if (!c.formats.insert(id).second) row.Fail("the format '" + id + "' is listed twice");
        Doc d("CardAttributeFormat");
        d.Ref("icon", row.Text("Icon", ""))
            .Str("displayName", row.Text("DisplayName"))
            .Str("phrase", row.Text("Phrase"));
        d.Num("grownRate", row.Number("GrownRate")).Str("suffix", row.Text("Suffix"));
        c.out.Put(row, "AttributeFormat/AttributeFormat." + id + ".yaml", d.Text());
    }
}

void RarityLooks(Context& c, const Table& t) {
    t.Require({"Rarity", "Kind", "TextColor", "Phrase"});
    for (const Row& row : t.Rows()) {
        const std::string& r = row.OneOf("Rarity", kRarities);
        const std::string& k = row.OneOf("Kind", {"Hero", "Troop"});
        const std::string& colour = row.Text("TextColor");
        // The length is tested before the first character is read, and the search starts after the
        // '#'. "#FFAA00" passes, "FFAA00" fails on its length and "#FFAA0G" fails on its last
        // character.
        if (colour.size() != 7 || colour[0] != '#' ||
            colour.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos)
            row.Fail("'TextColor' is written #RRGGBB, not '" + colour + "'");
        Doc d("RarityInfoAsset");
        // The picture names put the kind before the rarity, as in "levelbar_Hero_Epic", while the
        // asset's own name puts the rarity first: "Rarity.Epic.Hero".
        d.Ref("LevelBar", "art/cards/levelbar_" + k + "_" + r).Ref("CardBack", "art/cards/frame_" + k + "_" + r);
        d.Str("TextColor", colour).Str("Phrase", row.Text("Phrase"));
        c.out.Put(row, "RarityAsset/Rarity." + r + "." + k + ".yaml", d.Text());
    }
}

void Environments(Context& c, const Table& t) {
    t.Require({"Id", "Name"});
    for (const Row& row : t.Rows()) {
        const std::string& id = row.Text("Id");
        CheckIdPart(row, "Id", id);
        Doc d("BattleEnvironment");
        d.Str("_name", row.Text("Name")).Ref("_background", row.Text("Background", ""));
        c.out.Put(row, "Environments/" + id + ".yaml", d.Text());
        // Recorded so that the campaign step can check a chapter's battle field, which is why this
        // table comes before the campaign.
        c.campaign.environments.insert(id);
    }
}

// ---- research ----------------------------------------------------------------

void Techs(Context& c, const Table& t) {
    t.Require({"Id", "List", "Type", "Step", "Format"});
    // Pairs a list's short name in the table with the field of ResearchItems.yaml it fills. The
    // second strings are written out as they are, and the vector fixes the order of the fields.
    const std::vector<std::pair<std::string, std::string>> lists = {
        {"Inf", "InfantryItems"}, {"Skr", "SkirmisherItems"}, {"Cav", "CalvaryItems"},
        {"Gen", "GeneralItems"},  {"Adv", "AdvisorItems"},    {"Eco", "ManagementItems"}};
    std::map<std::string, std::vector<std::string>> items;
    std::set<std::string> ids;
    for (const Row& row : t.Rows()) {
        const std::string& id = row.Text("Id");
        CheckIdPart(row, "Id", id);
        if (!ids.insert(id).second) row.Fail("the tech '" + id + "' is listed twice");
        const std::string& list = row.OneOf("List", {"Inf", "Skr", "Cav", "Gen", "Adv", "Eco"});
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test. "Tech_Inf_Health" passes in the list Inf and fails in the list Cav.
        if (id.rfind("Tech_" + list + "_", 0) != 0)
            row.Fail("a tech of the list " + list + " is named Tech_" + list + "_...");
        const std::string& type =
            row.OneOf("Type", {"None", "Health", "Speed", "Attack", "MeleeAttack", "RangeAttack", "ChargeAttack"});
        if (!c.formats.count(row.Text("Format"))) row.Fail("'" + row.Text("Format") + "' is not an attribute format");
        if (row.Number("Step") <= 0) row.Fail("'Step' must be above 0");
        std::string base = "data/techs/";
        // Each tech makes three files that refer to one another by these names: the step value, an
        // attribute line showing that step, and the tech asset, which points to both. The step is
        // a plain float asset outside the battle folder, so it does not enter the battle
        // container.
        std::string step = base + "Step." + id, attribute = base + "Attribute." + id;
        c.out.Put(row, step + ".yaml", Doc("FloatValueAsset").Num("Value", row.Number("Step")).Text());
        c.out.Put(row, attribute + ".yaml",
                  Doc("CardAtributeAsset").Block("attributes", {AttributeLine(row.Text("Format"), step, type)}).Text());
        Doc d("TechAsset");
        // "type" at the top of a data asset names its class, so the field is
        // written under the name the tech asset also answers to.
        d.Ref("icon", row.Text("Icon", "")).Str("name", "tech." + Lower(id) + ".name").Name("techType", type);
        d.Str("description", "tech." + Lower(id) + ".desc").Ref("attribute", attribute).Ref("stepValueAsset", step);
        c.out.Put(row, base + id + ".yaml", d.Text());
        items[list].push_back(base + id);
    }
    Doc r("ResearchItemsAsset");
    // Goes through all six lists; one without techs is created empty by operator[] and still
    // passed on.
    for (const auto& [list, field] : lists) r.Refs(field, items[list]);
    c.out.Put("ResearchItems.yaml", r.Text());
}

// Makes one asset per research level and a container that lists them in level order, so the rows
// have to run without gaps from 1.
void ResearchCosts(Context& c, const Table& t) {
    t.Require({"Level", "Cost", "Minutes", "LevelReq", "ExpGain"});
    std::vector<std::string> refs;
    int expect = 1;
    for (const Row& row : t.Rows()) {
        if (row.Int("Level") != expect)
            row.Fail("levels run 1, 2, 3... without gaps; expected " + std::to_string(expect));
        ++expect;
        std::string name = "data/research/Research." + row.Text("Level");
        Doc d("ResearchUpgradeAsset");
        // Minutes are stored as milliseconds and may be fractions: 1.5 becomes 90000.
        d.Num("Cost", row.Int("Cost")).Num("Time", row.Number("Minutes") * 60000.0);
        d.Num("LevelReq", row.Int("LevelReq")).Num("ExpGain", row.Int("ExpGain"));
        c.out.Put(row, name + ".yaml", d.Text());
        refs.push_back(name);
    }
    c.out.Put("ResearchCostData_Container.yaml",
              Doc("ResearchCostData_Container").Refs("ResearchUpgradeData", refs).Text());
}

// ---- achievements -----------------------------------------------------------

void Achievements(Context& c, const Table& t) {
    // Each row is one step of a line. Steps are written at once, while the line's own asset has to
    // wait until all its steps are known.
    t.Require({"Line", "Id", "Type", "Value", "Reward", "Qty"});
    static const std::set<std::string> kinds = {"LevelUp", "JoinClan", "Campaign", "League"};
    std::vector<std::string> order;
    std::map<std::string, std::vector<std::string>> steps;
    // The pointers are followed after the loop has ended, so the rows must stay where they are for
    // as long as the table is in use.
    std::map<std::string, const Row*> heads;
    std::set<std::string> ids;
    for (const Row& row : t.Rows()) {
        const std::string& line = row.Text("Line");
        const std::string& id = row.Text("Id");
        CheckIdPart(row, "Line", line);
        CheckIdPart(row, "Id", id);
        if (!ids.insert(id).second) row.Fail("the step '" + id + "' is listed twice");
        if (!kinds.count(row.Text("Type"))) row.Fail("'" + row.Text("Type") + "' is not a kind of achievement");
        const std::string& reward = row.Text("Reward");
        if (!c.resources.count(reward) && !c.cards.count(reward))
            row.Fail("'" + reward + "' is neither a resource nor a card");
        // The first row of a line gives the whole line its display name, icon and tip; those
        // columns are not read from the later rows. The steps keep the order of the rows.
        if (!heads.count(line)) {
            if (row.Text("DisplayName", "").empty()) row.Fail("a line's first step names the line ('DisplayName')");
            heads[line] = &row;
            order.push_back(line);
        }
        Doc d("Qirv.Achievement.AchievementAsset");
        d.Str("Id", id).Name("Type", row.Text("Type")).Num("Value", row.Int("Value"));
        int kind = c.resources.count(reward) ? 0 : 1;  // a resource, else a card
        d.Block("Reward", {"- " + Inline().Num("Type", kind).Str("Id", reward).Num("Qty", row.Int("Qty")).Text()});
        c.out.Put(row, "data/achievements/" + id + ".yaml", d.Text());
        steps[line].push_back("data/achievements/" + id);
    }
    std::vector<std::string> lines;
    for (const auto& line : order) {
        const Row& head = *heads[line];
        Doc d("Qirv.Achievement.AchievementAssetGroup");
        d.Str("DisplayName", head.Text("DisplayName")).Ref("Icon", head.Text("Icon", ""));
        d.Str("Tip", head.Text("Tip", "")).Refs("Assets", steps[line]);
        c.out.Put(head, "data/achievements/" + line + ".yaml", d.Text());
        // Lines are listed in the order they first appear, not sorted by name.
        lines.push_back(Quote(line) + ": " + Quote("data/achievements/" + line));
    }
    c.out.Put("AchievementData_Container.yaml", Doc("AchievementData_Container").Block("Data", lines, "{}").Text());
}

}  // namespace

// Adding a name a second time replaces the earlier text. Nothing is checked here; names and
// contents are looked at when Expand runs.
void Expander::Add(const std::string& name, std::string text) { _sources[name] = std::move(text); }

// Works on a Context of its own and leaves the sources as they are, so repeated calls start afresh
// and further tables can be added in between.
std::map<std::string, std::string> Expander::Expand() const {
    // Tables in the order they depend on one another: formats before techs,
    // cards before leagues and deals.
    using Step = std::function<void(Context&, const Table&)>;
    // This order decides, not the sorted order of the sources. The first column must match the
    // file name exactly, because it serves both to find the table and to say which names are
    // known.
    const std::vector<std::pair<std::string, Step>> steps = {
        {"attribute_formats.csv", AttributeFormats},
        {"roster.csv", Roster},
        {"special_cards.csv", SpecialCards},
        {"field_units.csv", FieldUnits},
        {"unit_skills.csv", ExtraSkills},
        {"battle_values.csv", BattleValues},
        {"player_levels.csv", PlayerLevels},
        {"card_upgrades.csv", CardUpgrades},
        {"training.csv", Training},
        {"special_deals.csv", SpecialDeals},
        {"leagues.csv", Leagues},
        {"rarity_looks.csv", RarityLooks},
        {"environments.csv", Environments},
        {"techs.csv", Techs},
        {"research_costs.csv", ResearchCosts},
        {"achievements.csv", Achievements},
        {"campaign.csv", [](Context& c, const Table& t) { ExpandCampaign(t, c.campaign, c.out); }},
    };
    // The chest tables are not among the steps because Chests takes both at once; without this
    // entry the name check would refuse them.
    std::set<std::string> known = {"chest_groups.csv", "chests.csv"};
    for (const auto& s : steps) known.insert(s.first);

    Context c;
    // All names are checked before any table is parsed, so an unknown file is reported even when a
    // table has errors of its own.
    for (const auto& [name, text] : _sources) {
        bool table = name.size() > 4 && name.compare(name.size() - 4, 4, ".csv") == 0;
        bool plain = name.size() > 5 &&
                     (name.compare(name.size() - 5, 5, ".json") == 0 || name.compare(name.size() - 4, 4, ".txt") == 0);
        if (table && !known.count(name)) throw TableError(name, 0, "is not a table the content build knows");
        if (!table && !plain) throw TableError(name, 0, "only .csv tables and .json or .txt files belong here");
        // These files go out unchanged under their own names, and a slash is refused so that none
        // of them lands in a subfolder.
        if (plain) {
            if (name.find('/') != std::string::npos)
                throw TableError(name, 0, "ships from the top of the data folder only");
            c.out.Put(name, text);
        }
    }
    // A table that was not added is skipped without an error. Rows that depend on it still fail:
    // techs without attribute_formats.csv stop at the first format they name.
    for (const auto& [name, step] : steps)
        if (auto it = _sources.find(name); it != _sources.end()) step(c, Table::Parse(name, it->second));
    auto g = _sources.find("chest_groups.csv"), l = _sources.find("chests.csv");
    // True when exactly one of the two is present. Neither is fine, and then no chest files are
    // made.
    if ((g == _sources.end()) != (l == _sources.end()))
        throw TableError("chests.csv", 0, "chests.csv and chest_groups.csv come together");
    if (g != _sources.end()) Chests(c, Table::Parse(g->first, g->second), Table::Parse(l->first, l->second));
    // Comes after all the steps, since the roster, field units, extra skills and named battle
    // values all add to the list. With no values, no container is written.
    if (!c.battleValues.empty())
        c.out.Put(
            "BattleData_Container.yaml",
            Doc("FloatValueAsset_Container").Refs("values", c.battleValues).Str("_sourceFolder", "data/battle").Text());
    return std::move(c.out.Files());
}

}  // namespace tables
