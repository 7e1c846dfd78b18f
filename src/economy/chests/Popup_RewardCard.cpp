/*
 * Creates the pop-up with its close button off, shows it and moves it under the game canvas.
 * ShowReward then runs ShowWithReward as a routine, which adds one card and turns the button on
 * after the delay. One of these two must follow Create, since nothing else here wakes the button.
 */
#include "economy/chests/Popup_RewardCard.h"

#include "economy/chests/Card_OpenChest.h"
#include "engine/content/Instantiate.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "foundation/ui/GameCanvas.h"

void Popup_RewardCard::Describe(engine::Fields<Popup_RewardCard>& f) {
    f.Base<Popup>().Name("Popup_RewardCard");
    f.Add("cardOpenChest_Ref", &Popup_RewardCard::cardOpenChest_Ref);
}

Popup_RewardCard* Popup_RewardCard::Create(const char* templateName) {
    engine::Object* made = engine::Instantiate(templateName);
    auto* popup = made ? made->GetComponentInChildren<Popup_RewardCard>(true) : nullptr;
    if (!popup) {
        engine::log::Error("chests", "the reward pop-up cannot be made");
        if (made) engine::Object::Destroy(made);
        return nullptr;
    }
    if (popup->butClose) popup->butClose->SetInteractable(false);
    popup->Show();
    // Without a default canvas the pop-up stays where Instantiate placed it.
    if (auto* canvas = Qirv::UI::GameCanvas::Default())
        popup->GetObject()->GetTransform()->SetParent(canvas->GetObject()->GetTransform(), true);
    return popup;
}

Card_OpenChest* Popup_RewardCard::Card() const { return _card.Get(); }

engine::Routine Popup_RewardCard::ShowWithReward(RewardItemData reward) {
    engine::Object* made = cardOpenChest_Ref ? engine::Instantiate(cardOpenChest_Ref, GetObject()) : nullptr;
    auto* card = made ? made->GetComponentInChildren<Card_OpenChest>(true) : nullptr;
    if (card) {
        _card = engine::Ref<Card_OpenChest>(card);
        card->SetupCard(reward);
        engine::Transform* t = made->GetTransform();
        glm::vec3 at = t->LocalPosition();
        // Lowers the card by 100 units from its template position: a y of 40 becomes -60.
        t->SetLocalPosition({at.x, at.y - 100, at.z});
    }
    // Also runs when no card could be made, so the button still wakes.
    co_await engine::WaitSeconds(kCloseDelay);
    if (butClose) butClose->SetInteractable(true);
}

void Popup_RewardCard::ShowReward(const RewardItemData& reward) { StartRoutine(ShowWithReward(reward)); }
