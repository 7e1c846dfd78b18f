/*
 * Loads the card, character and campaign data and, when no player exists yet, builds one from the
 * "player_data" text.
 */
#include "tutorial/TutorialPreview.h"

#include "data/assets/CardAsset.h"
#include "data/assets/CharacterAsset.h"
#include "data/campaign/CampaignData.h"
#include "data/player/Player.h"
#include "data/player/ProfileData.h"
#include "engine/content/Resources.h"
#include "engine/content/TextAsset.h"
#include "engine/core/Fields.h"

void TutorialPreview::Describe(engine::Fields<TutorialPreview>& f) { f.Base<BaseController>().Name("TutorialPreview"); }

void TutorialPreview::OnAwake(const BundlePtr&) {
    CardAsset::Cache().Load();
    CharacterAsset::LoadBundle();
    CampaignData::CampaignCache().Load();
    // An existing player is kept untouched, with its own records and profile.
    if (Player::Default()) return;
    Player* made = Player::Create("TutorialPreview");
    if (auto text = engine::Resources::Load<engine::TextAsset>("player_data")) made->LoadGame(text->Text());
    // Comes after LoadGame because the profile is looked up in the player's own data.
    made->SetProfile(made->Data().Get<ProfileData>("Profile.Default"));
}
