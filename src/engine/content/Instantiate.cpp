/*
 * Builds new object trees in the current world, from a template's plan or by cloning a live
 * object. The template overloads narrow down to the one taking a pointer, which leaves the work to
 * PlanBuilder. A missing source is logged as a fault and gives null.
 */
#include "engine/content/Instantiate.h"

#include "engine/content/ObjectCloner.h"
#include "engine/content/PlanBuilder.h"
#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

Object* Instantiate(const Template* tmpl, Object* parent, bool worldPositionStays) {
    if (!tmpl) {
        log::Fault("instantiate", "no template");
        return nullptr;
    }
    return PlanBuilder::Build(World::Current(), tmpl->Plan(), parent, worldPositionStays);
}

Object* Instantiate(const Ref<Template>& tmpl, Object* parent, bool worldPositionStays) {
    return Instantiate(tmpl.Get(), parent, worldPositionStays);
}

Object* Instantiate(std::string_view templateName, Object* parent, bool worldPositionStays) {
    Ref<Template> t = Resources::Load<Template>(templateName);
    if (!t) {
        log::Fault("instantiate", fmt::format("no template '{}'", templateName));
        return nullptr;
    }
    return Instantiate(t.Get(), parent, worldPositionStays);
}

Object* Instantiate(const Object* original, Object* parent, bool worldPositionStays) {
    if (!original) {
        log::Fault("instantiate", "no object to copy");
        return nullptr;
    }
    World& world = World::Current();
    // Built beside the original it stands where the original stands; it then
    // moves to its parent keeping that world placement when asked to.
    bool keepWorld = !parent || worldPositionStays;
    // For an original under A and a target B with keepWorld set, the copy is built under A, then
    // moved to B with its world placement held.
    Object* copy = ObjectCloner::Clone(world, *original, keepWorld ? original->Parent() : parent);
    if (keepWorld && copy->Parent() != parent) copy->SetParent(parent, true);
    // Comes last because the clone is still unwoken, and waking it earlier would show components
    // the old parent.
    world.FinishBuilding(copy);
    return copy;
}

}  // namespace engine
