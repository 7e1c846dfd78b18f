#pragma once
// Popup_ChestInfo: a chest before it is opened: the chest graphic and its
// contents panel, an open button and the usual close controls. It never
// opens the chest: it answers its caller CONFIRM from the open button or
// CANCEL from any close, once, and the caller decides. A chest id with no
// shipped records shows its sealed crate and name, and only closes.

#include <functional>
#include <string>

#include "data/economy/ShopModels.h"
#include "economy/chests/ChestAnimation.h"
#include "economy/chests/ChestInfoDisplay.h"
#include "engine/content/Template.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "scenes/Popup.h"
#include "scenes/PopupResult.h"

class Popup_ChestInfo : public Popup {
public:
    static void Describe(engine::Fields<Popup_ChestInfo>& f);

    static constexpr const char* kTemplate = "Chests/Popup_ChestInfo";
    /// Where an unknown chest's crate and its name stand from the body's middle.
    static constexpr float kUnknownChestRise = 70;
    static constexpr float kUnknownNameDrop = -175;

    /// Makes the pop-up from `tmpl` (the default template when null), fills
    /// it from the offer and shows it. Null when the template cannot be made.
    static Popup_ChestInfo* Create(const ShopItemModel& model, std::function<void(PopupResult)> callBack,
                                   const engine::Template* tmpl = nullptr);

    void OpenChest();
    void Close() override;
    using Popup::Show;

    const std::string& ChestId() const { return _chestId; }
    ChestInfoDisplay* Display() const { return chestInfoDisplay.Get(); }

    engine::Ref<ChestAnimation> _chestAnimation;
    float showChestDelayTime = 0.3f;
    engine::Ref<engine::Button> _btnOpen;
    engine::Ref<engine::Transform> cardNode;
    engine::Ref<ChestInfoDisplay> chestInfoDisplay;

private:
    engine::Routine Couroutine_Show(ShopItemModel model);
    void Answer(PopupResult result);

    std::string _chestId;
    std::function<void(PopupResult)> _callBack;
    bool _answered = false;
};
