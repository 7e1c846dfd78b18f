#include "tutorial/TutorialPreview.h"

#include "data/assets/CardAsset.h"
#include "data/player/Player.h"
#include "data/player/ProfileData.h"
#include "engine/content/Resources.h"
#include "engine/content/TextAsset.h"
#include "engine/core/Fields.h"

void TutorialPreview::Describe(engine::Fields<TutorialPreview>& f) {
    f.Base<engine::Component>().Name("TutorialPreview");
}

void TutorialPreview::Awake() {
    CardAsset::Cache().Load();
    if (Player::Default()) return;
    Player* made = Player::Create("TutorialPreview");
    if (auto text = engine::Resources::Load<engine::TextAsset>("player_data")) made->LoadGame(text->Text());
    made->SetProfile(made->Data().Get<ProfileData>("Profile.Default"));
}
