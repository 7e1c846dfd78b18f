/*
 * Builds the shop's sections from the shop manager's models, keeps the countdown to the next daily
 * offers and passes a chosen offer on to listeners. Show adds the listener, rebuilds the tiles
 * through OnShopRefresh, sets the first page and then starts the routine that places the focus. A
 * pressed tile reports to OnItemSelected, which either raises the selection at once or asks
 * through a dialog first. When the countdown ends, the shop data is requested again and its answer
 * runs OnShopRefresh, which sets the next countdown.
 */
#include "economy/shop/Popup_Shop.h"

#include "data/economy/ShopManager.h"
#include "data/economy/ShopModels.h"
#include "data/root/DataManagement.h"
#include "economy/shop/ShopDialogs.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Resources.h"
#include "engine/core/Fields.h"
#include "foundation/time/ClientTime.h"
#include "foundation/time/ServerTime.h"
#include "foundation/ui/Toast.h"
#include "foundation/utility/Formatter.h"
#include "navigation/DpadItem.h"
#include "navigation/DpadLayer.h"
#include "navigation/RequestFocus.h"
#include "scenes/widgets/BottomBar.h"
#include "scenes/widgets/ScrollSnapRect.h"
#include "scenes/widgets/ScrollToObject.h"

namespace {
// Turns milliseconds into seconds. Passing through float makes it very slightly more than 0.001: a
// day of 86400000 ms comes out as about 86400.004 seconds.
constexpr double kMilli = double(0.001f);
constexpr const char* kSpecialDealFolder = "Shop/SpecialDeal/";
using Type = ShopItemModel::ShopType;
}  // namespace

void Popup_Shop::Describe(engine::Fields<Popup_Shop>& f) {
    f.Base<Popup>().Name("Popup_Shop");
    f.Add("_cardGroupContent", &Popup_Shop::_cardGroupContent);
    f.Add("_specialContent", &Popup_Shop::_specialContent);
    f.Add("_cardContent", &Popup_Shop::_cardContent);
    f.Add("_freeChestContent", &Popup_Shop::_freeChestContent);
    f.Add("_chestContent", &Popup_Shop::_chestContent);
    f.Add("_diamondContent", &Popup_Shop::_diamondContent);
    f.Add("_goldContent", &Popup_Shop::_goldContent);
    f.Add("_diamondItemRef", &Popup_Shop::_diamondItemRef);
    f.Add("_goldItemRef", &Popup_Shop::_goldItemRef);
    f.Add("_chestItemRef", &Popup_Shop::_chestItemRef);
    f.Add("_dailyCardItemRef", &Popup_Shop::_dailyCardItemRef);
    f.Add("_freeChestItemRef", &Popup_Shop::_freeChestItemRef);
    f.Add("_dailyChestItemRef", &Popup_Shop::_dailyChestItemRef);
    f.Add("_cardDetailRef", &Popup_Shop::_cardDetailRef);
    f.Add("_confirmbuyCardRef", &Popup_Shop::_confirmbuyCardRef);
    f.Add("_txtShopCardRefreshTime", &Popup_Shop::_txtShopCardRefreshTime);
    f.Add("_bottomBar", &Popup_Shop::_bottomBar);
    f.Add("_scrollSnapRect", &Popup_Shop::_scrollSnapRect);
    f.Add("_scrolltoObject", &Popup_Shop::_scrolltoObject);
    f.Add("_fadeUI", &Popup_Shop::_fadeUI);
    f.Action("ScrolltoDiamond", &Popup_Shop::ScrolltoDiamond);
    f.Action("ScrollToPage", &Popup_Shop::ScrollToPage);
}

void Popup_Shop::OnAwake() {
    _hudDisplayFlag = MainHudDisplayFlag::ShowOnlyResourceNoKey;
    if (DataManagement* root = DataManagement::Instance()) _shopManager = root->GetShopManager().get();
    // A second source for when the data root is absent or has no shop manager. Both can fail, so
    // later uses test the pointer.
    if (!_shopManager) _shopManager = ShopManager::Instance();
}

