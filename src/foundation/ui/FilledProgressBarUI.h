/*
 * Supplies the drawing for the base bar, which calls OnAwake or OnEditorValidate before it first
 * reports the layers' fractions, so the images are looked up by then.
 */
#pragma once
// FilledProgressBarUI: a progress bar whose two layers are filled images.

#include "engine/render/Image.h"
#include "foundation/ui/ProgressBarUI.h"

namespace Qirv {

class FilledProgressBarUI : public ProgressBarUI {
public:
    static void Describe(engine::Fields<FilledProgressBarUI>& f) {
        f.Base<ProgressBarUI>().Name("FilledProgressBarUI");
    }

protected:
    void OnEditorValidate() override { FindImages(); }
    void OnAwake() override { FindImages(); }
    void OnForegroundChanged(float p) override { Fill(_fgImage, p); }
    void OnMidgroundChanged(float p) override { Fill(_mgImage, p); }

private:
    void FindImages();
    void Fill(engine::Ref<engine::Image>& image, float p);

    // Caches filled by FindImages; an empty one makes Fill do nothing.
    engine::Ref<engine::Image> _fgImage, _mgImage;
};

}  // namespace Qirv
