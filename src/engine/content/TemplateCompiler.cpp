/*
 * Turns parsed object descriptions into build plans. CompileTemplate and CompileScene start each
 * root with Fresh, let Compiler::Object lay the description over it, and call RunChecks once the
 * tree stands. Object recurses through Children and copies a base template in through Extend;
 * placement keys, component fields and shorthand fields all end as FieldWrites appended to a
 * component. A depth is handed down so that a write records how far above it the root of its own
 * template is. Input that does not fit is reported and skipped, so a plan still comes out.
 */
#include "engine/content/TemplateCompiler.h"

#include <algorithm>

#include "engine/content/ContentErrors.h"
#include "engine/content/ContentHooks.h"
#include "engine/content/Resources.h"
#include "engine/content/ValueCompiler.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

// The templates being compiled on this thread, outermost first: a `from`
// naming one of them would extend itself.
thread_local std::vector<std::string> g_compiling;

// Keeps g_compiling a true stack: the name is pushed for the life of one compile and popped on
// whatever way the function is left. Extend reads that stack to detect a loop.
struct CompilingGuard {
    explicit CompilingGuard(std::string name) { g_compiling.push_back(std::move(name)); }
    ~CompilingGuard() { g_compiling.pop_back(); }
};

// Decides which keys are built in; any other key is taken as a field of a component. A new key
// needs an entry here as well as a branch in Object or Placement, or it would end up in Shorthand.
// A component field that shares one of these names, such as "size", can be written only under
// `components`.
const std::vector<std::string_view> kObjectKeys = {"from",     "name",       "active",  "tag",   "layer",
                                                   "at",       "size",       "anchor",  "pivot", "scale",
                                                   "rotation", "components", "children"};

// Wraps key number i as a scalar node carrying the key's own line, so an error about a key points
// at the key and not at its value or at the start of the mapping. Relies on keyLines running
// parallel to keys.
ContentNode KeyNode(const ContentNode& mapping, size_t i) {
    ContentNode k = ContentNode::Scalar(mapping.keys[i], mapping);
    k.line = mapping.keyLines[i];
    return k;
}

// Named points of a rectangle, for anchors and pivots.
bool NamedPoint(std::string_view name, glm::vec2& out) {
    // The y axis points up: "top" has y = 1 and "bottom" has y = 0.
    static const std::pair<std::string_view, glm::vec2> points[] = {
        {"center", {0.5f, 0.5f}}, {"top-left", {0, 1}},  {"top", {0.5f, 1}},
        {"top-right", {1, 1}},    {"left", {0, 0.5f}},   {"right", {1, 0.5f}},
        {"bottom-left", {0, 0}},  {"bottom", {0.5f, 0}}, {"bottom-right", {1, 0}},
    };
    for (auto& [n, p] : points)
        if (n == name) {
            out = p;
            return true;
        }
    return false;
}

// Accepts a stretch name, a point name or four numbers. The outputs are set only on success, so
// the caller must not use them after false.
bool ReadAnchor(const ContentNode& n, glm::vec2& min, glm::vec2& max) {
    if (n.IsScalar()) {
        // Each entry is min x, min y, max x, max y. "top-stretch" is 0, 1, 1, 1: min (0, 1) and
        // max (1, 1), the full width along the top edge.
        static const std::pair<std::string_view, glm::vec4> stretches[] = {
            {"stretch", {0, 0, 1, 1}},        {"top-stretch", {0, 1, 1, 1}},  {"middle-stretch", {0, 0.5f, 1, 0.5f}},
            {"bottom-stretch", {0, 0, 1, 0}}, {"stretch-left", {0, 0, 0, 1}}, {"stretch-center", {0.5f, 0, 0.5f, 1}},
            {"stretch-right", {1, 0, 1, 1}},
        };
        for (auto& [name, v] : stretches)
            if (name == n.text) {
                min = {v.x, v.y};
                max = {v.z, v.w};
                return true;
            }
        glm::vec2 p;
        if (!NamedPoint(n.text, p)) return false;
        // A named point is an anchor without extent: "top-left" gives min and max both (0, 1).
        min = max = p;
        return true;
    }
    float v[4];
    if (!ValueCompiler::ReadNumbers(n, 4, 4, v)) return false;
    min = {v[0], v[1]};
    max = {v[2], v[3]};
    return true;
}

