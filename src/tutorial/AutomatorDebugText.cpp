/*
 * Keeps a static reference to the text beside whichever component woke last and writes step names
 * to it, doing nothing while that reference is empty.
 */
#include "tutorial/AutomatorDebugText.h"

#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/text/Text.h"

void AutomatorDebugText::Describe(engine::Fields<AutomatorDebugText>& f) {
    f.Base<engine::Component>().Name("AutomatorDebugText");
}

void AutomatorDebugText::Awake() { __defaultTxt = engine::Ref<engine::Text>(GetComponent<engine::Text>()); }

engine::Text* AutomatorDebugText::Line() { return __defaultTxt.Get(); }

void AutomatorDebugText::Show(const std::string& content) {
    if (engine::Text* line = Line()) line->SetText(content);
}
