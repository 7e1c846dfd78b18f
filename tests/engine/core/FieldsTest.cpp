/*
 * Checks runtime type descriptions by reading and writing objects through a TypeInfo and a void
 * pointer. Sample types list their members in Describe; TypeOf then gives the description,
 * FindField picks an entry, and the entry's at() turns an object's address into the member's
 * address for the type's accessors. The later tests cover shared pointers that hold a derived
 * type, and marks and access levels attached to a type or to one field.
 */
#include <gtest/gtest.h>

#include "engine/core/Fields.h"

using namespace engine;

namespace fieldstest {

enum class Team { Player = 0, Enemy = 1 };
void DescribeEnum(EnumFields<Team>& e) { e("Player", Team::Player)("Enemy", Team::Enemy); }

struct Record {
    // Makes the type polymorphic, which the dynamic_cast from Record to Profile in the
    // shared-pointer test requires.
    virtual ~Record() = default;
    std::string id;
    static void Describe(Fields<Record>& f) { f.Add("id", &Record::id); }
};

struct Profile : Record {
    int32_t gold = 0;
    // Starts as Enemy so that writing Player through the description is a visible change.
    Team team = Team::Enemy;
    std::vector<float> values;
    OrderedMap<std::string, int64_t> counts;
    std::shared_ptr<Record> child;
    static void Describe(Fields<Profile>& f) {
        f.Base<Record>();
        f.Add("gold", &Profile::gold);
        f.Add("team", &Profile::team);
        f.Add("values", &Profile::values);
        f.Add("counts", &Profile::counts);
        f.Add("child", &Profile::child);
    }
};

}  // namespace fieldstest

using namespace fieldstest;

TEST(Fields, OwnFieldsBeforeInheritedAndLookupByName) {
    Register<Profile>();
    const TypeInfo* t = FindType("fieldstest.Profile");
    ASSERT_NE(t, nullptr);
    Profile p;
    std::vector<std::string> names;
    t->ForEachField(&p, [&](const FieldInfo& f, void*) { names.push_back(f.name); });
    // Describe names the base first, yet the inherited "id" is expected last: own fields come in
    // Add order, then the base's.
    EXPECT_EQ(names, (std::vector<std::string>{"gold", "team", "values", "counts", "child", "id"}));
    EXPECT_TRUE(t->IsA(TypeOf<Record>()));
}

TEST(Fields, GenericAccessReadsAndWritesEveryKind) {
    const TypeInfo* t = TypeOf<Profile>();
    Profile p;
    void* self = &p;
    t->FindField("gold")->type->SetInt(t->FindField("gold")->at(self), 120);
    EXPECT_EQ(p.gold, 120);
    const FieldInfo* team = t->FindField("team");
    int64_t v = -1;
    // -1 matches neither enumerator, so v has to be filled in by the lookup; "Player" gives 0.
    ASSERT_TRUE(team->type->EnumValue("Player", v));
    team->type->SetInt(team->at(self), v);
    EXPECT_EQ(p.team, Team::Player);
    const FieldInfo* values = t->FindField("values");
    // The resize must come first, since index 1 exists only once the list holds two elements. 2.5
    // is exact as a float, so narrowing loses nothing.
    values->type->list->resize(values->at(self), 2);
    values->type->element->SetFloat(values->type->list->at(values->at(self), 1), 2.5);
    EXPECT_FLOAT_EQ(p.values[1], 2.5f);
    const FieldInfo* counts = t->FindField("counts");
    // "b" goes in before "a" so that a map sorted by key would fail the order check. insert
    // returns the address of the value slot, hence the cast to int64_t.
    std::string k = "b";
    *static_cast<int64_t*>(counts->type->map->insert(counts->at(self), &k)) = 7;
    k = "a";
    *static_cast<int64_t*>(counts->type->map->insert(counts->at(self), &k)) = 8;
    EXPECT_EQ(p.counts.entry(0).first, "b") << "insertion order is kept";
    // "id" lives in the base: reached through the base conversion
    const FieldInfo* id = t->FindField("id");
    // The field belongs to Record, so its at() needs the address of the Record part and not that
    // of the Profile.
    void* base = t->ToDeclaring(self, TypeOf<Record>());
    *static_cast<std::string*>(id->at(base)) = "Profile.1";
    EXPECT_EQ(p.id, "Profile.1");
}

TEST(Fields, SharedFieldsAreNullableAndKeepTheirDynamicType) {
    const TypeInfo* t = TypeOf<Profile>();
    Profile p;
    const FieldInfo* child = t->FindField("child");
    auto [obj, type] = child->type->shared->get(child->at(&p));
    EXPECT_EQ(obj, nullptr) << "null, not an empty record";
    void* made = child->type->shared->emplace(child->at(&p), TypeOf<Profile>());
    ASSERT_NE(made, nullptr);
    ASSERT_NE(dynamic_cast<Profile*>(p.child.get()), nullptr);
    auto [obj2, type2] = child->type->shared->get(child->at(&p));
    EXPECT_EQ(type2, TypeOf<Profile>());
    // The pointer is cast back to Profile before it becomes void*, because a base part need not
    // share its object's address.
    EXPECT_EQ(obj2, static_cast<void*>(static_cast<Profile*>(p.child.get())));
}

namespace fieldstest {

struct KeyMark : FieldMark {
    explicit KeyMark(std::string k) : key(std::move(k)) {}
    std::string key;
};
struct OtherMark : FieldMark {};

struct Marked {
    int32_t open = 0;
    int32_t guarded = 0;
    int32_t hidden = 0;
    static void Describe(Fields<Marked>& f) {
        // Called on f before an Add, a mark belongs to the type; chained after Add, it belongs to
        // that field.
        f.Mark<OtherMark>();
        f.Add("open", &Marked::open).Mark<OtherMark>().Mark<KeyMark>("Open");
        f.Add("guarded", &Marked::guarded).Protected();
        f.Add("hidden", &Marked::hidden).Private();
    }
};

}  // namespace fieldstest

TEST(Fields, MarksAndAccessLevelsAreKeptPerFieldAndType) {
    const TypeInfo* t = TypeOf<Marked>();
    EXPECT_NE(t->FindMark<OtherMark>(), nullptr);
    EXPECT_EQ(t->FindMark<KeyMark>(), nullptr);
    const FieldInfo* open = t->FindField("open");
    ASSERT_NE(open->FindMark<KeyMark>(), nullptr) << "found past a mark of another kind";
    EXPECT_EQ(open->FindMark<KeyMark>()->key, "Open");
    EXPECT_EQ(t->FindField("guarded")->FindMark<KeyMark>(), nullptr);
    EXPECT_TRUE(open->IsPublic());
    EXPECT_FALSE(t->FindField("guarded")->IsPublic());
    // Neither public nor private, which is how a protected field is told from a private one.
    EXPECT_FALSE(t->FindField("guarded")->isPrivate);
    EXPECT_FALSE(t->FindField("hidden")->IsPublic());
}