// Applies descriptions to plan objects. The one thing it keeps between calls is the pointer to the
// scene's roots, null for a template, which the checks need for absolute paths.
class Compiler {
public:
    explicit Compiler(const std::vector<PlanObject>* sceneRoots) : _sceneRoots(sceneRoots) {}

    // Starts a plan object with a Transform as its first component. TransformOf takes the front of
    // the list without looking, so this order must hold; the plans that Extend copies keep it
    // because their roots start here too.
    static PlanObject Fresh(std::string name, const ContentNode& at) {
        PlanObject p;
        p.name = std::move(name);
        p.file = at.file;
        p.line = at.line;
        p.components.push_back({TypeOf<Transform>(), {}});
        return p;
    }

    // Applies `d` onto `into`; `depth` is how far below the writing
    // template's root `into` stands.
    void Object(const ContentNode& d, PlanObject& into, int depth) {
        // An empty description is valid and changes nothing: a new child stays a plain object, an
        // inherited one stays as its base made it.
        if (d.IsNull()) return;
        if (!d.IsMapping()) {
            ContentErrors::Report(d, fmt::format("object '{}' is written as a mapping", into.name));
            return;
        }
        // `from` goes first wherever it is written in the mapping, because Extend replaces nearly
        // the whole object and would wipe out overrides applied before it.
        if (const ContentNode* from = d.Get("from")) Extend(*from, into);
        for (size_t i = 0; i < d.keys.size(); ++i) {
            const std::string& key = d.keys[i];
            const ContentNode& v = d.items[i];
            if (key == "from" || key == "components" || key == "children") continue;
            // A `name` inside the description wins over the name the object was given by its key
            // in the parent mapping.
            if (key == "name") {
                if (v.IsScalar() && !v.text.empty())
                    into.name = v.text;
                else
                    ContentErrors::Report(v, "'name' is the object's name");
            } else if (key == "active") {
                if (v.IsScalar() && (v.text == "true" || v.text == "false"))
                    into.active = v.text == "true";
                else
                    ContentErrors::Report(v, fmt::format("'{}' is not true or false", v.text));
            } else if (key == "tag") {
                into.tag = v.text;
            } else if (key == "layer") {
                double n = 0;
                if (ValueCompiler::ReadNumber(v, n))
                    into.layer = int(n);
                else
                    ContentErrors::Report(v, fmt::format("'{}' is not a layer number", v.text));
            } else if (std::find(kObjectKeys.begin(), kObjectKeys.end(), key) != kObjectKeys.end()) {
                Placement(key, v, into, depth);
            }
        }
        if (const ContentNode* comps = d.Get("components")) Components(*comps, into, depth);
        // Keys that are none of the above name a field of one of the
        // object's components; this runs after `components` so that the
        // object's own components count.
        for (size_t i = 0; i < d.keys.size(); ++i) {
            const std::string& key = d.keys[i];
            if (std::find(kObjectKeys.begin(), kObjectKeys.end(), key) != kObjectKeys.end()) continue;
            Shorthand(KeyNode(d, i), d.items[i], into, depth);
        }
        // Children come after Extend has merged the base, so a name here can match an inherited
        // child.
        if (const ContentNode* kids = d.Get("children")) Children(*kids, into, depth);
    }

    // Call this once the tree is complete. Checks gathered while compiling may name objects that
    // are added later, and running them early would report those as absent.
    void RunChecks(PlanObject& root) {
        std::vector<PlanObject*> ancestors;
        Walk(root, ancestors);
    }

private:
    void Walk(PlanObject& o, std::vector<PlanObject*>& ancestors) {
        ancestors.push_back(&o);
        for (PlanComponent& c : o.components)
            for (FieldWrite& w : c.writes) {
                if (w.checks.empty()) continue;
                // Counts back from the current object to the root that the write's references
                // start from. Three levels down in the list (size 3) with rootUp 2 gives 2 - 2 =
                // 0, the plan's root. For a nested template's own root, rootUp is 0, which gives
                // the nested object itself and not the outer root.
                int index = int(ancestors.size()) - 1 - w.rootUp;
                PlanLookup lookup{index >= 0 ? ancestors[size_t(index)] : nullptr, _sceneRoots};
                for (PlanCheck& check : w.checks) check(lookup);
                // Checked once: a template extending this plan copies it checked.
                w.checks.clear();
            }
        for (PlanObject& child : o.children) Walk(child, ancestors);
        // Pops what this call pushed, so that siblings see the same ancestors and the index sum
        // stays right.
        ancestors.pop_back();
    }

