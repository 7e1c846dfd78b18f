/*
 * Draws one shop offer as a tile and reports taps, removal and the need for new data to whoever
 * registered a listener. SetData stores the offer, looks up its pack asset and calls UpdateUI,
 * which writes name and price and then hands over to the variant's OnUpdateUI, so a variant can
 * replace what the base has just written. The free chest and the special deal also run a
 * one-second loop against the server clock, one ending in a request for new data, the other in the
 * tile's removal. Refresh times, and store prices on the tiles that take them, are plain stored
 * values, so they have to be set before the update or Start that reads them.
 */
#include "economy/shop/ShopItemUI.h"

#include <algorithm>

#include "data/assets/LookAssets.h"
#include "data/economy/CardDisplayModel.h"
#include "data/economy/ShopModels.h"
#include "data/master/Chests.h"
#include "data/master/DatabaseManager.h"
#include "data/master/Leagues.h"
#include "economy/cards/CardDisplayVariants.h"
#include "economy/shop/ShopChestHooks.h"
#include "engine/anim/Animator.h"
#include "engine/content/Resources.h"
#include "engine/core/Fields.h"
#include "foundation/localization/Translator.h"
#include "foundation/time/ServerTime.h"
#include "foundation/utility/Formatter.h"

namespace {
// The single-precision thousandth the countdowns scale milliseconds by.
constexpr double kMilli = double(0.001f);

std::string PriceString(float price) {
    // The shortest text that reads back as the same float: 12.5, 100, 0.3.
    return fmt::format("{}", price);
}

// Scene references may be left unset, so an empty one is skipped instead of being followed.
void SetActive(const engine::Ref<engine::Object>& o, bool on) {
    if (o) o->SetActive(on);
}
}  // namespace

void ShopItemUI::Describe(engine::Fields<ShopItemUI>& f) {
    f.Base<engine::Component>().Name("ShopItemUI");
    f.Add("_btnItem", &ShopItemUI::_btnItem);
    f.Add("_txtPrice", &ShopItemUI::_txtPrice);
    f.Add("_txtName", &ShopItemUI::_txtName);
    f.Action("OnClick", &ShopItemUI::OnClick);
}

// Matches the whole type, case included, so "Gold" finds nothing while "Resource.Gold" does.
// UpdateUI takes the empty result as a sign to leave the label's phrase alone.
std::string ShopItemUI::PricePhrase(const std::string& priceType) {
    static const std::pair<const char*, const char*> kPhrases[] = {
        {"Cash", "shop.format.price_cash"},
        {"Resource.Diamond", "shop.format.price_diamond"},
        {"Resource.Gold", "shop.format.price_gold"},
        {"EventResource.DarkSoul", "shop.format.price_dark_soul"},
        {"EventResource.Fame", "shop.format.price_fame"},
        {"EventResource.GoldIngot", "shop.format.price_gold_ingot"},
        {"Resource.Honor", "shop.format.price_honor"},
    };
    for (const auto& [type, phrase] : kPhrases)
        if (priceType == type) return phrase;
    return {};
}

// Cuts before the second dot: in "Chest.Fire.3" the dots stand at 5 and 10, so the first 10
// characters remain. An id with one dot or none comes back whole.
std::string ShopItemUI::ChestFamily(const std::string& itemId) {
    size_t first = itemId.find('.');
    if (first == std::string::npos) return itemId;
    size_t second = itemId.find('.', first + 1);
    return second == std::string::npos ? itemId : itemId.substr(0, second);
}

void ShopItemUI::Awake() {
    if (!_btnItem) _btnItem = engine::Ref<engine::Button>(GetComponent<engine::Button>());
}

// A null offer clears the stored model and asset but leaves the drawn texts as they were, since
// UpdateUI returns at once.
void ShopItemUI::SetData(std::shared_ptr<ShopItemModel> offer) {
    _model = std::move(offer);
    // Pack ids come from the back end: only a safe shipped name is looked up.
    _asset = _model && engine::Resources::IsSafeName(_model->_packId) ? ShopItemAsset::Load(_model->_packId) : nullptr;
    UpdateUI(_model);
}