void Popup_Shop::OnStart() {
    Popup::OnStart();
    // When the strip moves to another page, the focus follows to that page's tab.
    if (_bottomBar) _bottomBar->ListenOnLerpToPage([this](int page) { FocusTab(page); });
}

void Popup_Shop::FocusTab(int page) {
    auto* layer = GetComponent<DpadInput::DpadLayer>();
    // Pages outside the strip are ignored: with 5 icons only 0 to 4 pass.
    if (!layer || !_bottomBar || page < 0 || size_t(page) >= _bottomBar->icons.size()) return;
    engine::Object* tab = _bottomBar->icons[size_t(page)].Get();
    if (DpadInput::DpadItem* item = tab ? tab->GetComponent<DpadInput::DpadItem>() : nullptr) layer->FocusItem(item);
}

void Popup_Shop::OnDestroy() {
    // A shop that goes with its scene, without Close, leaves no tick behind.
    UnregisterTick();
}

void Popup_Shop::Show(ItemSelected selectedListener, int startingPage) {
    ShopItemUI::SelectedListener listener;
    // An empty listener is left empty rather than wrapped, because the wrapper would count as set
    // and the other Show would then add it. The tile handed on can be null when it vanished while
    // a dialog was open, hence the check inside.
    if (selectedListener)
        listener = [l = std::move(selectedListener)](ShopItemUI* tile, std::shared_ptr<ShopItemModel> model) {
            l(tile ? tile->GetObject() : nullptr, std::move(model));
        };
    Show(std::move(listener), startingPage);
}

void Popup_Shop::Show(ShopItemUI::SelectedListener selectedListener, int startingPage) {
    Popup::Show();
    if (selectedListener) _onItemSelected.Add(this, std::move(selectedListener));
    // The tiles are built before the focus routine starts, since that routine searches among them.
    OnShopRefresh();
    if (_fadeUI) _fadeUI->SetActive(false);
    GotoPage(startingPage);
    StartRoutine(FocusRequested());
}

engine::Routine Popup_Shop::FocusRequested() {
    // The tiles join the focus layer as they are built, before the item that
    // asks for the first focus has woken: give it the focus once all are in.
    co_await engine::EndOfFrame();
    co_await engine::EndOfFrame();
    auto* layer = GetComponent<DpadInput::DpadLayer>();
    if (!layer) co_return;
    // Opened on a later page (the diamond counter's plus opens the diamond
    // packs), the ring starts on that page's tab.
    if (_bottomBar && _bottomBar->CurrentIndex > 0 && size_t(_bottomBar->CurrentIndex) < _bottomBar->icons.size()) {
        FocusTab(_bottomBar->CurrentIndex);
        co_return;
    }
    // Reached when the first page is open or the strip has no matching tab. The first request that
    // has an item wins and the others are ignored.
    for (auto* request : GetObject()->GetComponentsInChildren<DpadInput::RequestFocus>(false))
        if (DpadInput::DpadItem* item = request->Item()) {
            layer->FocusItem(item);
            co_return;
        }
}

// Only notes the page for the scroller and the strip to start on. To move a shop that is already
// showing, ScrollToPage selects the tab instead. A negative page keeps the earlier choice.
void Popup_Shop::GotoPage(int page) {
    if (page < 0) return;
    _startingPage = page;
    if (_scrollSnapRect) _scrollSnapRect->startingPage = page;
    if (_bottomBar) _bottomBar->startingPage = page;
}

void Popup_Shop::ScrollToPage(int pageIndex) {
    if (pageIndex == -1) return;
    if (_bottomBar) _bottomBar->TabSelected(pageIndex);
}