    // Replaces `into` with a copy of the named template's plan. After an error `into` is left as
    // it was, and Object goes on to apply the remaining keys to it.
    void Extend(const ContentNode& from, PlanObject& into) {
        if (!from.IsScalar() || from.text.empty()) {
            ContentErrors::Report(from, "'from' names a template");
            return;
        }
        const std::string& name = from.text;
        // Tested before Load, so a loop ends in an error and not in endless recursion. With A and
        // B on the stack and B extending A, the message shows A -> B -> A.
        if (std::find(g_compiling.begin(), g_compiling.end(), name) != g_compiling.end()) {
            std::string chain;
            for (auto& n : g_compiling) chain += n + " -> ";
            ContentErrors::Report(from, fmt::format("template '{}' extends itself ({}{})", name, chain, name));
            return;
        }
        Ref<Template> base = Resources::Load<Template>(name);
        if (!base) {
            ContentErrors::Report(from, fmt::format("no template '{}'", name));
            return;
        }
        // The name and the source position belong to the extending object, so they are saved
        // across the copy. Everything else, including active, tag, layer and the children, comes
        // from the base.
        std::string keep = into.name;
        auto file = into.file;
        int line = into.line;
        // A copy by value: later overrides change this object's plan and leave the loaded
        // template's plan untouched. The copied writes keep their rootUp, which still fits because
        // the base's tree is copied whole.
        into = base->Plan();
        into.name = std::move(keep);
        into.file = file;
        into.line = line;
    }

    PlanComponent& TransformOf(PlanObject& o) { return o.components.front(); }

    // Leaves the write's field null, so the setter is handed the component itself. The cast in the
    // setter is right only for a Transform, which is why the write goes onto TransformOf(o).
    void AddTransformWrite(PlanObject& o, int depth, std::function<void(Transform*)> fn) {
        FieldWrite w;
        w.rootUp = depth;
        w.setter = [fn = std::move(fn)](void* self, const ApplyContext&) { fn(static_cast<Transform*>(self)); };
        TransformOf(o).writes.push_back(std::move(w));
    }

    void Placement(const std::string& key, const ContentNode& v, PlanObject& o, int depth) {
        float c[3] = {0, 0, 0};
        if (key == "at") {
            if (!ValueCompiler::ReadNumbers(v, 2, 3, c))
                return (void)ContentErrors::Report(v, "'at' is written as [x, y]");
            glm::vec3 p(c[0], c[1], c[2]);
            // IsRect is asked when the setter runs and not here, because a later key, a component
            // or an extending template can still turn the object into a rectangle.
            AddTransformWrite(o, depth, [p](Transform* t) {
                if (t->IsRect())
                    t->SetAnchoredPosition({p.x, p.y});
                else
                    t->SetLocalPosition(p);
            });
        } else if (key == "size") {
            if (!ValueCompiler::ReadNumbers(v, 2, 2, c))
                return (void)ContentErrors::Report(v, "'size' is written as [width, height]");
            // Size, anchor and pivot mark the object as a rectangle; at, scale and rotation do
            // not. The mark is set after the value has been read, so a malformed value leaves the
            // object as it was.
            o.rect = true;
            glm::vec2 s(c[0], c[1]);
            AddTransformWrite(o, depth, [s](Transform* t) { t->SetSizeDelta(s); });
        } else if (key == "anchor") {
            glm::vec2 min, max;
            if (!ReadAnchor(v, min, max))
                return (void)ContentErrors::Report(
                    v, fmt::format("'{}' is not an anchor (center, top-left, stretch, ... or [minx, miny, maxx, maxy])",
                                   v.text));
            o.rect = true;
            AddTransformWrite(o, depth, [min, max](Transform* t) { t->SetAnchors(min, max); });
        } else if (key == "pivot") {
            glm::vec2 p;
            if (!(v.IsScalar() && NamedPoint(v.text, p))) {
                if (!ValueCompiler::ReadNumbers(v, 2, 2, c))
                    return (void)ContentErrors::Report(v, "'pivot' is written as [x, y] or a named point");
                p = {c[0], c[1]};
            }
            o.rect = true;
            AddTransformWrite(o, depth, [p](Transform* t) { t->SetPivot(p); });
        } else if (key == "scale") {
            double s = 0;
            glm::vec3 scale(1);
            if (ValueCompiler::ReadNumber(v, s))
                scale = glm::vec3(float(s));
            else if (ValueCompiler::ReadNumbers(v, 2, 3, c))
                scale = {c[0], c[1], v.size() == 3 ? c[2] : 1.f};
            else
                return (void)ContentErrors::Report(v, "'scale' is written as a number or [x, y]");
            AddTransformWrite(o, depth, [scale](Transform* t) { t->SetLocalScale(scale); });
        } else if (key == "rotation") {
            double r = 0;
            glm::vec3 e(0);
            // A plain number turns about z: 90 becomes (0, 0, 90).
            if (ValueCompiler::ReadNumber(v, r))
                e = {0, 0, float(r)};
            else if (ValueCompiler::ReadNumbers(v, 3, 3, c))
                e = {c[0], c[1], c[2]};
            else
                return (void)ContentErrors::Report(v, "'rotation' is written as degrees or [x, y, z]");
            AddTransformWrite(o, depth, [e](Transform* t) { t->SetLocalEuler(e); });
        }
    }