// Works on the offer passed in, yet takes the name from _asset, which only SetData changes. The
// variant's hook runs last and can rely on a non-null offer.
void ShopItemUI::UpdateUI(const std::shared_ptr<ShopItemModel>& offer) {
    if (!offer) return;
    if (_asset && _txtName) _txtName->SetPhraseName(_asset->_name);
    if (_txtPrice) {
        // Purchased is tested before the price, so a free offer already taken reads as purchased,
        // not as free. A price below zero counts as free here; the free chest tile gives that sign
        // its own meaning afterwards.
        if (offer->_purchased) {
            _txtPrice->SetPhraseName("shop.format.price_purchased");
        } else if (offer->_price <= 0) {
            _txtPrice->SetPhraseName("shop.format.price_free");
        } else {
            std::string phrase = PricePhrase(offer->_priceType);
            // With an unknown price type the label keeps its present phrase and still gets the new
            // number.
            if (!phrase.empty()) _txtPrice->SetPhraseName(phrase);
            _txtPrice->SetParams({PriceString(offer->_price)});
            _txtPrice->UpdateLocalization();
        }
    }
    OnUpdateUI(offer);
}

void ShopItemUI::SetSelectedListener(SelectedListener listener) { _onSelected.Add(this, std::move(listener)); }
void ShopItemUI::SetDestroyedListener(std::function<void()> listener) { _onDestroyed.Add(this, std::move(listener)); }
void ShopItemUI::SetForceShopRequestDataListener(std::function<void()> listener) {
    _onForceRequestData.Add(this, std::move(listener));
}

void ShopItemUI::OnClick() {
    // A listener may destroy this tile while handling the tap. The reference turns empty then, and
    // the animator is not looked up on a dead object.
    engine::Ref<ShopItemUI> self(this);
    _onSelected.Invoke(this, _model);
    if (!self) return;
    if (auto* animator = GetComponent<engine::Animator>()) animator->SetTrigger("Tap");
}

// A zero delay redraws before the call returns. Any other value starts a routine of its own, and a
// second call does not cancel the first.
void ShopItemUI::RefreshUI(float delay) {
    if (delay == 0) {
        OnRefreshUI();
        return;
    }
    StartRoutine(DelayedRefresh(delay));
}

engine::Routine ShopItemUI::DelayedRefresh(float delay) {
    co_await engine::WaitSeconds(delay);
    OnRefreshUI();
}

// Raises the same event as DestroySelf, but neither destroys the object nor sets _destroyed.
void ShopItemUI::NotifyDestroy() {
    StopAllRoutines();
    _onDestroyed.Invoke();
}

void ShopItemUI::DestroySelf() {
    // A special deal can get here both from its countdown and from an update that finds it
    // purchased. The flag lets the first call through, so the object is destroyed and the event
    // raised once by this method.
    if (_destroyed) return;
    _destroyed = true;
    StopAllRoutines();
    engine::Object::Destroy(GetObject());
    _onDestroyed.Invoke();
}

void ShopItemUI::LoadChestPicture(engine::Object* picture, const std::string& chestId) {
    if (!picture) return;
    // The hook is optional; while none is set the picture stays as the scene has it.
    if (ShopChestHooks::loadChest) ShopChestHooks::loadChest(picture, chestId);
}

// ---- chest ----

void ShopItemUI_Chest::Describe(engine::Fields<ShopItemUI_Chest>& f) {
    f.Base<ShopItemUI>().Name("ShopItemUI_Chest");
    f.Add("_imgLeague", &ShopItemUI_Chest::_imgLeague);
    f.Add("_chestController", &ShopItemUI_Chest::_chestController);
    f.Action("OnResetClick", &ShopItemUI_Chest::OnResetClick);
}

// Raises the same selection as a tap on the tile, without the tap animation.
void ShopItemUI_Chest::OnResetClick() { _onSelected.Invoke(this, _model); }

