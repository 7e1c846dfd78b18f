#pragma once
// Dropdown: shows the chosen one of a list of options (text and an
// optional picture) and, when pressed, opens the list to choose another.
// The list is made from a template object below it (kept inactive): the
// template holds one item with a Toggle, whose label and picture are named
// by itemText and itemImage; it is copied once an option. The open list
// lies above everything on its canvas, with a clear blocker behind it that
// closes it when the pointer goes down outside. Closing destroys the copies.

#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/ui/ActionList.h"
#include "engine/ui/Selectable.h"

namespace engine {

struct DropdownOption {
    static void Describe(Fields<DropdownOption>& f);
    std::string text;
    Ref<Sprite> image;
    bool operator==(const DropdownOption&) const = default;
};

class Toggle;

class Dropdown : public Selectable, public IPointerClickHandler {
public:
    static void Describe(Fields<Dropdown>& f);

    int Value() const { return _value; }
    void SetValue(int index);
    void SetValueWithoutNotify(int index);
    /// Shows the current option again (after the options changed).
    void RefreshShownValue();

    void Show();
    void Hide();
    bool IsExpanded() const { return bool(_list); }
    /// The items of the open list, in option order (empty when closed).
    std::vector<Toggle*> Items() const;

    std::vector<DropdownOption> options;
    Ref<Graphic> captionText;
    Ref<Graphic> captionImage;
    Ref<Object> listTemplate;
    Ref<Graphic> itemText;
    Ref<Graphic> itemImage;
    ActionList<int> onValueChanged;

    void OnPointerClick(PointerEventData& e) override;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    class Blocker;
    void Choose(int index);

    int _value = 0;
    Ref<Object> _list;
    Ref<Object> _blocker;
    std::vector<Ref<Toggle>> _items;
};

}  // namespace engine
