/*
 * Refreshes the player's record on each update, then shows value and maximum through the rich-text
 * filler and, below the maximum, the time to the next refill.
 */
#include "scenes/hud/TimeCurrencyBar.h"

#include "data/player/Player.h"
#include "data/player/TimeCurrency.h"
#include "foundation/text/TextRichText.h"
#include "foundation/time/ServerTime.h"
#include "foundation/utility/Formatter.h"

void TimeCurrencyBar::Describe(engine::Fields<TimeCurrencyBar>& f) {
    f.Base<ResourceBar>().Name("TimeCurrencyBar");
    f.Add("txtTime", &TimeCurrencyBar::txtTime);
}

void TimeCurrencyBar::UpdateValue() {
    auto record = Player::GetData<TimeCurrency>(RecordId());
    if (!record) return;
    auto* filler = txtValue ? txtValue->GetComponent<Qirv::UI::TextRichText>() : nullptr;
    // A bar that needs its filler stops before Refresh, leaving record and timer untouched; other
    // bars go on with a null filler.
    if (!filler && NeedsFiller()) return;
    // The refills fall due whether or not the bar can show them.
    record->Refresh();
    if (filler) filler->SetTexts({std::to_string(record->Value), std::to_string(record->Max())});
    if (!txtTime) return;
    if (record->Value < record->Max()) {
        txtTime->GetObject()->SetActive(true);
        // Dividing by 1000 gives TimeToString seconds: a difference of 90000 becomes 90.
        double seconds = (record->NextDate() - Qirv::PlayFab::ServerTime::Now()) / 1000.0;
        txtTime->SetText(Qirv::Utility::Formatter::TimeToString(seconds));
    } else {
        txtTime->GetObject()->SetActive(false);
    }
}
