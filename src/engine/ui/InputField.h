#pragma once
// InputField: a box the player types into (a name, an amount). A press
// on it starts editing: typed text goes in at the caret, Backspace takes
// the character before it, Enter (or a press elsewhere) ends the edit. It
// keeps to its character limit and, for numbers, lets only a number's
// characters in. It writes what to show into its text graphic, with a
// blinking caret while editing, and shows the placeholder while empty.

#include <string>

#include "engine/ui/ActionList.h"
#include "engine/ui/Selectable.h"

namespace engine {

enum class ContentType : uint8_t { Standard, IntegerNumber, DecimalNumber };
void DescribeEnum(EnumFields<ContentType>& e);

class InputField : public Selectable, public ISelectHandler, public IDeselectHandler {
public:
    static void Describe(Fields<InputField>& f);

    const std::string& Text() const { return _text; }
    /// Sets the text (cut to the limit and the content type) and raises onValueChanged.
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text);

    bool IsEditing() const { return _editing; }
    /// Starts or ends editing from code (a "rename" button).
    void ActivateInputField();
    void DeactivateInputField();

    /// The caret, in characters from the start.
    int CaretPosition() const { return _caret; }
    void SetCaretPosition(int position);

    Ref<Graphic> textComponent;
    Ref<Graphic> placeholder;
    /// Characters at most; 0 for no limit.
    int characterLimit = 0;
    ContentType contentType = ContentType::Standard;
    /// Seconds per caret blink (on and off).
    float caretBlinkRate = 1.0f;

    ActionList<std::string> onValueChanged;
    ActionList<std::string> onEndEdit;

    void OnSelect() override;
    void OnDeselect() override;

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    /// The characters of `typed` that may go in at the caret, within the limit.
    std::string Accept(const std::string& typed) const;
    void Insert(const std::string& typed);
    void Backspace();
    void EndEdit();
    void ShowText();

    std::string _text;
    int _caret = 0;
    bool _editing = false;
    double _blinkStart = 0;
    std::string _shown;
};

}  // namespace engine