    // Compiles one field value and appends it to the component's writes. The scope points at
    // w.checks, so compiling has to finish before w is moved. Without a setter nothing is
    // appended, and an inherited write to the same field stays in force.
    void Write(PlanComponent& pc, const ContentNode& keyAt, const ContentNode& value, int depth) {
        FieldWrite w;
        w.rootUp = depth;
        CompileScope scope{true, &w.checks};
        w.setter = ValueCompiler::CompileField(value, pc.type, keyAt.text, keyAt, scope, w.declaring, w.field);
        if (w.setter) pc.writes.push_back(std::move(w));
    }

    void Components(const ContentNode& comps, PlanObject& o, int depth) {
        if (comps.IsNull()) return;
        if (!comps.IsMapping())
            return (void)ContentErrors::Report(comps, "'components' is a mapping of type names to fields");
        const TypeInfo* componentType = TypeOf<Component>();
        for (size_t i = 0; i < comps.keys.size(); ++i) {
            ContentNode keyAt = KeyNode(comps, i);
            const std::string& typeName = comps.keys[i];
            const TypeInfo* type = FindType(typeName);
            if (!type) {
                ContentErrors::Report(keyAt, fmt::format("unknown type '{}'", typeName));
                continue;
            }
            if (!type->IsA(componentType)) {
                ContentErrors::Report(keyAt, fmt::format("'{}' is not a component", typeName));
                continue;
            }
            // Matches the exact type. Naming an inherited component adds writes to it, while
            // naming a subclass of it adds a second component beside it.
            PlanComponent* pc = o.FindComponent(type);
            if (!pc) {
                if (!type->create) {
                    ContentErrors::Report(keyAt, fmt::format("'{}' cannot be added (it is abstract)", typeName));
                    continue;
                }
                o.components.push_back({type, {}});
                // Taken again after push_back, which may move the list and leave older pointers
                // into it dangling.
                pc = &o.components.back();
                if (ContentHooks::IsRectComponent(type)) o.rect = true;
            }
            const ContentNode& fields = comps.items[i];
            // A type name with nothing under it is enough to add the component.
            if (fields.IsNull()) continue;
            if (!fields.IsMapping()) {
                ContentErrors::Report(fields, fmt::format("the fields of {} are written as a mapping", typeName));
                continue;
            }
            for (size_t f = 0; f < fields.keys.size(); ++f) Write(*pc, KeyNode(fields, f), fields.items[f], depth);
        }
    }

