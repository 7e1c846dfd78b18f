/*
 * Prepares sample player data and then opens the card page's bars. Awake sets the language and
 * fills the key counter, and Start launches a routine that waits a frame before it talks to the
 * display, so the data is in place before the bars are asked for.
 */
#include "scenes/hud/HudPreview.h"

#include <memory>

#include "data/player/Player.h"
#include "data/player/TimeCurrency.h"
#include "engine/core/Fields.h"
#include "foundation/localization/Translator.h"
#include "foundation/time/ServerTime.h"
#include "scenes/HudDisplay.h"
#include "scenes/hud/MainHudDisplayFlag.h"

void HudPreview::Describe(engine::Fields<HudPreview>& f) {
    f.Base<engine::Component>().Name("HudPreview");
    f.Add("keys", &HudPreview::keys);
    f.Add("language", &HudPreview::language);
}

void HudPreview::Awake() {
    if (!language.empty()) Qirv::Localization::Translator::Default().SetCurrentLanguage(language);
    Player* player = Player::DefaultAtLevel("HudPreview", 7);
    // Five keys at most, one every half hour, the next in 24 minutes.
    auto counter = std::make_shared<TimeCurrency>();
    counter->SetMax(5);
    // Times are in milliseconds: 30 minutes is 1,800,000, and the next key is due 1,440,000 after
    // the server's present time.
    counter->SetRefreshInterval(30 * 60 * 1000.0);
    counter->UpdateValue(keys, Qirv::PlayFab::ServerTime::Now() + 24 * 60 * 1000.0);
    player->Data().Set("TimeCurrency.Key", counter);
}

void HudPreview::Start() { StartRoutine(ShowBars()); }

engine::Routine HudPreview::ShowBars() {
    // The display takes its flag once it has woken.
    co_await engine::NextFrame();
    // Without a current display the routine simply ends.
    if (HudDisplay* hud = HudDisplay::Current()) hud->SetDisplayFlag(MainHudDisplayFlag::ShowCardUpgradeHud);
}
