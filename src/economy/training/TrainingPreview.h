#pragma once
// The trainer's show-case, a developer's scene off the game's road: it
// gives the player the training resources and card records written in the
// scene (in memory only, never saved) and opens the trainer on a button,
// so that a training step can be played through and pictured.

#include <string>
#include <vector>

#include "engine/content/Template.h"
#include "engine/core/Component.h"

class TrainingPreview : public engine::Component {
public:
    struct Balance {
        std::string id;
        int qty = 0;
        static void Describe(engine::Fields<Balance>& f);
        bool operator==(const Balance&) const = default;
    };
    struct CardRecord {
        std::string id;
        int level = 1;
        int copies = 0;
        int trainLevel = 0;
        static void Describe(engine::Fields<CardRecord>& f);
        bool operator==(const CardRecord&) const = default;
    };
    static void Describe(engine::Fields<TrainingPreview>& f);

    /// Writes the balances and card records into the player's records.
    void Supply();
    void OpenTrainer();

    std::vector<Balance> balances;
    std::vector<CardRecord> cards;
    engine::Ref<engine::Template> trainerRef;

protected:
    void Start() override;
};
