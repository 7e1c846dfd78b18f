/*
 * Fills one reward line by searching the reward's id for its kind; an id that matches no kind
 * leaves the line unchanged.
 */
#include "scenes/widgets/RewardItemUI.h"

#include "data/assets/CardAsset.h"
#include "data/records/RewardItemData.h"

void RewardItemUI::Describe(engine::Fields<RewardItemUI>& f) {
    f.Base<engine::Component>().Name("RewardItemUI");
    f.Add("imgIcon", &RewardItemUI::imgIcon);
    f.Add("txtValue", &RewardItemUI::txtValue);
    f.Add("spriteTrophy", &RewardItemUI::spriteTrophy);
}

void RewardItemUI::Setup(const RewardItemData& reward) {
    const std::string& id = reward.Id;
    // This test comes first, so an id containing both "Card" and "Glory" is treated as a card.
    if (id.find("Card") != std::string::npos || id.find("Resource") != std::string::npos) {
        if (txtValue) txtValue->SetText("+" + std::to_string(reward.Qty));
        if (imgIcon)
            if (CardAsset* card = CardAsset::Load(id)) imgIcon->SetSprite(card->CardIcon());
    } else if (id.find("Glory") != std::string::npos) {
        if (txtValue) {
            bool won = reward.Qty > 0;
            // A negative number brings its own sign: 12 reads "+12" in green, -5 reads "-5" in
            // red.
            txtValue->SetText(won ? "+" + std::to_string(reward.Qty) : std::to_string(reward.Qty));
            txtValue->SetColor(won ? engine::Color{0, 1, 0, 1} : engine::Color{1, 0, 0, 1});
        }
        if (imgIcon && spriteTrophy) imgIcon->SetSprite(spriteTrophy.Get());
    }
}
