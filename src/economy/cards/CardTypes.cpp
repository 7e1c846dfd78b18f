/*
 * Registers the card widgets, their pop-ups and the preview component with the engine, one call
 * per type, so that content can refer to them.
 */
#include "economy/cards/CardTypes.h"

#include "economy/cards/Attributes.h"
#include "economy/cards/BattleSide.h"
#include "economy/cards/CardBarDisplay.h"
#include "economy/cards/CardBattle.h"
#include "economy/cards/CardDisplay.h"
#include "economy/cards/CardDisplayVariants.h"
#include "economy/cards/CardsPreview.h"
#include "economy/cards/Popup_CardInfoMini.h"
#include "economy/cards/Popup_SelectCard.h"
#include "engine/core/Fields.h"

// A new widget class needs its own line here. ICardInfoPopup is absent because it is a plain
// interface found by dynamic_cast, and CardsPreview's nested records are described as fields but
// not registered here.
void RegisterCardTypes() {
    using engine::Register;
    Register<TrainLevelDisplay>();
    Register<CardDisplay>();
    Register<EventCardDisplay>();
    Register<CardDisplay_Full>();
    Register<CardDisplay_Shop>();
    Register<CardDisplay_Train>();
    Register<CardDisplay_Simple>();
    Register<CardDisplay_MenuEquip>();
    Register<CardBattle>();
    Register<CardBarDisplay>();
    Register<Popup_SelectCard>();
    Register<Popup_SelectCard_Conquer>();
    Register<Popup_CardInfoMini>();
    Register<AttributesMini>();
    Register<AttributesCompoment>();
    Register<CardsPreview>();
}
