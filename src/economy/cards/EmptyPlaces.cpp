/*
 * Keeps card rows in reading order and fills their free places with outlines, working through
 * sibling order, which it flips while Persian is the current language.
 */
#include "economy/cards/EmptyPlaces.h"

#include "engine/content/Instantiate.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "foundation/localization/Translator.h"

bool RowReadsFromRight() {
    return Qirv::Localization::Translator::Default().CurrentLanguage() == Qirv::Localization::Translator::kPersian;
}

void PlaceInReadingOrder(engine::Object* card) {
    if (card && RowReadsFromRight()) card->GetTransform()->SetAsFirstSibling();
}

// With 2 cards and 5 places it adds 3. A missing row or template adds none, and a failed
// instantiation ends the loop, so the result counts only outlines really made.
int FillEmptyPlaces(engine::Object* row, const engine::Ref<engine::Template>& place, int cards, int places,
                    bool beforeCards) {
    if (!row || !place) return 0;
    int added = 0;
    for (int n = cards; n < places; ++n) {
        engine::Object* outline = engine::Instantiate(place, row, false);
        if (!outline) break;
        outline->SetName(kEmptyPlaceName);
        if (beforeCards) outline->GetTransform()->SetAsFirstSibling();
        ++added;
    }
    return added;
}
