#pragma once

#include "data/assets/DesignerArmy.h"
#include "engine/core/Asset.h"

/// A designer's army kept as a data asset of its own, with the five slots
/// of the designer form: three troop classes, a general and an advisor.
class ArmyData_Asset : public engine::Asset {
public:
    CharData_Editor Inf{CharType::Troop, CharClass::Inf};
    CharData_Editor Skr{CharType::Troop, CharClass::Skr};
    CharData_Editor Cav{CharType::Troop, CharClass::Cav};
    CharData_Editor Gen{CharType::General, CharClass::None};
    CharData_Editor Adv{CharType::Advisor, CharClass::None};

    static void Describe(engine::Fields<ArmyData_Asset>& f) {
        f.Base<engine::Asset>().Name("ArmyData_Asset");
        f.Add("Inf", &ArmyData_Asset::Inf);
        f.Add("Skr", &ArmyData_Asset::Skr);
        f.Add("Cav", &ArmyData_Asset::Cav);
        f.Add("Gen", &ArmyData_Asset::Gen);
        f.Add("Adv", &ArmyData_Asset::Adv);
    }
};
