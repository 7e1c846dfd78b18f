/*
 * Puts the sprite held in _title_China on both the logo and its mask as the component wakes, so
 * the two share one shape. An image that is not set is skipped.
 */
#include "scenes/hud/GameTitle.h"

void GameTitle::Describe(engine::Fields<GameTitle>& f) {
    f.Base<engine::Component>().Name("GameTitle");
    f.Add("imgLogo", &GameTitle::_imgLogo);
    f.Add("imgMask", &GameTitle::_imgMask);
    f.Add("title_Default", &GameTitle::_title_Default);
    f.Add("title_MENA", &GameTitle::_title_MENA);
    f.Add("title_China", &GameTitle::_title_China);
    f.Add("title_Korea", &GameTitle::_title_Korea);
}

void GameTitle::Awake() {
    if (_imgLogo) _imgLogo->SetSprite(_title_China.Get());
    if (_imgMask) _imgMask->SetSprite(_title_China.Get());
}
