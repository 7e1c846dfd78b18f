/*
 * Registers the shared widget types with the engine in one explicit pass, so content can name
 * them. Each type's header is included above because Register is instantiated with the type
 * itself; a new widget needs its include and its line here.
 */
#include "scenes/widgets/WidgetTypes.h"

#include "scenes/widgets/BottomBar.h"
#include "scenes/widgets/BottomTab.h"
#include "scenes/widgets/Buttons.h"
#include "scenes/widgets/CardWheel.h"
#include "scenes/widgets/Controls.h"
#include "scenes/widgets/Gestures.h"
#include "scenes/widgets/IconSetting.h"
#include "scenes/widgets/MoveToScript.h"
#include "scenes/widgets/RewardItemUI.h"
#include "scenes/widgets/SceneUtilities.h"
#include "scenes/widgets/ScrollController.h"
#include "scenes/widgets/ScrollSnapRect.h"
#include "scenes/widgets/ScrollToObject.h"
#include "scenes/widgets/ShorteningFrame.h"
#include "scenes/widgets/StatsUpgrade.h"
#include "scenes/widgets/TabArrow.h"
#include "scenes/widgets/TextDisplays.h"
#include "scenes/widgets/TipInfo.h"

void RegisterWidgetTypes() {
    using engine::Register;
    Register<ScrollToObject>();
    Register<ShorteningFrame>();
    Register<ScrollSnapRect>();
    Register<BottomBar>();
    // TabArrow, two lines down, names MoveToScript as its base in its Describe, so the fields of
    // both belong to it.
    Register<MoveToScript>();
    Register<BottomTab>();
    Register<TabArrow>();
    Register<ScrollController>();
    // These text displays work in company: StatsUpgrade holds a reference to a ProgressTextRunner,
    // and TextRunningNumber looks for a TextUIText on its own object.
    Register<TextUIText>();
    Register<TextRunningNumber>();
    Register<ProgressTextRunner>();
    Register<PowerBar>();
    Register<StatsUpgrade>();
    Register<RewardItemUI>();
    Register<RewardChestItem>();
    // The next two tips describe TipInfo as their base and inherit its anchor and tag fields; the
    // interfaces they also implement are no part of their Describe.
    Register<TipInfo>();
    Register<TipInfo_Level>();
    Register<Popup_ResourceInfo>();
    Register<ToogleLocalizedButton>();
    Register<Button_Language>();
    Register<UpgardeButton>();
    Register<CharButton>();
    Register<ActiveToggle>();
    Register<ValueSelection>();
    Register<GroupControl>();
    Register<BubblePopupUI>();
    Register<HintUI>();
    Register<CharIconUI>();
    Register<ItemStarsUI>();
    Register<IconSetting>();
    Register<CardWheel>();
    Register<NottouchButton>();
    Register<BackButtonCheck>();
    Register<BattleRetreatButton>();
    Register<BlurEffect>();
    Register<BackgroundSwapper>();
    Register<CustomSoundPlayer>();
    Register<BuildingButton>();
    Register<WaitingDisable>();
    Register<FlipTextInput>();
    Register<BouncingSprite>();
    Register<AdaptiveScaleNode>();
    Register<DraggableUI>();
    Register<DestroyObjectStateBehaviour>();
}
