/*
 * Sets a label's text directly on a Text, and on other graphics by finding a string field named
 * "text" through their type information.
 */
#include "engine/ui/GraphicFields.h"

#include "engine/render/Graphic.h"
#include "engine/text/Text.h"

namespace engine::GraphicFields {

namespace {

struct Found {
    void* at = nullptr;
    const TypeInfo* type = nullptr;
};

// The field `name` of `kind` on the graphic's most-derived type, and where it lives.
Found FindField(const Graphic* graphic, const char* name, Kind kind) {
    if (!graphic) return {};
    const TypeInfo* type = graphic->Type();
    if (!type || !type->fromHandle) return {};
    void* self = type->fromHandle(const_cast<Graphic*>(graphic));
    Found found;
    type->ForEachField(self, [&](const FieldInfo& f, void* value) {
        // The first match wins, and checking the kind here is what makes SetText's cast to
        // std::string valid.
        if (found.at || f.name != name || !f.type || f.type->kind != kind) return;
        found = {value, f.type};
    });
    return found;
}

}  // namespace

bool SetText(Graphic* graphic, const std::string& text) {
    if (auto* t = dynamic_cast<Text*>(graphic)) {
        t->SetText(text);
        return true;
    }
    Found f = FindField(graphic, "text", Kind::String);
    if (!f.at) return false;
    auto* s = static_cast<std::string*>(f.at);
    // Unchanged text still counts as success, but spares the mesh rebuild.
    if (*s == text) return true;
    *s = text;
    graphic->SetVerticesDirty();
    return true;
}

}  // namespace engine::GraphicFields
