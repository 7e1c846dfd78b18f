#pragma once
// TemplateCompiler: turns object descriptions (a template file, a scene's
// roots, a nested child) into build plans. An object description is
//
//   from: Widgets/Dialog        extend or nest that template, then override
//   active: false / tag: T / layer: 3
//   at: [x, y]                  position, or anchored position of a rectangle
//   size: [w, h]                the size delta (the size under point anchors)
//   anchor: center | [minx, miny, maxx, maxy]
//   pivot: [x, y]  scale: s | [x, y]  rotation: deg | [x, y, z]
//   components: {TypeName: {field: value}}
//   children: {name: {...}}     in written order
//   field: value                a field of one of the object's components
//
// References inside are resolved from the root of the template that wrote
// them; they are checked against the finished plan.

#include <memory>
#include <string>
#include <vector>

#include "engine/content/ContentNode.h"
#include "engine/content/SceneAsset.h"
#include "engine/content/Template.h"

namespace engine {

class TemplateCompiler {
public:
    /// A template file's root description, for the resource `name`.
    static std::unique_ptr<Template> CompileTemplate(const ContentNode& root, const std::string& name);
    /// A scene file: a list of root descriptions with `name:`, or a mapping of name to description.
    static std::unique_ptr<SceneAsset> CompileScene(const ContentNode& root, const std::string& name);
};

}  // namespace engine
