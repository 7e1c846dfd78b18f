#include "scenes/HudDisplay.h"

void DescribeEnum(engine::EnumFields<MainHudDisplayFlag>& e) {
    using F = MainHudDisplayFlag;
    e("None", F::None)("Hidden", F::Hidden)("Bar_Gold", F::Bar_Gold)("Bar_Diamond", F::Bar_Diamond)(
        "Bar_Key", F::Bar_Key)("Bar_Level", F::Bar_Level)("Bar_Trophy", F::Bar_Trophy)("Btn_Card", F::Btn_Card)(
        "Btn_Campaign", F::Btn_Campaign)("Btn_BackToCity", F::Btn_BackToCity)("Btn_Chapter", F::Btn_Chapter)(
        "Slider_Campaign", F::Slider_Campaign)("Btn_Settings", F::Btn_Settings)("Btn_Chat", F::Btn_Chat)(
        "Btn_GoldPlus", F::Btn_GoldPlus)("Btn_DiamondPlus", F::Btn_DiamondPlus)("Btn_Events", F::Btn_Events)(
        "Btn_Inbox", F::Btn_Inbox)("Btn_Achievement", F::Btn_Achievement)("Bar_Honor", F::Bar_Honor)(
        "Bar_Attemp", F::Bar_Attemp)("Btn_Training", F::Btn_Training)("Btn_WatchAdChina", F::Btn_WatchAdChina)(
        "ShowResourceBarWithLevel", F::ShowResourceBarWithLevel)("ShowResourceBar", F::ShowResourceBar)(
        "ShowOnlyResource", F::ShowOnlyResource)("ShowOnlyResourceInactive", F::ShowOnlyResourceInactive)(
        "ShowOnlyResourceWithoutPlus", F::ShowOnlyResourceWithoutPlus)(
        "ShowOnlyResourceNoKey", F::ShowOnlyResourceNoKey)("ShowAllBar", F::ShowAllBar)(
        "ShowCampaign", F::ShowCampaign)("ShowCity", F::ShowCity)("ShowOnlyResourceCHINA", F::ShowOnlyResourceCHINA)(
        "ShowUpgradecard", F::ShowUpgradecard)("ShowCampaignTut1", F::ShowCampaignTut1)("ShowCampaignTut3",
                                                                                        F::ShowCampaignTut3);
}

namespace {
HudDisplay* _hud = nullptr;
engine::Ref<const engine::Handle> _alive;
}  // namespace

HudDisplay* HudDisplay::Current() { return _alive ? _hud : nullptr; }

void HudDisplay::Register(HudDisplay* hud, const engine::Handle* alive) {
    _hud = hud;
    _alive = engine::Ref<const engine::Handle>(alive);
}

void HudDisplay::Unregister(HudDisplay* hud) {
    if (_hud != hud) return;
    _hud = nullptr;
    _alive = nullptr;
}
