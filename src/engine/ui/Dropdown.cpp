/*
 * Builds a dropdown's open list out of copies of its template and keeps the caption in step with
 * the chosen option. A click switches between Show and Hide; Show puts a blocker and a copy of the
 * list on the canvas, fills one item per option and ties each item's toggle to Choose. Choose and
 * the blocker both go through Hide, which lets go of list, blocker and items together. _list alone
 * decides whether the dropdown counts as open.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/content/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/ui/GraphicFields.h"
#include "engine/ui/Toggle.h"

namespace engine {

namespace {

/// The names from `root` down to `o` ("Item/Label"); false when `o` is not below `root`.
bool PathBelow(const Object* root, const Object* o, std::string& path) {
    // Gathered innermost first and joined in reverse: for a label two levels down the chain is
    // Label, Item and the path Item/Label. When o is root itself the chain is empty, and the
    // result is true with an empty path.
    std::vector<const Object*> chain;
    for (const Object* p = o; p && p != root; p = p->Parent()) chain.push_back(p);
    if (!o || (o != root && (chain.empty() || chain.back()->Parent() != root))) return false;
    path.clear();
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (!path.empty()) path += '/';
        path += (*it)->Name();
    }
    return true;
}

/// The counterpart in `copy` of a graphic below `original`.
Graphic* Counterpart(const Object* original, Object* copy, const Graphic* g) {
    if (!g) return nullptr;
    // The path leaves out the item's own name, so it still resolves after Show renames the copy to
    // something like "Item 2: Red".
    std::string path;
    if (!PathBelow(original, g->GetObject(), path)) return nullptr;
    Object* o = path.empty() ? copy : copy->Find(path);
    if (!o) return nullptr;
    // The same kind of graphic, in the same place among its components.
    for (auto& c : o->Components())
        if (typeid(*c) == typeid(*g)) return static_cast<Graphic*>(c.get());
    return nullptr;
}

// A null option blanks the text and turns the picture off; an option without a sprite turns off
// the picture alone.
void ShowOption(Graphic* text, Graphic* image, const DropdownOption* option) {
    if (text) GraphicFields::SetText(text, option ? option->text : std::string());
    if (auto* img = dynamic_cast<Image*>(image)) {
        Sprite* s = option ? option->image.Get() : nullptr;
        img->SetSprite(s);
        img->SetEnabled(s != nullptr);
    }
}

}  // namespace

/// Lies behind an open list and closes it when the pointer goes down on it.
class Dropdown::Blocker : public Component, public IPointerDownHandler {
public:
    Ref<Dropdown> owner;
    void OnPointerDown(PointerEventData&) override {
        if (Dropdown* d = owner.Get()) d->Hide();
    }
};

void DropdownOption::Describe(Fields<DropdownOption>& f) {
    f.Name("DropdownOption");
    f.Add("text", &DropdownOption::text);
    f.Add("image", &DropdownOption::image);
}

void Dropdown::Describe(Fields<Dropdown>& f) {
    f.Base<Selectable>().Name("Dropdown");
    f.Add("options", &Dropdown::options);
    // Bound straight to _value, past the clamp in SetValueWithoutNotify, so RefreshShownValue
    // checks the range itself.
    f.Add("value", &Dropdown::_value);
    f.Add("captionText", &Dropdown::captionText);
    f.Add("captionImage", &Dropdown::captionImage);
    f.Add("template", &Dropdown::listTemplate);
    f.Add("itemText", &Dropdown::itemText);
    f.Add("itemImage", &Dropdown::itemImage);
    f.Add("onValueChanged", &Dropdown::onValueChanged);
    f.Action("SetValue", &Dropdown::SetValue);
    f.Action("Show", &Dropdown::Show);
    f.Action("Hide", &Dropdown::Hide);
}

void Dropdown::Awake() {
    Selectable::Awake();
    if (Object* t = listTemplate.Get()) t->SetActive(false);
    RefreshShownValue();
}

void Dropdown::OnDisable() {
    // The open list and the blocker hang from the canvas object, not from this one, so they would
    // stay behind if not closed here.
    Hide();
    Selectable::OnDisable();
}

// Compares after clamping: with three options and value 2, SetValue(9) stores 2 again and no event
// goes out.
void Dropdown::SetValue(int index) {
    int old = _value;
    SetValueWithoutNotify(index);
    if (_value != old) onValueChanged.Invoke(_value);
}

void Dropdown::SetValueWithoutNotify(int index) {
    _value = options.empty() ? 0 : std::clamp(index, 0, int(options.size()) - 1);
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    const DropdownOption* o = _value >= 0 && size_t(_value) < options.size() ? &options[size_t(_value)] : nullptr;
    ShowOption(captionText.Get(), captionImage.Get(), o);
}

void Dropdown::OnPointerClick(PointerEventData&) {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    if (IsExpanded())
        Hide();
    else
        Show();
}

std::vector<Toggle*> Dropdown::Items() const {
    std::vector<Toggle*> out;
    for (auto& r : _items)
        if (Toggle* t = r.Get()) out.push_back(t);
    return out;
}

void Dropdown::Show() {
    if (IsExpanded() || !IsActiveAndEnabled() || !IsInteractable()) return;
    Object* tmpl = listTemplate.Get();
    Canvas* canvas = GetComponentInParent<Canvas>();
    if (!tmpl || !canvas) {
        log::Error("ui", "dropdown '{}' has no list template or no canvas", GetObject()->Path());
        return;
    }
    Toggle* itemToggle = tmpl->GetComponentInChildren<Toggle>(true);
    if (!itemToggle) {
        log::Error("ui", "the list template of dropdown '{}' has no item with a Toggle", GetObject()->Path());
        return;
    }
    std::string itemPath;
    PathBelow(tmpl, itemToggle->GetObject(), itemPath);
    Object* item = itemToggle->GetObject();
    Object* root = canvas->GetObject();
    World& world = World::Current();

    // A clear sheet over the whole canvas, then the list above it.
    Object* blocker = world.CreateObject("Blocker", root);
    Transform* bt = blocker->GetTransform();
    bt->SetIsRect(true);
    bt->SetAnchors({0, 0}, {1, 1});
    bt->SetSizeDelta({0, 0});
    // The event system finds hits on graphics only, so the sheet needs an Image to catch presses;
    // zero alpha keeps it from being seen.
    blocker->AddComponent<Image>()->SetColor({0, 0, 0, 0});
    blocker->AddComponent<Blocker>()->owner = this;
    // Stored before the steps that can fail, so that Hide can remove the blocker on those exits.
    _blocker = blocker;

    Object* list = Instantiate(tmpl, tmpl->Parent(), false);
    if (!list) {
        Hide();
        return;
    }
    list->SetName("List");
    list->SetParent(root, true);
    _list = list;

    Object* first = itemPath.empty() ? list : list->Find(itemPath);
    if (!first) {
        Hide();
        return;
    }
    Object* itemParent = first->Parent();
    float step = item->GetTransform()->Size().y;
    _items.clear();
    for (size_t i = 0; i < options.size(); ++i) {
        // Option 0 takes the item that came with the list copy; the others are cloned from it.
        Object* copy = i == 0 ? first : Instantiate(first, itemParent, false);
        if (!copy) break;
        copy->SetName(fmt::format("Item {}: {}", i, options[i].text));
        Transform* t = copy->GetTransform();
        // Rows go down by the item's height: with a height of 40, option 2 sits 80 below option 0.
        t->SetAnchoredPosition(first->GetTransform()->AnchoredPosition() - glm::vec2(0, step * float(i)));
        ShowOption(Counterpart(item, copy, itemText.Get()), Counterpart(item, copy, itemImage.Get()), &options[i]);
        Toggle* toggle = copy->GetComponent<Toggle>();
        toggle->SetIsOnWithoutNotify(int(i) == _value);
        int index = int(i);
        // The toggle's new state is ignored, so an item that switches off, such as the one already
        // chosen, also picks its option and closes the list.
        toggle->onValueChanged.AddListener(this, [this, index](bool) { Choose(index); });
        _items.emplace_back(toggle);
    }
    list->SetActive(true);
}

void Dropdown::Choose(int index) {
    // Closes first, so onValueChanged listeners run with IsExpanded() already false and may call
    // Show again.
    Hide();
    SetValue(index);
}

void Dropdown::Hide() {
    Object::Destroy(_list.Get());
    Object::Destroy(_blocker.Get());
    _list = nullptr;
    _blocker = nullptr;
    _items.clear();
}

}  // namespace engine
