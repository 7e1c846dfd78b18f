/*
 * Keeps a slot's cell count and unit count in step, and builds the choice lists for editing it.
 * Plus() and Minus() change _total and derive Qty from it; UpdateTotal() goes the other way, from
 * Qty to cells. The plain setters only store their value, so after setting Id or Qty directly the
 * caller must run the matching update itself.
 */
#include "data/assets/DesignerArmy.h"

#include <sstream>

#include "data/assets/ArmyEditorSettings.h"
#include "engine/content/Resources.h"
#include "engine/content/TextAsset.h"

CharData_Editor::CharData_Editor(CharType type, CharClass charClass) {
    // Heroes ignore charClass. A troop whose class is not listed below keeps an empty TroopName,
    // which leaves troopIds() with "None" alone.
    if (type == CharType::General || type == CharType::Advisor) {
        TroopName = type == CharType::General ? "Gen" : "Adv";
        IsHero = true;
        return;
    }
    switch (charClass) {
        case CharClass::Inf: TroopName = "Inf"; break;
        case CharClass::Skr: TroopName = "Skr"; break;
        case CharClass::Cav: TroopName = "Cav"; break;
        default: break;
    }
}

void CharData_Editor::Describe(engine::Fields<CharData_Editor>& f) {
    f.Name("CharData_Editor");
    f.Add("Id", &CharData_Editor::Id);
    f.Add("TrainLvl", &CharData_Editor::TrainLvl);
    f.Add("Lvl", &CharData_Editor::Lvl);
    f.Add("Qty", &CharData_Editor::Qty);
    f.Add("_total", &CharData_Editor::_total);
    f.Add("IsHero", &CharData_Editor::IsHero);
    f.Add("TroopName", &CharData_Editor::TroopName).Private();
}

const ChoiceList& CharData_Editor::levelIds() {
    static const ChoiceList list = [] {
        ChoiceList l;
        for (int i = 1; i <= 13; ++i) l.emplace_back("   Lv." + std::to_string(i), std::to_string(i));
        return l;
    }();
    return list;
}

void CharData_Editor::Plus() {
    if (!Id.empty()) _total += 4;
    UpdateQuantity();
}

void CharData_Editor::Minus() {
    // Stops at zero instead of going negative: 3 cells become 0, 9 become 5.
    if (!Id.empty()) _total = _total < 4 ? 0 : _total - 4;
    UpdateQuantity();
}

void CharData_Editor::UpdateQuantity() {
    // Heroes count as one or none and do not use cells. For a troop, an empty id clears Qty but
    // leaves _total, so the cells count again once an id is set and this runs.
    if (IsHero || Id.empty()) {
        Qty = IsHero && !Id.empty() ? 1 : 0;
        return;
    }
    int size = TroopSize();
    // Integer division drops a partial unit: 10 cells at size 4 give 2 units, while _total stays
    // 10. The size check also prevents a division by zero.
    Qty = size > 0 ? _total / size : 0;
}

void CharData_Editor::UpdateTotal() {
    if (IsHero) {
        Qty = Id.empty() ? 0 : 1;
        return;
    }
    if (!Id.empty()) _total = Qty * TroopSize();
}

int CharData_Editor::TroopSize() const { return ArmyEditorSettings::GetCharSize(Id); }

const ChoiceList& CharData_Editor::troopIds() {
    if (!_troopIdsBuilt) {
        // Set before the list is read, so a missing text resource is not tried again and the slot
        // offers only "None".
        _troopIdsBuilt = true;
        _troopIds.emplace_back("None", "");
        for (const char* kind : {"Inf", "Skr", "Cav", "Gen", "Adv"})
            if (TroopName == kind) {
                std::string lower = kind;
                for (char& c : lower) c = char(std::tolower(static_cast<unsigned char>(c)));
                AddChars("troop_list_" + lower, _troopIds);
            }
    }
    return _troopIds;
}

void CharData_Editor::AddChars(const std::string& path, ChoiceList& list) {
    auto text = engine::Resources::Load<engine::TextAsset>(path);
    if (!text) return;
    std::istringstream lines(text->Text());
    std::string line;
    while (std::getline(lines, line, '\n')) {
        // getline() leaves the carriage return of a CRLF line end in place; kept, it would become
        // part of the stored id.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        size_t dot = line.rfind('.');
        list.emplace_back(dot == std::string::npos ? line : line.substr(dot + 1), line);
    }
}