void Popup_Shop::ScrolltoDiamond() {
    // The diamonds' page is chosen through its tab, so the strip marks and
    // focuses the tab of the page that shows.
    engine::Transform* pages = _scrollSnapRect ? _scrollSnapRect->Container() : nullptr;
    // Climbs from the diamond list until it reaches a direct child of the page container; that
    // child's position among its siblings is the page number. If the list sits inside the
    // container's fourth child, the page is 3. With no container, or a list outside it, the loop
    // ends and the plain scroll below is used.
    for (engine::Transform* t = _diamondContent.Get(); pages && t; t = t->Parent())
        if (t->Parent() == pages) {
            ScrollToPage(t->SiblingIndex());
            return;
        }
    if (_scrolltoObject && _diamondContent) _scrolltoObject->CenterOnItem(_diamondContent.Get());
}

engine::Ref<engine::Template> Popup_Shop::SpecialDealTemplate(const std::string& packId) {
    // A pack id names one of the shop's own deal templates, nothing else:
    // no folders, nothing outside the shipped content.
    if (!engine::Resources::IsSafeName(packId) || packId.find('/') != std::string::npos) return {};
    // A pack id "X" loads "Shop/SpecialDeal/X". The caller tests the result, so a pack without a
    // template is logged and its section stays empty.
    return engine::Resources::Load<engine::Template>(kSpecialDealFolder + packId);
}

// Rebuilds the sections from scratch and can run many times in one showing: from Show, after a
// tile reports itself destroyed and after a server answer. Without a manager all five shops are
// null, which the fill methods accept, so the sections are simply left empty.
void Popup_Shop::OnShopRefresh() {
    ShopModel* special = _shopManager ? _shopManager->GetShop("Shop.Special") : nullptr;
    ShopModel* diamond = _shopManager ? _shopManager->GetShop("Shop.Diamond") : nullptr;
    ShopModel* gold = _shopManager ? _shopManager->GetShop("Shop.Gold") : nullptr;
    ShopModel* chest = _shopManager ? _shopManager->GetShop("Shop.Chest") : nullptr;
    ShopModel* daily = _shopManager ? _shopManager->GetShop("Shop.Daily") : nullptr;

    // The old tiles go first; otherwise each refresh would add a second set beside them.
    ClearItem(_diamondContent.Get());
    ClearItem(_goldContent.Get());
    ClearItem(_chestContent.Get());
    ClearItem(_cardContent.Get());
    ClearItem(_specialContent.Get());

    if (special && !special->Items().empty()) {
        // The first offer's pack chooses the template for the whole special section.
        const std::string& packId = special->Items().front()->_packId;
        engine::Ref<engine::Template> ref = SpecialDealTemplate(packId);
        if (ref)
            FillItem_Special(special, ref, _specialContent.Get());
        else
            engine::log::Warn("shop", "no special deal is shipped for the pack '{}'", packId);
    }
    FillItem_Diamond(diamond, _diamondItemRef, _diamondContent.Get());
    FillItem(gold, _goldItemRef, _goldContent.Get());
    FillItem(chest, _chestItemRef, _chestContent.Get());
    FillItem_Daily(daily, _cardContent.Get());

    // The end time and the server clock are in milliseconds, the countdown in seconds: an end
    // 90000 ms ahead gives 90. An end already past gives a negative number, which
    // ShopCardCountdown leaves alone.
    if (daily) _shopCardRefreshLeft = (daily->_refreshTime - Qirv::PlayFab::ServerTime::Now()) * kMilli;
    ShowRefreshTime();
    RegisterTick();
    StartRoutine(Relayout());
}

void Popup_Shop::ShowRefreshTime() {
    if (!_txtShopCardRefreshTime) return;
    const std::string left = Qirv::Utility::Formatter::TimeToString(_shopCardRefreshLeft);
    _txtShopCardRefreshTime->SetParams({left});
    _txtShopCardRefreshTime->UpdateLocalization();
    // Without a daily shop, or once its time is up, there is no time to
    // give: the line goes rather than end on nothing.
    engine::Object* line = _txtShopCardRefreshTime->GetObject();
    // The two sides are equal exactly when the line is in the wrong state: active with no text, or
    // inactive with some. SetActive is therefore called only on a real change, not on each tick.
    if (line->ActiveSelf() == left.empty()) line->SetActive(!left.empty());
}

