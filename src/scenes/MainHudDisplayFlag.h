#pragma once
// Which widgets of the main HUD are shown: one bit a widget, with the
// combinations that screens use by name. None (-1) is not a set: a pop-up
// that carries it leaves the HUD as it is.

#include <cstdint>

#include "engine/core/Fields.h"

enum class MainHudDisplayFlag : int32_t {
    None = -1,
    Hidden = 0,
    Bar_Gold = 1,
    Bar_Diamond = 2,
    Bar_Key = 4,
    Bar_Level = 8,
    Bar_Trophy = 16,
    Btn_Card = 32,
    Btn_Campaign = 64,
    Btn_BackToCity = 128,
    Btn_Chapter = 256,
    Slider_Campaign = 512,
    Btn_Settings = 1024,
    Btn_Chat = 2048,
    Btn_GoldPlus = 4096,
    Btn_DiamondPlus = 8192,
    Btn_Events = 16384,
    Btn_Inbox = 32768,
    Btn_Achievement = 65536,
    Bar_Honor = 131072,
    Bar_Attemp = 262144,
    Btn_Training = 524288,
    Btn_WatchAdChina = 1048576,

    ShowResourceBarWithLevel = 12299,
    ShowResourceBar = 393231,
    ShowOnlyResource = 12295,
    ShowOnlyResourceInactive = 393223,
    ShowOnlyResourceWithoutPlus = 3,
    ShowOnlyResourceNoKey = 12291,
    ShowAllBar = 405535,
    ShowCampaign = 907,
    ShowCity = 66571,
    ShowHonor = 131072,
    ShowOnlyResourceCHINA = 1048579,
    ShowUpgradecard = 11,
    ShowCardUpgradeHud = 393231,
    ShowCampaignTut0 = 393231,
    ShowCampaignTut1 = 393263,
    ShowCampaignTut2 = 393263,
    ShowCampaignTut3 = 393391,
};
void DescribeEnum(engine::EnumFields<MainHudDisplayFlag>& e);
