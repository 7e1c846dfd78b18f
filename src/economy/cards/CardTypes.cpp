#include "economy/cards/CardTypes.h"

#include "economy/cards/Attributes.h"
#include "economy/cards/CardBarDisplay.h"
#include "economy/cards/CardBattle.h"
#include "economy/cards/CardDisplay.h"
#include "economy/cards/CardDisplayVariants.h"
#include "economy/cards/Popup_CardInfoMini.h"
#include "economy/cards/Popup_SelectCard.h"
#include "engine/core/Fields.h"

void RegisterCardTypes() {}