    // Resolves a bare key to the one component that has such a field, inherited components
    // included. No owner or several owners is an error and writes nothing, so adding a component
    // with an equally named field can make an existing shorthand ambiguous.
    void Shorthand(const ContentNode& keyAt, const ContentNode& value, PlanObject& o, int depth) {
        std::vector<PlanComponent*> owners;
        for (PlanComponent& pc : o.components) {
            const TypeInfo* declaring = nullptr;
            const FieldInfo* field = nullptr;
            if (ValueCompiler::FindField(pc.type, keyAt.text, declaring, field)) owners.push_back(&pc);
        }
        if (owners.empty()) {
            ContentErrors::Report(keyAt,
                                  fmt::format("unknown field '{}': no component of '{}' has it", keyAt.text, o.name));
            return;
        }
        if (owners.size() > 1) {
            std::string names;
            for (PlanComponent* pc : owners) names += (names.empty() ? "" : ", ") + pc->type->name;
            ContentErrors::Report(
                keyAt, fmt::format("field '{}' of '{}' is ambiguous: {} all have it; write it under components",
                                   keyAt.text, o.name, names));
            return;
        }
        Write(*owners.front(), keyAt, value, depth);
    }

    // Merges children by name. A match is overridden in place, unless its description has a
    // `from`; then it is rebuilt from scratch and nothing of the inherited child remains.
    void Children(const ContentNode& kids, PlanObject& o, int depth) {
        if (kids.IsNull()) return;
        if (!kids.IsMapping()) return (void)ContentErrors::Report(kids, "'children' is a mapping of names to objects");
        for (size_t i = 0; i < kids.keys.size(); ++i) {
            const std::string& name = kids.keys[i];
            const ContentNode& d = kids.items[i];
            PlanObject* existing = o.FindChild(name);
            bool replaces = d.IsMapping() && d.Get("from");
            if (existing && !replaces) {
                // One level further from the writing template's root: a grandchild is compiled
                // with depth 2, so its references climb two parents.
                Object(d, *existing, depth + 1);
                continue;
            }
            PlanObject child = Fresh(name, d);
            Object(d, child, depth + 1);
            // A rebuilt child takes the old one's slot, which keeps the order: replacing B in A,
            // B, C still gives A, B, C.
            if (existing)
                *existing = std::move(child);
            else
                o.children.push_back(std::move(child));
        }
    }

    const std::vector<PlanObject>* _sceneRoots;
};

}  // namespace

// Names the root after the last part of the resource name: "Popup/Popup_Confirm" gives
// "Popup_Confirm", and a name without a slash is used whole.
std::unique_ptr<Template> TemplateCompiler::CompileTemplate(const ContentNode& root, const std::string& name) {
    CompilingGuard guard(name);
    size_t slash = name.rfind('/');
    PlanObject plan = Compiler::Fresh(slash == std::string::npos ? name : name.substr(slash + 1), root);
    Compiler c(nullptr);
    c.Object(root, plan, 0);
    c.RunChecks(plan);
    auto t = std::make_unique<Template>();
    t->SetPlan(std::move(plan));
    return t;
}

std::unique_ptr<SceneAsset> TemplateCompiler::CompileScene(const ContentNode& root, const std::string& name) {
    CompilingGuard guard(name);
    std::vector<PlanObject> roots;
    // The compiler keeps the address of `roots` while the list is still being filled. The list
    // must therefore not be moved away before the checks have run.
    Compiler c(&roots);
    auto add = [&](const std::string& objectName, const ContentNode& d) {
        PlanObject p = Compiler::Fresh(objectName, d);
        // Each root is its own starting point for relative references, hence depth 0.
        c.Object(d, p, 0);
        roots.push_back(std::move(p));
    };
    if (root.IsSequence()) {
        for (const ContentNode& d : root.items) {
            const ContentNode* n = d.IsMapping() ? d.Get("name") : nullptr;
            if (!n || !n->IsScalar() || n->text.empty()) {
                ContentErrors::Report(d, "a root object in a scene list needs a 'name'");
                continue;
            }
            add(n->text, d);
        }
    } else if (root.IsMapping()) {
        for (size_t i = 0; i < root.keys.size(); ++i) add(root.keys[i], root.items[i]);
    } else if (!root.IsNull()) {
        ContentErrors::Report(root, "a scene is a list or a mapping of root objects");
    }
    // Checks wait until all roots are in, because a path such as "/Other/Item" may name a root
    // written further down.
    for (PlanObject& r : roots) c.RunChecks(r);
    auto s = std::make_unique<SceneAsset>();
    s->SetRoots(std::move(roots));
    return s;
}

}  // namespace engine
