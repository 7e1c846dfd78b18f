#pragma once
// The main shop: paged sections of special deals, diamond packs, gold
// packs, chests and the daily cards, a tab strip under them and the time
// until the daily cards change. It builds one tile per offer of the shops
// the shop manager holds, sends a tap through the right dialog and then
// raises its selection, which the opener hands to the purchase dispatcher.
// Without shop data every section stays empty and the time reads zero.

#include <memory>
#include <string>

#include "economy/shop/ShopItemUI.h"
#include "engine/content/Template.h"
#include "engine/core/Routine.h"
#include "scenes/Popup.h"
#include "scenes/hud/HudScreens.h"

class ShopManager;
class ShopModel;
class BottomBar;
class ScrollSnapRect;
class ScrollToObject;

class Popup_Shop : public Popup, public IHudShop {
public:
    static void Describe(engine::Fields<Popup_Shop>& f);

    using Popup::Show;
    void Show(ItemSelected selectedListener, int startingPage) override;
    /// Shows the shop telling `selectedListener` of each selection.
    void Show(ShopItemUI::SelectedListener selectedListener, int startingPage);
    void ScrollToPage(int pageIndex) override;
    void OnShopRefresh();
    void GotoPage(int page);
    void ScrolltoDiamond();
    void ClearItem(engine::Transform* parent);
    void FillItem(ShopModel* shop, const engine::Ref<engine::Template>& ref, engine::Transform* parent);
    void FillItem_Diamond(ShopModel* shop, const engine::Ref<engine::Template>& ref, engine::Transform* parent);
    void FillItem_Special(ShopModel* shop, const engine::Ref<engine::Template>& ref, engine::Transform* parent);
    void FillItem_Daily(ShopModel* shop, engine::Transform* parent);
    void FillItem_Free(ShopModel* shop, const engine::Ref<engine::Template>& ref, engine::Transform* parent);
    void OnItemSelected(ShopItemUI* itemUI, std::shared_ptr<ShopItemModel> itemModel);
    void OnItemDestroyed();
    void OnItemForceShopRequestData();
    void ShopCardCountdown(float dt);
    void Close() override;

    double RefreshLeft() const { return _shopCardRefreshLeft; }
    int StartingPage() const { return _startingPage; }
    /// The shipped template of a special deal's pack, or null for a name
    /// that is not one of the shop's own.
    static engine::Ref<engine::Template> SpecialDealTemplate(const std::string& packId);

    engine::Ref<engine::Object> _cardGroupContent;
    engine::Ref<engine::Transform> _specialContent, _cardContent, _freeChestContent, _chestContent, _diamondContent,
        _goldContent;
    engine::Ref<engine::Template> _diamondItemRef, _goldItemRef, _chestItemRef, _dailyCardItemRef, _freeChestItemRef,
        _dailyChestItemRef;
    engine::Ref<engine::Template> _cardDetailRef, _confirmbuyCardRef;
    engine::Ref<Qirv::Localization::LocalBehaviour> _txtShopCardRefreshTime;
    engine::Ref<BottomBar> _bottomBar;
    engine::Ref<ScrollSnapRect> _scrollSnapRect;
    engine::Ref<ScrollToObject> _scrolltoObject;
    engine::Ref<engine::Object> _fadeUI;

protected:
    void OnAwake() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    /// Gives the focus to the tab of `page`, so that the ring stands on
    /// the tab the player chose, by pointer as by keys.
    void FocusTab(int page);
    void Select(ShopItemUI* itemUI, std::shared_ptr<ShopItemModel> itemModel);
    void ListenTo(ShopItemUI* tile);
    void ShowRefreshTime();
    void RegisterTick();
    void UnregisterTick();
    engine::Routine Relayout();
    engine::Routine FocusRequested();
    engine::Routine HideFade();

    ShopItemUI::OnItemSelected _onItemSelected;
    ShopManager* _shopManager = nullptr;
    double _shopCardRefreshLeft = 0;
    int _startingPage = -1;
};

/// The line a section shows while it has no offers, so that an empty shop
/// still reads as a finished page.
class ShopEmptyNote : public engine::Component {
public:
    static void Describe(engine::Fields<ShopEmptyNote>& f);
    engine::Ref<engine::Transform> content;
    engine::Ref<engine::Object> note;

protected:
    void LateUpdate() override;
};
