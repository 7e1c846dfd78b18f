/*
 * Converts armies into the five stored slots and compares them slot by slot. An IArmyData is
 * copied slot for slot, while battle entries go through Parse, which picks the slot by type and
 * class. Either way the stored slots are new objects, so later changes to the source do not reach
 * them.
 */
#include "data/army/ArmyData_Server.h"

#include "data/army/ArmyData_Battle.h"

namespace {
std::shared_ptr<CharData_Server> CopyOf(const ICharData* slot) {
    return slot ? std::make_shared<CharData_Server>(*slot) : nullptr;
}
// Goes through Fill_ICharData, so type, class, name, order and width are not stored.
std::shared_ptr<CharData_Server> FilledFrom(const CharData_Battle& entry) {
    auto slot = std::make_shared<CharData_Server>();
    entry.Fill_ICharData(*slot);
    return slot;
}
}  // namespace

ArmyData_Server::ArmyData_Server(const IArmyData& from)
    : Inf(CopyOf(from.Infantry())),
      Skr(CopyOf(from.Skirmisher())),
      Cav(CopyOf(from.Cavalry())),
      Gen(CopyOf(from.General())),
      Adv(CopyOf(from.Advisor())) {}

ArmyData_Server::ArmyData_Server(const ArmyData_Battle& from) { Parse(from.charDatas, from.advisorData); }

ArmyData_Server::ArmyData_Server(const std::vector<std::shared_ptr<CharData_Battle>>& list,
                                 const std::shared_ptr<CharData_Battle>& advisor) {
    Parse(list, advisor);
}

// A slot that is there but not filled counts as empty, just like a missing one.
bool ArmyData_Server::IsEmpty() const {
    for (const auto* slot : {Inf.get(), Skr.get(), Cav.get(), Gen.get(), Adv.get()})
        if (IsFilled(slot)) return false;
    return true;
}

bool ArmyData_Server::CompareCharData(const ICharData* a, const ICharData* b, CharDataCompareType type) {
    if (a && b) return a->Compare(*b, type);
    // Two missing slots are equal, but a missing slot and one that is there with an empty id are
    // not.
    return !a && !b;
}

bool ArmyData_Server::Equals(const IArmyData& other, CharDataCompareType type) const {
    bool inf = CompareCharData(Inf.get(), other.Infantry(), type);
    bool skr = CompareCharData(Skr.get(), other.Skirmisher(), type);
    bool cav = CompareCharData(Cav.get(), other.Cavalry(), type);
    bool gen = CompareCharData(Gen.get(), other.General(), type);
    bool adv = CompareCharData(Adv.get(), other.Advisor(), type);
    return inf && skr && cav && gen && adv;
}

void ArmyData_Server::Parse(const std::vector<std::shared_ptr<CharData_Battle>>& list,
                            const std::shared_ptr<CharData_Battle>& advisor) {
    for (const auto& entry : list) {
        if (!entry) continue;
        // Relies on the stored type, so an advisor inside the list is passed over; it must come in
        // as the second argument.
        if (entry->_charType == CharType::General) {
            Gen = FilledFrom(*entry);
        } else if (entry->_charType == CharType::Troop) {
            switch (entry->_charClass) {
                case CharClass::Cav:
                    Cav = FilledFrom(*entry);
                    break;
                case CharClass::Skr:
                    Skr = FilledFrom(*entry);
                    break;
                case CharClass::Inf:
                    Inf = FilledFrom(*entry);
                    break;
                // A troop without a class has no slot and is dropped.
                case CharClass::None:
                    break;
            }
        }
    }
    // A default ArmyData_Battle has an advisor entry with no id; the test keeps it from replacing
    // Adv.
    if (advisor && !advisor->_charId.empty()) Adv = FilledFrom(*advisor);
}
