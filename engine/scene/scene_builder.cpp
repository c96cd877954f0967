/*
 * Builds trees in two passes. `Apply` makes the objects and components, a template's before the
 * changes to it, and queues the component fields; `Fill` then reads those, when the objects that
 * they name exist. `_components` finds a component again by object and key, so that a later plan
 * changes the one that a template made.
 */
#include "engine/scene/scene_builder.h"

#include <fmt/format.h>

#include "engine/scene/layers.h"
#include "engine/scene/mould.h"

namespace orvale {
namespace {

SceneObject& FindOverridden(const ObjectPlan& changes, const SceneObject& object) {
    try {
        // A path that fits two equally shallow objects throws here, and the handler reports it at
        // the override's own data.
        if (SceneObject* target = FindByPath(object.Children(), changes.path)) return *target;
    } catch (const std::invalid_argument& error) {
        changes.source.Fail(error.what());
    }
    changes.source.Fail("there is no such object to override");
}

}  // namespace

SceneObject::List SceneBuilder::Build(std::span<const ObjectPlan> roots) {
    SceneBuilder builder;
    for (const ObjectPlan& plan : roots) {
        builder.Apply(plan, *builder._roots.emplace_back(std::make_shared<SceneObject>()), nullptr);
    }
    for (const Filling& filling : builder._fillings) builder.Fill(filling);
    return std::move(builder._roots);
}

void SceneBuilder::Apply(const ObjectPlan& plan, SceneObject& object, SceneObject* scope) {
    // The template goes first, so that what follows can change its result. Its scope is this
    // object, where its lookups by name stop.
    if (plan.mould) Apply(plan.mould->Plan(), object, &object);
    ApplyProperties(plan.source, object);
    for (const auto& component : plan.components) ApplyComponent(component, object, scope);
    // Overrides come before the plan's own children, so their paths meet only objects that were
    // there already.
    for (const ObjectPlan& changes : plan.overrides) Apply(changes, FindOverridden(changes, object), scope);
    for (const ObjectPlan& childPlan : plan.children) {
        const auto child = std::make_shared<SceneObject>();
        // Set before the child's own plan, whose "layer" can replace it. Children that a template
        // made keep their layer when an outer plan then changes the parent's.
        child->layer = object.layer;
        object.AdoptChild(child);
        Apply(childPlan, *child, scope);
    }
}

void SceneBuilder::ApplyProperties(const DataNode& source, SceneObject& object) {
    if (const auto name = source.Find("name")) object.name = name->Text();
    if (const auto tag = source.Find("tag")) object.tag = tag->Text();
    if (const auto active = source.Find("active")) object._isActive = active->Bool();
    if (const auto name = source.Find("layer")) {
        const auto layer = Layers::Find(name->Text());
        if (!layer) name->Fail("there is no such layer");
        object.layer = *layer;
    }
    for (const Field& field : FieldsOf<Transform>()) {
        if (const auto value = source.Find(field.key)) field.type->read(*value, field.locate(&object.transform));
    }
}

void SceneBuilder::ApplyComponent(const ObjectPlan::ComponentPlan& plan, SceneObject& object, SceneObject* scope) {
    auto& component = _components[{&object, plan.key}];
    if (plan.fields.IsNull()) {
        if (!component) plan.fields.Fail("there is no such component to remove");
        std::erase(object._components, component);
        // Without this, `Fill` would still read fields into the removed component. The emptied
        // entry lets a later plan create the key anew.
        std::erase_if(_fillings, [&](const Filling& filling) { return filling.component == component; });
        component.reset();
        return;
    }
    // One component can get several fillings, the template's before the outer file's, so the outer
    // values are read last.
    if (!component) object.AdoptComponent(component = plan.type->create());
    _fillings.push_back({component, &plan, scope});
}

void SceneBuilder::Fill(const Filling& filling) {
    const auto& [key, type, fields] = *filling.plan;
    DataLinks links = fields.Links();
    links.findObject = [&](std::string_view path) -> Object& {
        return Resolve(path, *filling.component->Owner(), filling.scope);
    };
    // The cast gives the start of the whole object, which can differ from the address of its
    // `Component` base.
    ReadFields(fields.WithLinks(std::move(links)), type->fields, dynamic_cast<void*>(filling.component.get()));
}

SceneObject& SceneBuilder::Resolve(std::string_view path, SceneObject& from, SceneObject* scope) {
    if (path == ".") return from;
    if (path == "/") return scope ? *scope : *from.Root();
    if (path == ".." && from._parent) return *from._parent;

    // Searches below the object, then below its parent and so on up to the scope, so a near match
    // hides a farther one.
    for (SceneObject* around = &from; around; around = around->_parent) {
        if (SceneObject* found = FindByPath(around->Children(), path)) return *found;
        if (around == scope) break;
    }
    // The loop only looked beneath the top object; this search can match the top itself, or any
    // root of the outermost file.
    if (SceneObject* found = FindByPath(scope ? SceneObject::List{scope->Share()} : _roots, path)) return *found;
    throw std::invalid_argument(fmt::format("there is no object \"{}\"", path));
}

}  // namespace orvale
