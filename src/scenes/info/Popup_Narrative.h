#pragma once
// The pop-ups the tutorial puts on its overlay: a narrative (a title and
// a passage), the player's name, and a black screen that covers a scene
// change. The narrative and the name stay off the pop-up stack; their
// Close still tells the listeners, hands the HUD back to the stack and
// destroys them.

#include <functional>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "foundation/localization/LocalBehaviour.h"
#include "scenes/Popup.h"

class Popup_Narrative : public Popup {
public:
    static void Describe(engine::Fields<Popup_Narrative>& f);
    static constexpr const char* kTemplate = "Popup/Popup_Narrative";

    /// Made on the tutorial's overlay (or the game canvas without one);
    /// the title shows the phrase `header`, the passage the phrase `title`.
    static Popup_Narrative* Create(const std::string& header, const std::string& title);
    void Show(const std::string& header, const std::string& title);

protected:
    void OnAwake() override;

private:
    engine::Ref<Qirv::Localization::LocalBehaviour> txtContent;
};

class Popup_Name : public Popup {
public:
    static void Describe(engine::Fields<Popup_Name>& f);
    /// The shortest name taken is one character longer.
    static constexpr int kMinLength = 5;

    void Show(std::function<void(std::string)> callback);
    void OnButtonDoneLick();
    engine::InputField* Input() const { return _txtName.Get(); }

private:
    engine::Ref<engine::InputField> _txtInputNormal;
    engine::Ref<engine::InputField> _txtInputIran;
    engine::Ref<engine::Button> _btnDone;
    std::function<void(std::string)> _callback;
    engine::Ref<engine::InputField> _txtName;
};

class Popup_BlackScene : public Popup {
public:
    static void Describe(engine::Fields<Popup_BlackScene>& f) { f.Base<Popup>().Name("Popup_BlackScene"); }
    static constexpr const char* kTemplate = "Popup/Popup_BlackScene";
    static Popup_BlackScene* ShowPopup();
};
