#include "foundation/localization/RtlMirror.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/GridLayout.h"
#include "engine/render/LayoutGroup.h"
#include "engine/text/Text.h"
#include "engine/ui/Slider.h"
#include "foundation/localization/Translator.h"

namespace Qirv::Localization {

namespace {
/// The alignment on the other side: left for right and right for left.
engine::Alignment Opposite(engine::Alignment a) {
    using engine::Alignment;
    const Alignment pairs[][2] = {{Alignment::UpperLeft, Alignment::UpperRight},
                                  {Alignment::MiddleLeft, Alignment::MiddleRight},
                                  {Alignment::LowerLeft, Alignment::LowerRight}};
    for (const auto& pair : pairs) {
        if (a == pair[0]) return pair[1];
        if (a == pair[1]) return pair[0];
    }
    return a;
}
}  // namespace

void RtlMirror::OnEnable() {
    Translator::Default().OnLocalizationChanged.Add(this, &RtlMirror::Follow);
    Follow();
}

void RtlMirror::OnDisable() { Translator::Default().OnLocalizationChanged.Remove(this, &RtlMirror::Follow); }

void RtlMirror::Follow() {
    const bool rtl = Translator::Default().CurrentLanguage() == Translator::kPersian;
    if (rtl != _mirrored) Reflect();
}

void RtlMirror::Reflect() {
    _mirrored = !_mirrored;
    engine::Transform* row = GetTransform();
    // A row that lays out its own pieces in order runs them from the other
    // end and leans to the other side; the layout then places them.
    if (auto* layout = GetObject()->GetComponent<engine::HorizontalLayout>()) {
        layout->SetRightToLeft(!layout->RightToLeft());
        layout->SetChildAlignment(Opposite(layout->ChildAlignment()));
    }
    for (size_t i = 0; i < row->ChildCount(); ++i) {
        engine::Transform* piece = row->Child(i);
        if (!piece || !piece->IsRect()) continue;
        const glm::vec2 min = piece->AnchorMin(), max = piece->AnchorMax();
        piece->SetAnchors({1 - max.x, min.y}, {1 - min.x, max.y});
        piece->SetPivot({1 - piece->Pivot().x, piece->Pivot().y});
        piece->SetAnchoredPosition({2 * axis - piece->AnchoredPosition().x, piece->AnchoredPosition().y});
        // A piece turned in the plane, such as an arrow between two levels,
        // turns the other way, so it points to the other side.
        const glm::vec3 turn = piece->LocalEuler();
        if (turn.z != 0) piece->SetLocalEuler({turn.x, turn.y, -turn.z});
        if (auto* text = piece->GetObject()->GetComponent<engine::Text>())
            text->SetAlignment(Opposite(text->GetAlignment()));
        // A grid of cards fills its rows from the other side and leans there.
        if (auto* grid = piece->GetObject()->GetComponent<engine::GridLayout>()) {
            grid->SetRightToLeft(!grid->RightToLeft());
            grid->SetChildAlignment(Opposite(grid->ChildAlignment()));
        }
        // A bar that fills along the row fills from the other end, so it
        // grows the way the row reads; an upright one stays as it is.
        if (auto* bar = piece->GetObject()->GetComponent<engine::Slider>()) {
            using engine::SliderDirection;
            if (bar->direction == SliderDirection::LeftToRight || bar->direction == SliderDirection::RightToLeft) {
                bar->direction = bar->direction == SliderDirection::LeftToRight ? SliderDirection::RightToLeft
                                                                                : SliderDirection::LeftToRight;
                bar->SetValueWithoutNotify(bar->Value());
            }
        }
    }
}

}  // namespace Qirv::Localization
