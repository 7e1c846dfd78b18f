#pragma once
// ArmyEditorSettings: the army editor's caches of card icons and character
// sizes by character id. The last enabled instance is the default.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/OrderedMap.h"
#include "engine/render/Sprite.h"

class ArmyEditorSettings : public engine::Component {
public:
    static ArmyEditorSettings* Default();

    /// The card icon of the character's card (the id itself counts as a
    /// card id when there is no such character); null, and tried again next
    /// time, when there is no card.
    static engine::Sprite* GetIcon(const std::string& charId);
    /// The character's size; 0 for an id without a character asset.
    static int GetCharSize(const std::string& charId);
    /// Empties both caches.
    static void Clear();

    static void Describe(engine::Fields<ArmyEditorSettings>& f) {
        f.Base<engine::Component>().Name("ArmyEditorSettings");
    }

protected:
    void OnEnable() override;

private:
    static void Fill(const std::string& charId);
    static engine::OrderedMap<std::string, engine::Ref<engine::Sprite>>& IconDict();
    static engine::OrderedMap<std::string, int>& CharSizeDict();
};
