#pragma once
// A row of cards that shows fewer cards than it has room for reads as
// unfinished parchment; faint outlines in the free places make it read as
// a row still to fill. The outlines take no taps and no focus, so the
// cards stay the row's only stops.

#include "engine/content/Template.h"

namespace engine {
class Object;
}

/// The name every outline added by FillEmptyPlaces carries.
inline constexpr const char* kEmptyPlaceName = "Socket";

/// Whether a row of cards runs from its right end now, as it does while a
/// right-to-left language shows; its first card is then its last child.
bool RowReadsFromRight();

/// Puts `card`, just added to its row, after the row's cards in reading
/// order: last for a row read from the left, first for one read from the
/// right.
void PlaceInReadingOrder(engine::Object* card);

/// Adds outlines made from `place` to `row` until `cards` cards and the
/// outlines make `places` places; a row with that many cards or more gets
/// none. The outlines follow the cards in reading order: they are added
/// after them, or before them (`beforeCards`) in a row whose first card is
/// its last child. Returns how many were added.
int FillEmptyPlaces(engine::Object* row, const engine::Ref<engine::Template>& place, int cards, int places,
                    bool beforeCards = false);
