#pragma once
// Counters of refilling currencies (keys, anchors, boss attacks, tickets):
// "value / max" through the rich-text filler on the value text, and while
// the currency is not full, the time to the next refill. Only the key bar
// registers in the counter registry; the others are read every frame.

#include "scenes/hud/ResourceBar.h"

class TimeCurrencyBar : public ResourceBar {
public:
    static void Describe(engine::Fields<TimeCurrencyBar>& f);

    /// Refreshes the record and shows it; leaves the display alone without one.
    void UpdateValue();
    /// The record's own "value/max" is the display; the plain number is never shown.
    void UpdateDisplay() override {}
    /// The player's record this bar shows.
    virtual const char* RecordId() const = 0;
    /// Whether the bar does nothing at all while its value text has no filler.
    virtual bool NeedsFiller() const { return false; }

    engine::Ref<engine::Text> txtTime;

protected:
    void Update() override { UpdateValue(); }
};

class KeyBar : public TimeCurrencyBar {
public:
    static void Describe(engine::Fields<KeyBar>& f) { f.Base<TimeCurrencyBar>().Name("KeyBar"); }
    const char* RecordId() const override { return "TimeCurrency.Key"; }
    bool NeedsFiller() const override { return true; }
};

class AnchorBar : public TimeCurrencyBar {
public:
    static void Describe(engine::Fields<AnchorBar>& f) { f.Base<TimeCurrencyBar>().Name("AnchorBar"); }
    const char* RecordId() const override { return "TimeCurrency.Anchor"; }

protected:
    void OnStartBar() override {}
};

class BossAttackBar : public TimeCurrencyBar {
public:
    static void Describe(engine::Fields<BossAttackBar>& f) { f.Base<TimeCurrencyBar>().Name("BossAttackBar"); }
    const char* RecordId() const override { return "TimeCurrency.BossAttack"; }

protected:
    void OnStartBar() override {}
};

class TicketBar : public TimeCurrencyBar {
public:
    static void Describe(engine::Fields<TicketBar>& f) { f.Base<TimeCurrencyBar>().Name("TicketBar"); }
    const char* RecordId() const override { return "TimeCurrency.Ticket"; }

protected:
    void OnStartBar() override {}
};