void ShopItemUI_Chest::OnUpdateUI(const std::shared_ptr<ShopItemModel>& offer) {
    // Chest picture and league icon are loaded on the first update only. The flag is set even when
    // an icon was missing, so later updates do not try again.
    if (!isLoaded) {
        LoadChestPicture(_chestController.Get(), ChestFamily(offer->_itemId));
        if (_imgLeague)
            if (LeagueContainerAsset* leagues = DatabaseManager::Current().LeagueData();
                leagues && leagues->Leagues.size() > 1)
                if (engine::Sprite* icon = leagues->Leagues[1].Icon()) _imgLeague->SetSprite(icon);
        isLoaded = true;
    }
    if (_txtName) _txtName->UpdateLocalization();
}

// ---- daily ----

void ShopItemUI_Daily::Describe(engine::Fields<ShopItemUI_Daily>& f) {
    f.Base<ShopItemUI>().Name("ShopItemUI_Daily");
    f.Add("_cardShop", &ShopItemUI_Daily::_cardShop);
    f.Add("_txtQuantity", &ShopItemUI_Daily::_txtQuantity);
    f.Add("_imgFrame", &ShopItemUI_Daily::_imgFrame);
    f.Add("_sprFree", &ShopItemUI_Daily::_sprFree);
    f.Add("_chestController", &ShopItemUI_Daily::_chestController);
}

// Chests are looked up by their full item id here, not by the family that the chest and free chest
// tiles use.
void ShopItemUI_Daily::OnUpdateUI(const std::shared_ptr<ShopItemModel>& offer) {
    if (offer->_itemFlag == ShopItemFlag::Chest) {
        LoadChestPicture(_chestController.Get(), offer->_itemId);
    } else {
        if (_cardShop) _cardShop->Setup(*offer);
        // The card's own name replaces the pack name that UpdateUI has already set; without a card
        // for the id the pack name stays.
        if (_txtName)
            if (auto card = CardDisplayModel::Create(offer->_itemId)) _txtName->SetPhraseName(card->name);
        if (_txtQuantity) _txtQuantity->SetText(std::to_string(offer->_quantity));
    }
    if (offer->_price <= 0 && _imgFrame && _sprFree) _imgFrame->SetSprite(_sprFree.Get());
    if (_txtPrice) _txtPrice->UpdateLocalization();
}

void ShopItemUI_Daily::OnRefreshUI() {
    UpdateUI(_model);
    if (_cardShop) _cardShop->RefreshUI();
}

// ---- free chest ----

void ShopItemUI_FreeChest::Describe(engine::Fields<ShopItemUI_FreeChest>& f) {
    f.Base<ShopItemUI>().Name("ShopItemUI_FreeChest");
    f.Add("_chestController", &ShopItemUI_FreeChest::_chestController);
    f.Add("_txtpricefree", &ShopItemUI_FreeChest::_txtpricefree);
    f.Add("_freePharse", &ShopItemUI_FreeChest::_freePharse);
    f.Add("_videoPharse", &ShopItemUI_FreeChest::_videoPharse);
    f.Add("_nextNode", &ShopItemUI_FreeChest::_nextNode);
}

// The base runs first to find the button. The name label is then kept under a second reference,
// which Describe does not list and which the update uses.
void ShopItemUI_FreeChest::Awake() {
    ShopItemUI::Awake();
    if (_txtName) _txtLocalizedName = _txtName;
}

void ShopItemUI_FreeChest::OnUpdateUI(const std::shared_ptr<ShopItemModel>& offer) {
    LoadChestPicture(_chestController.Get(), ChestFamily(offer->_itemId));
    // The sign of the price picks the state: -1 starts the countdown, 0 offers the chest free, 1
    // offers it for a video.
    if (offer->_price < 0) {
        // An update may arrive while a countdown runs. The old loop is stopped first, otherwise
        // two loops would write the label and both would ask for data.
        if (_coolDownRunning) StopRoutine(_coolDown);
        _coolDownRunning = true;
        _coolDown = StartRoutine(CoolDown());
    } else if (offer->_price > 0) {
        ShowAdsChest();
    } else {
        ShowFreeChest();
    }
    if (_txtLocalizedName) _txtLocalizedName->UpdateLocalization();
}

