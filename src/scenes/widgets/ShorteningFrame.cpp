#include "scenes/widgets/ShorteningFrame.h"

#include "engine/core/Fields.h"

void ShorteningFrame::Describe(engine::Fields<ShorteningFrame>& f) {
    f.Base<engine::Component>().Name("ShorteningFrame");
    f.Add("shortening", &ShorteningFrame::shortening);
    f.Add("body", &ShorteningFrame::body);
    f.Add("bodyRise", &ShorteningFrame::bodyRise);
    f.Add("under", &ShorteningFrame::under);
}

void ShorteningFrame::SetShortened(bool shortened) {
    if (shortening <= 0 || shortened == _shortened) return;
    engine::Transform* frame = GetTransform();
    const float cut = shortened ? shortening : -shortening;
    glm::vec2 size = frame->SizeDelta();
    size.y -= cut;
    frame->SetSizeDelta(size);
    // Centred on its pivot, the frame moves up by half the cut to keep its
    // top; a body centred in it would go with it, so it is set back to rise
    // by its own share.
    frame->SetAnchoredPosition(frame->AnchoredPosition() + glm::vec2(0, cut * frame->LocalScale().y / 2));
    if (engine::Transform* below = under.Get())
        below->SetAnchoredPosition(below->AnchoredPosition() + glm::vec2(0, cut * frame->LocalScale().y));
    if (engine::Transform* inner = body.Get())
        inner->SetAnchoredPosition(inner->AnchoredPosition() + glm::vec2(0, cut * (bodyRise - 0.5f)));
    _shortened = shortened;
}
