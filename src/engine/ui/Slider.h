#pragma once
// Slider: picks a value between a minimum and a maximum by pressing or
// dragging along its track (a volume, an amount to buy). The fill rect
// stretches from the start to the value and the handle rect sits at it;
// both are placed by their anchors inside their parent, which is the track
// the pointer is measured against. Whole numbers snap the value.

#include "engine/ui/ActionList.h"
#include "engine/ui/Selectable.h"

namespace engine {

enum class SliderDirection : uint8_t { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
void DescribeEnum(EnumFields<SliderDirection>& e);

class Slider : public Selectable, public IDragHandler, public IBeginDragHandler {
public:
    static void Describe(Fields<Slider>& f);

    float Value() const { return _value; }
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    /// 0 at the minimum, 1 at the maximum.
    float NormalizedValue() const;
    void SetNormalizedValue(float n);

    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    SliderDirection direction = SliderDirection::LeftToRight;
    Ref<Transform> fillRect;
    Ref<Transform> handleRect;
    ActionList<float> onValueChanged;

    void OnPointerDown(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;

protected:
    void Awake() override;

private:
    void Set(float v, bool notify);
    float Clamp(float v) const;
    void UpdateVisuals();
    void FollowPointer(glm::vec2 screen);
    Transform* Track() const;
    bool Reversed() const {
        return direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
    }
    int Axis() const {
        return direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft ? 0 : 1;
    }

    float _value = 0;
};

}  // namespace engine