engine::Routine ShopItemUI_FreeChest::CoolDown() {
    while (true) {
        if (_refreshTime > Qirv::PlayFab::ServerTime::Now()) {
            ShowCoolDown();
            co_await engine::WaitSeconds(1);
        } else {
            // Cleared before the listeners run: one that updates this tile at once would otherwise
            // make OnUpdateUI stop the very routine that is calling it. The tile does not change
            // its own state here; the next update does.
            _coolDownRunning = false;
            _onForceRequestData.Invoke();
            co_return;
        }
    }
}

void ShopItemUI_FreeChest::ShowCoolDown() {
    if (_txtpricefree) {
        // Times are in milliseconds, so 90000 left gives about 90 seconds. The clock is read again
        // after the loop's test, and the method can be called from outside, hence the floor at
        // zero.
        double left = std::max(0.0, (_refreshTime - Qirv::PlayFab::ServerTime::Now()) * kMilli);
        _txtpricefree->SetPhraseName("common.number_format");
        _txtpricefree->SetParams({Qirv::Utility::Formatter::TimeToString(left)});
        _txtpricefree->UpdateLocalization();
        // A change of language must not put the phrase back over the time.
        _txtpricefree->SetEnabled(false);
    }
    SetActive(_nextNode, true);
    ActiveButton(false);
}

void ShopItemUI_FreeChest::ShowFreeChest() {
    if (_txtpricefree) {
        // ShowCoolDown leaves the label disabled, so it is enabled again before it gets its
        // phrase; ShowAdsChest does the same.
        _txtpricefree->SetEnabled(true);
        _txtpricefree->SetPhraseName(_freePharse);
    }
    ActiveButton(true);
    SetActive(_nextNode, false);
}

void ShopItemUI_FreeChest::ShowAdsChest() {
    if (_txtpricefree) {
        _txtpricefree->SetEnabled(true);
        _txtpricefree->SetPhraseName(_videoPharse);
    }
    ActiveButton(true);
    SetActive(_nextNode, false);
}

void ShopItemUI_FreeChest::ActiveButton(bool active) {
    if (_btnItem) _btnItem->SetInteractable(active);
}

// ---- resource packs ----

void ShopItemUI_Resource::Describe(engine::Fields<ShopItemUI_Resource>& f) {
    f.Base<ShopItemUI>().Name("ShopItemUI_Resource");
    f.Add("_txtQuantity", &ShopItemUI_Resource::_txtQuantity);
    f.Add("_imgThumbail", &ShopItemUI_Resource::_imgThumbail);
    f.Add("_moreValueNode", &ShopItemUI_Resource::_moreValueNode);
}

void ShopItemUI_Resource::OnUpdateUI(const std::shared_ptr<ShopItemModel>& offer) {
    if (_txtQuantity) _txtQuantity->SetText(Qirv::Utility::Formatter::NumberToString(offer->_quantity, " "));
    // Without an asset or a thumbnail the picture set in the scene stays.
    if (_imgThumbail && _asset && _asset->_thumbnail) _imgThumbail->SetSprite(_asset->_thumbnail.Get());
    SetActive(_moreValueNode, false);
}

namespace {
// Shows one of two labels: "$4.99" turns the cash text on and the ordinary price off, while an
// empty text does the reverse.
void ShowCashPrice(engine::Text* cash, Qirv::Localization::LocalBehaviour* price, const std::string& localized) {
    if (cash) {
        cash->SetText(localized);
        cash->GetObject()->SetActive(!localized.empty());
        // Must follow the plain SetText above, as it overwrites that text with the converted one
        // when the language is Persian.
        if (Qirv::Localization::Translator::Default().CurrentLanguage() == Qirv::Localization::Translator::kPersian)
            cash->SetText(Qirv::Localization::Translator::ConvertoIranLanguageSkipNumber(localized));
    }
    if (price) price->GetObject()->SetActive(localized.empty());
}
}  // namespace