void Popup_Shop::RegisterTick() {
    ClientTime* time = ClientTime::Instance();
    if (!time) return;
    // Removing the old tick first keeps a single one per shop. Each refresh comes through here,
    // and two ticks would take two seconds off the countdown for each second passed. The interval
    // of 1 must match the 1 that ShopCardCountdown subtracts.
    time->Unregister(this, &Popup_Shop::ShopCardCountdown);
    time->Register(this, &Popup_Shop::ShopCardCountdown, 1.f, -1);
}

// Called from both Close and OnDestroy, so it can run when no tick is registered, as can the call
// in RegisterTick.
void Popup_Shop::UnregisterTick() {
    if (ClientTime* time = ClientTime::Instance()) time->Unregister(this, &Popup_Shop::ShopCardCountdown);
}

// Switches the card group off and on again a moment after a refresh, so that it starts afresh with
// the new tiles already inside.
engine::Routine Popup_Shop::Relayout() {
    co_await engine::WaitSeconds(0.07);
    if (_cardGroupContent) {
        _cardGroupContent->SetActive(false);
        _cardGroupContent->SetActive(true);
    }
}

void Popup_Shop::ClearItem(engine::Transform* parent) {
    if (!parent) return;
    // Counting upwards works because a destroyed child stays in its parent for the moment; if it
    // left at once, every second tile would be skipped. For the same reason ShopEmptyNote has to
    // test IsDestroying.
    for (size_t i = 0; i < parent->ChildCount(); ++i) engine::Object::Destroy(parent->Child(i)->GetObject());
}

// The fill methods call this before SetData, so a tile that reacts while taking its data is
// already heard.
void Popup_Shop::ListenTo(ShopItemUI* tile) {
    tile->SetSelectedListener(
        [this](ShopItemUI* ui, std::shared_ptr<ShopItemModel> m) { OnItemSelected(ui, std::move(m)); });
    tile->SetDestroyedListener([this] { OnItemDestroyed(); });
}

namespace {
// Builds a tile under its section, or returns null when the template or section is missing or the
// template carries no shop tile. Callers must test the result.
ShopItemUI* MakeTile(const engine::Ref<engine::Template>& ref, engine::Transform* parent) {
    if (!ref || !parent) return nullptr;
    engine::Object* made = engine::Instantiate(ref, parent->GetObject(), false);
    if (!made) return nullptr;
    made->SetActive(true);
    // Numbered in its section, so that each tile can be told apart.
    made->SetName(fmt::format("{} {}", made->Name(), parent->ChildCount()));
    ShopItemUI* tile = made->GetComponent<ShopItemUI>();
    if (!tile) {
        engine::log::Error("shop", "the tile template '{}' has no shop tile on it", ref->AssetName());
        // Without this the unusable object would stay in the section as a dead entry. The null
        // tile is still returned below.
        engine::Object::Destroy(made);
    }
    return tile;
}
}  // namespace

void Popup_Shop::FillItem(ShopModel* shop, const engine::Ref<engine::Template>& ref, engine::Transform* parent) {
    if (!shop) return;
    for (const auto& offer : shop->Items()) {
        ShopItemUI* tile = MakeTile(ref, parent);
        // One offer that cannot be built does not stop the rest.
        if (!tile) continue;
        ListenTo(tile);
        tile->SetData(offer);
    }
}

void Popup_Shop::FillItem_Diamond(ShopModel* shop, const engine::Ref<engine::Template>& ref,
                                  engine::Transform* parent) {
    FillItem(shop, ref, parent);
}

