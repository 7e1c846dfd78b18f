#pragma once
// Reading character and technology ids into the shared enumerations.
// Words are compared lower-cased; a word that is not known maps to a
// default, and a missing part reads as "".
//
// Character ids: type.class.name ("General.Inf.Caldor", "Advisor.None.Luomei").
// Technology ids: prefix_subject_kind ("Tech_Gen_Attack", "Tech_Eco_Troop").

#include <string>
#include <string_view>

#include "data/army/CharEnums.h"

namespace GameUtils {

Team GetOpponentTeam(Team team);
/// The formation group of a class: infantry 1, skirmishers 2, anything else 3.
int GetGroupId(CharClass charClass);
CharClass ParseCharClass(std::string_view word);
/// Type, class and name of a character id. A type word that is not known
/// keeps the type passed in, and that type decides whether the rest reads
/// as a troop's (class, then name) or an advisor's (no class; the name is
/// the second part).
void ParseCharId(std::string_view charId, CharType& type, CharClass& charClass, std::string& name);
/// Only the type; an unknown type word leaves it as it was.
void ParseCharId(std::string_view charId, CharType& type);
/// Only the class: read for troop, merc and general ids, None otherwise.
void ParseCharId(std::string_view charId, CharClass& charClass);
/// Troop unless the first word is "general" or "advisor".
CharType GetCharType(std::string_view charId);
CharType Parse_CharType(std::string_view word);
CharTag Parse_CharTag(CharType type, CharClass charClass);
/// False, changing nothing, for an id of fewer than three parts.
bool Parse_TechId(std::string_view techId, CharType& type, CharClass& charClass, TechType& techType);
TechType Parse_TechType(std::string_view word);

}  // namespace GameUtils