void ShopItemUI_ResourceDiamond::Describe(engine::Fields<ShopItemUI_ResourceDiamond>& f) {
    f.Base<ShopItemUI_Resource>().Name("ShopItemUI_ResourceDiamond");
    f.Add("_txtCashPrice", &ShopItemUI_ResourceDiamond::_txtCashPrice);
}

void ShopItemUI_ResourceDiamond::OnUpdateUI(const std::shared_ptr<ShopItemModel>& offer) {
    // The base part fills quantity and picture; overriding without this call would lose both.
    ShopItemUI_Resource::OnUpdateUI(offer);
    ShowCashPrice(_txtCashPrice.Get(), _txtPrice.Get(), _localizePrice);
}

// ---- special deal ----

void ShopItemUI_SpecialDeal::Describe(engine::Fields<ShopItemUI_SpecialDeal>& f) {
    f.Base<ShopItemUI>().Name("ShopItemUI_SpecialDeal");
    f.Add("_txtCashPrice", &ShopItemUI_SpecialDeal::_txtCashPrice);
    f.Add("_txtRefreshTime", &ShopItemUI_SpecialDeal::_txtRefreshTime);
    f.Add("_chestInfoAsset", &ShopItemUI_SpecialDeal::_chestInfoAsset);
}

std::string ShopItemUI_SpecialDeal::RewardChestId() const {
    return _chestInfoAsset ? std::string(_chestInfoAsset->AssetName()) : std::string();
}

void ShopItemUI_SpecialDeal::OnUpdateUI(const std::shared_ptr<ShopItemModel>& offer) {
    ShowCashPrice(_txtCashPrice.Get(), _txtPrice.Get(), _localizePrice);
    // This is the last step of UpdateUI, so nothing there touches the tile after its removal.
    if (offer->_purchased) DestroySelf();
}

// _refreshTime must be set by now: left at 0 it already lies in the past, and the first pass
// removes the tile.
void ShopItemUI_SpecialDeal::Start() { StartRoutine(CountDown()); }

engine::Routine ShopItemUI_SpecialDeal::CountDown() {
    while (true) {
        // One reading serves both the test and the text, so the time shown is above zero without a
        // floor.
        double now = Qirv::PlayFab::ServerTime::Now();
        if (_refreshTime > now) {
            if (_txtRefreshTime) {
                _txtRefreshTime->SetParams({Qirv::Utility::Formatter::TimeToString((_refreshTime - now) * kMilli)});
                _txtRefreshTime->UpdateLocalization();
            }
            co_await engine::WaitSeconds(1);
        } else {
            // This stops all routines of the tile, the present one included, so nothing may follow
            // but the return.
            DestroySelf();
            co_return;
        }
    }
}

// ---- special deal line ----

void SpecialDealItemUI::Describe(engine::Fields<SpecialDealItemUI>& f) {
    f.Base<engine::Component>().Name("SpecialDealItemUI");
    f.Add("_txtName", &SpecialDealItemUI::_txtName);
    f.Add("_txtQuantity", &SpecialDealItemUI::_txtQuantity);
    f.Add("_imgIcon", &SpecialDealItemUI::_imgIcon);
}

// Takes finished text, not a phrase name, so the caller does any translating.
void SpecialDealItemUI::SetName(const std::string& text) {
    if (_txtName) _txtName->SetText(text);
}
void SpecialDealItemUI::SetQuantity(int n) {
    if (_txtQuantity) _txtQuantity->SetText(std::to_string(n));
}
void SpecialDealItemUI::SetSprite(engine::Ref<engine::Sprite> sprite) {
    if (_imgIcon) _imgIcon->SetSprite(sprite.Get());
}
