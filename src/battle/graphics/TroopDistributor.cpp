/*
 * Places soldier sprites on a diamond grid. RefreshPosition sets the tile size, then sends each
 * sprite's slot number through the converter to get its local position.
 */
#include "battle/graphics/TroopDistributor.h"

#include <cmath>

#include "engine/core/Transform.h"

void TroopDistributor::Describe(engine::Fields<TroopDistributor>& f) {
    f.Base<engine::Component>();
    f.Add("troopTemplates", &TroopDistributor::troopTemplates);
    f.Add("troopType", &TroopDistributor::troopType);
    f.Add("number", &TroopDistributor::number);
    f.Add("length", &TroopDistributor::length);
    f.Add("angle", &TroopDistributor::angle);
    f.Add("troops", &TroopDistributor::troops);
    f.Action("RefreshPosition", &TroopDistributor::RefreshPosition);
}

int TroopDistributor::TroopSizeByType(CharClass type) { return type == CharClass::Cav ? 2 : 1; }
float TroopDistributor::TroopPaceByType(CharClass type) { return type == CharClass::Cav ? 1.2f : 1.f; }

void TroopDistributor::RefreshPosition() {
    // The converter is shared by default, so the size is set anew on each refresh. The angle is in
    // radians: the default length and angle give a tile of about 0.75 by 0.5.
    mConverter->TileWidth = length * std::cos(angle);
    mConverter->TileHeight = length * std::sin(angle);
    float pace = TroopPaceByType(_curType);
    size_t n = std::min(troops.size(), indices.size());
    for (size_t i = 0; i < n; ++i) {
        engine::SpriteRenderer* s = troops[i].Get();
        if (!s) continue;
        int k = indices[i];
        // Slot 10 is column 2, row 2. The pace widens only the column step, so cavalry there get
        // (2.4, 2).
        glm::vec2 p = mConverter->MapToScreen({pace * float(k / 4), float(k % 4)});
        // Each slot has its own depth, 0.1 for slot 10.
        s->GetTransform()->SetLocalPosition({p.x, p.y, float(k) / 100});
    }
}
