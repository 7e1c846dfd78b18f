/*
 * Passes each information pop-up, the news entry with its data type, and the show-case component
 * to the engine's Register, one call per type; a new type here needs its own line.
 */
#include "scenes/info/InfoTypes.h"

#include "engine/core/Fields.h"
#include "scenes/info/InfoPreview.h"
#include "scenes/info/Popup_Levelup.h"
#include "scenes/info/Popup_Narrative.h"
#include "scenes/info/Popup_News.h"
#include "scenes/info/Popup_TypeInfo.h"

void RegisterInfoTypes() {
    using engine::Register;
    Register<Popup_Levelup>();
    Register<Popup_TypeInfo>();
    Register<Popup_VideoInfo>();
    Register<Popup_News::NewsItemData>();
    Register<NewsItemUI>();
    Register<Popup_News>();
    Register<Popup_Narrative>();
    Register<Popup_Name>();
    Register<Popup_BlackScene>();
    Register<InfoPreview>();
}