void Popup_Shop::FillItem_Special(ShopModel* shop, const engine::Ref<engine::Template>& ref,
                                  engine::Transform* parent) {
    if (!shop) return;
    // A deal whose time is over would remove itself at once and have the
    // shop build it again, frame after frame: it is simply not shown.
    if (shop->_refreshTime <= Qirv::PlayFab::ServerTime::Now()) return;
    for (const auto& offer : shop->Items()) {
        if (offer->_purchased) continue;
        ShopItemUI* made = MakeTile(ref, parent);
        // Only this tile type has an end time to set. A template with another kind of shop tile is
        // taken down again, so no special deal appears without its time limit.
        auto* tile = dynamic_cast<ShopItemUI_SpecialDeal*>(made);
        if (!tile) {
            if (made) engine::Object::Destroy(made->GetObject());
            continue;
        }
        // Set before SetData, so the tile knows its end time when the offer arrives.
        tile->_refreshTime = shop->_refreshTime;
        ListenTo(tile);
        tile->SetData(offer);
    }
}

// Chests and cards share this section but use different templates; an offer with another flag gets
// no tile. Unlike in the special section, purchased offers stay on show, and OnItemSelected
// answers a press on them with a message.
void Popup_Shop::FillItem_Daily(ShopModel* shop, engine::Transform* parent) {
    if (!shop) return;
    for (const auto& offer : shop->Items()) {
        const engine::Ref<engine::Template>* ref = nullptr;
        if (offer->_itemFlag == ShopItemFlag::Chest)
            ref = &_dailyChestItemRef;
        else if (offer->_itemFlag == ShopItemFlag::Card)
            ref = &_dailyCardItemRef;
        if (!ref) continue;
        ShopItemUI* tile = MakeTile(*ref, parent);
        if (!tile) continue;
        ListenTo(tile);
        tile->SetData(offer);
    }
}

void Popup_Shop::FillItem_Free(ShopModel* shop, const engine::Ref<engine::Template>& ref, engine::Transform* parent) {
    if (shop)
        for (const auto& offer : shop->Items()) {
            if (offer->_purchased) continue;
            ShopItemUI* tile = MakeTile(ref, parent);
            if (!tile) return;
            ListenTo(tile);
            tile->SetData(offer);
            return;
        }
    auto placeholder = std::make_shared<ShopItemModel>();
    placeholder->_packId = "Pack.Free.0";
    placeholder->_itemId = "Chest.Free.0";
    placeholder->_price = -1;
    auto* tile = dynamic_cast<ShopItemUI_FreeChest*>(MakeTile(_freeChestItemRef, parent));
    if (!tile) return;
    tile->_refreshTime = shop ? shop->_refreshTime : 0;
    tile->SetForceShopRequestDataListener([this] { OnItemForceShopRequestData(); });
    tile->SetData(placeholder);
}

void Popup_Shop::Select(ShopItemUI* itemUI, std::shared_ptr<ShopItemModel> itemModel) {
    _onItemSelected.Invoke(itemUI, std::move(itemModel));
}

