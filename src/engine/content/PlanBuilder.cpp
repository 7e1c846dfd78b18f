/*
 * Turns plans into live objects in three steps that must keep their order: create the whole tree,
 * apply the field writes, finish building. The `made` list carries the result of the first step to
 * the second, pairing each plan with its object and components.
 */
#include "engine/content/PlanBuilder.h"

#include "engine/content/ContentHooks.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

Object* PlanBuilder::Create(World& world, const PlanObject& plan, Object* parent, bool parentIsRect,
                            std::vector<Made>& made) {
    Object* o = world.CreateUnbuilt(plan.name, parent);
    if (plan.tag) o->SetTag(*plan.tag);
    if (plan.layer) o->SetLayer(*plan.layer);
    // Being a rectangle passes down: a child of a rectangle is one even when its own plan doesn't
    // say so.
    bool rect = plan.rect || parentIsRect;
    Made m{&plan, o, {}};
    m.components.reserve(plan.components.size());
    for (const PlanComponent& pc : plan.components) {
        if (pc.type == TypeOf<Transform>()) {
            m.components.push_back(o->GetTransform());
            continue;
        }
        Component* c = o->AddComponent(pc.type);
        if (!c) log::Fault("content", fmt::format("{} could not be added to '{}'", pc.type->name, o->Path()));
        rect |= ContentHooks::IsRectComponent(pc.type);
        // A null is stored too, because ApplyWrites matches components to the plan by index and a
        // gap would shift all the later ones.
        m.components.push_back(c);
    }
    // Done before any field is written, so position writes meet a transform that already knows it
    // is a rectangle.
    if (rect) o->GetTransform()->SetIsRect(true);
    if (!plan.active) o->SetActive(false);
    made.push_back(std::move(m));
    for (const PlanObject& child : plan.children) Create(world, child, o, rect, made);
    return o;
}

void PlanBuilder::ApplyWrites(World& world, const std::vector<Made>& made) {
    for (const Made& m : made) {
        for (size_t i = 0; i < m.plan->components.size(); ++i) {
            const PlanComponent& pc = m.plan->components[i];
            Component* c = m.components[i];
            if (!c) continue;
            void* self = pc.type->fromHandle(c);
            for (const FieldWrite& w : pc.writes) {
                ApplyContext ctx{m.object, &world};
                // Climbs from the object that holds the component: rootUp 0 stays there, 2 reaches
                // its grandparent. Running out of parents leaves the root null.
                for (int up = 0; up < w.rootUp && ctx.root; ++up) ctx.root = ctx.root->Parent();
                // A write without a field hands the setter the whole component.
                void* slot = w.field ? w.field->at(pc.type->ToDeclaring(self, w.declaring)) : self;
                Guarded("content", [&] { w.setter(slot, ctx); });
            }
        }
    }
}

Object* PlanBuilder::Build(World& world, const PlanObject& plan, Object* parent, bool worldPositionStays) {
    std::vector<Made> made;
    bool parentIsRect = parent && parent->GetTransform()->IsRect();
    // When world placement is kept, the tree starts as a root so its written position is a world
    // one, yet it is still told whether the future parent is a rectangle.
    Object* root = Create(world, plan, worldPositionStays ? nullptr : parent, parentIsRect, made);
    ApplyWrites(world, made);
    // Attached after the writes, which set the placement to be kept, and before waking.
    if (worldPositionStays && parent) root->SetParent(parent, true);
    world.FinishBuilding(root);
    return root;
}

std::vector<Object*> PlanBuilder::BuildRoots(World& world, const std::vector<PlanObject>& roots) {
    std::vector<Made> made;
    std::vector<Object*> out;
    for (const PlanObject& r : roots) out.push_back(Create(world, r, nullptr, false, made));
    // Waits until all roots exist, and no root is finished until every root's fields are written.
    ApplyWrites(world, made);
    for (Object* o : out) world.FinishBuilding(o);
    return out;
}

}  // namespace engine
