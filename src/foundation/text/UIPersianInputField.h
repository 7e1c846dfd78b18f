#pragma once
// UIPersianInputField: shows what is typed into the input field on its
// object shaped for Persian. The field's own text is made invisible and a
// copy of it, which ignores the pointer, shows the shaped, wrapped text in
// the same place, its alignment following the text's direction.

#include "engine/core/Component.h"
#include "engine/text/Text.h"
#include "engine/ui/InputField.h"

namespace Qirv::Localization {

class UIPersianInputField : public engine::Component {
public:
    static void Describe(engine::Fields<UIPersianInputField>& f);

    bool autoAlignment = true;
    engine::InputField* InputField() const { return inputField.Get(); }
    engine::Text* InputText() const { return inputText.Get(); }

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void Show();

    engine::Ref<engine::InputField> inputField;
    engine::Ref<engine::Text> inputText;
    bool _ready = false;
};

}  // namespace Qirv::Localization
