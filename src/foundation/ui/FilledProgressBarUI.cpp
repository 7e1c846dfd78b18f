/*
 * Finds the image on each layer's object and shows the layer's fraction as that image's fill
 * amount.
 */
#include "foundation/ui/FilledProgressBarUI.h"

#include "engine/core/Object.h"

namespace Qirv {

void FilledProgressBarUI::FindImages() {
    if (auto* fg = _foreground.Get()) _fgImage = engine::Ref<engine::Image>(fg->GetComponent<engine::Image>());
    if (auto* mg = _midground.Get()) _mgImage = engine::Ref<engine::Image>(mg->GetComponent<engine::Image>());
}

void FilledProgressBarUI::Fill(engine::Ref<engine::Image>& image, float p) {
    engine::Image* img = image.Get();
    if (!img) return;
    // Set again at each fill, so a changed _invert shows at the next one.
    img->SetFillOrigin(_invert ? 1 : 0);
    img->SetFillAmount(p);
}

}  // namespace Qirv