// Decides how much asking a chosen offer needs. Daily cards open the detail dialog and gold packs
// a confirmation; daily chests and the remaining shop types go straight to Select. A purchased
// daily offer only brings up a message. If a dialog's template is missing, nothing is raised.
void Popup_Shop::OnItemSelected(ShopItemUI* itemUI, std::shared_ptr<ShopItemModel> itemModel) {
    if (!itemModel) return;
    engine::Ref<Popup_Shop> self(this);
    engine::Ref<ShopItemUI> tile(itemUI);
    // The dialogs answer later: the shop or the tile may be gone by then.
    auto raise = [self, tile, itemModel](bool) {
        if (Popup_Shop* shop = self.Get()) shop->Select(tile.Get(), itemModel);
    };
    switch (itemModel->_shopType) {
        case Type::Daily:
            if (itemModel->_purchased) {
                Qirv::Toast::Toast::Message("shop.format.price_purchased");
            } else if (itemModel->_itemFlag == ShopItemFlag::Chest) {
                Select(itemUI, itemModel);
            } else if (itemModel->_itemFlag == ShopItemFlag::Card) {
                engine::Object* made = _cardDetailRef ? engine::Instantiate(_cardDetailRef) : nullptr;
                if (auto* dialog = made ? made->GetComponentInChildren<ShopDetailCard>(true) : nullptr)
                    dialog->Show(itemModel->_itemId, int(itemModel->_price), itemModel->_priceType,
                                 itemModel->_quantity, raise, MainHudDisplayFlag::ShowOnlyResourceNoKey);
            }
            break;
        case Type::Gold: {
            engine::Object* made = _confirmbuyCardRef ? engine::Instantiate(_confirmbuyCardRef) : nullptr;
            if (auto* dialog = made ? made->GetComponentInChildren<Popup_ConfirmBuyCard>(true) : nullptr)
                dialog->Show(itemModel->_packId, int(itemModel->_price), itemModel->_quantity, raise);
            break;
        }
        default:
            Select(itemUI, itemModel);
            break;
    }
    // Select runs listeners, and one of them may have taken the shop away, so this is tested
    // before members are used again. The model is still valid, as this method holds its own share
    // of it.
    if (!self) return;
    if (itemModel->_shopType == Type::Diamond || itemModel->_shopType == Type::SpecialDeal) {
        if (_fadeUI) _fadeUI->SetActive(true);
        StartRoutine(HideFade());
    }
}

engine::Routine Popup_Shop::HideFade() {
    // The cover is lifted after a fixed two seconds, whatever the purchase is doing by then.
    co_await engine::WaitSeconds(2);
    if (_fadeUI) _fadeUI->SetActive(false);
}

void Popup_Shop::OnItemDestroyed() { OnShopRefresh(); }

void Popup_Shop::OnItemForceShopRequestData() {
    if (!_shopManager) return;
    engine::Ref<Popup_Shop> self(this);
    // The answer may arrive after the shop has gone, so the callback holds a reference and tests
    // it.
    _shopManager->Send_Get_Shop([self] {
        if (Popup_Shop* shop = self.Get()) shop->OnShopRefresh();
    });
}

// Runs once a second. From 2.5 the count goes to 1.5, 0.5 and -0.5, and the third tick requests
// the new shop data. Later ticks stop at the first line until OnShopRefresh sets a new time, so
// each expiry sends one request.
void Popup_Shop::ShopCardCountdown(float) {
    if (!(_shopCardRefreshLeft > 0)) return;
    _shopCardRefreshLeft -= 1;
    // A hidden shop keeps counting but does not redraw its text.
    if (GetObject()->ActiveInHierarchy()) ShowRefreshTime();
    if (_shopCardRefreshLeft <= 0 && _shopManager) {
        engine::Ref<Popup_Shop> self(this);
        _shopManager->Send_Get_Shop([self] {
            if (Popup_Shop* shop = self.Get()) shop->OnShopRefresh();
        });
    }
}

void Popup_Shop::Close() {
    // The tick is removed before the base class closes the pop-up, so no countdown runs on a
    // closing shop.
    UnregisterTick();
    Popup::Close();
}

void ShopEmptyNote::Describe(engine::Fields<ShopEmptyNote>& f) {
    f.Base<engine::Component>().Name("ShopEmptyNote");
    f.Add("content", &ShopEmptyNote::content);
    f.Add("note", &ShopEmptyNote::note);
}

// Shows the note while its section has no living tile. Inactive children and those being destroyed
// do not count, so a section just cleared counts as empty although its old tiles are still listed.
// The loop stops at the first living tile. Running late in the frame lets it see the tiles that
// the frame's updates added or removed.
void ShopEmptyNote::LateUpdate() {
    if (!content || !note) return;
    bool empty = true;
    for (size_t i = 0; i < content->ChildCount() && empty; ++i) {
        engine::Object* child = content->Child(i)->GetObject();
        empty = !child->ActiveSelf() || child->IsDestroying();
    }
    // Switched only when the state differs, since this runs each frame.
    if (note->ActiveSelf() != empty) note->SetActive(empty);
}
