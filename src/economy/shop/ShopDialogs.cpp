/*
 * Runs the two dialogs that stand between a shop tile and its purchase, and the progress bar
 * inside the card dialog. In ShopDetailCard, Show fills the view, OnBuyClick asks the shop manager
 * whether the price can be paid, and OnCheck takes the answer, calls the opener's callback and
 * starts the buy animation, which in turn starts the bar. Popup_ConfirmBuyCard compares the cost
 * with the diamond balance itself and either calls back and closes or offers the way to the shop.
 * Both dialogs leave the purchase itself to the callback given to Show.
 */
#include "economy/shop/ShopDialogs.h"

#include <algorithm>

#include "data/assets/LookAssets.h"
#include "data/economy/CardDisplayModel.h"
#include "data/economy/ShopManager.h"
#include "data/player/Player.h"
#include "data/rules/GameRules.h"
#include "economy/cards/CardDisplayVariants.h"
#include "economy/shop/Popup_Shop.h"
#include "engine/content/Instantiate.h"
#include "engine/core/Fields.h"
#include "engine/core/World.h"
#include "foundation/ui/Toast.h"
#include "foundation/utility/Formatter.h"
#include "scenes/Popup_Confirm.h"

// ---- progress ----

void ShopCardProgressBar::Describe(engine::Fields<ShopCardProgressBar>& f) {
    f.Base<engine::Component>().Name("ShopCardProgressBar");
    f.Add("slider", &ShopCardProgressBar::slider);
    f.Add("txtValue", &ShopCardProgressBar::txtValue);
    f.Add("duration", &ShopCardProgressBar::duration);
}

void ShopCardProgressBar::ShowValue(int value) {
    // The slider stops at full while the text shows the true count: 25 of 20 gives a full bar and
    // "25/20". A requirement of 0 or less also reads as full, which avoids a division by zero.
    if (slider) slider->SetValueWithoutNotify(_required > 0 ? std::min(1.f, float(value) / float(_required)) : 1.f);
    if (txtValue) txtValue->SetText(fmt::format("{}/{}", value, _required));
}

// Shows the starting count only; the target waits for StartAnimation, so this has to be called
// first.
void ShopCardProgressBar::SetValues(int current, int target, int required) {
    _current = current;
    _target = target;
    _required = required;
    _animated = false;
    ShowValue(current);
}

void ShopCardProgressBar::StartAnimation() {
    _animated = true;
    // On an inactive object the bar skips the rise and goes straight to the target.
    if (GetObject()->ActiveInHierarchy())
        StartRoutine(Rise());
    else
        ShowValue(_target);
}

engine::Routine ShopCardProgressBar::Rise() {
    float t = 0;
    while (t < duration) {
        co_await engine::NextFrame();
        t += float(engine::Time::deltaTime());
        float share = duration > 0 ? std::min(1.f, t / duration) : 1.f;
        // Adding 0.5 before the cut to int rounds to the nearest count: from 10 to 15 at half time
        // gives 10 + int(2.5 + 0.5) = 13.
        ShowValue(_current + int(float(_target - _current) * share + 0.5f));
    }
    // Ends on the exact target, also when duration is 0 and the loop never runs.
    ShowValue(_target);
}

// ---- card dialog ----

void ShopDetailCard::Describe(engine::Fields<ShopDetailCard>& f) {
    f.Base<Popup>().Name("ShopDetailCard");
    f.Add("_cardName", &ShopDetailCard::_cardName);
    f.Add("_cardRarity", &ShopDetailCard::_cardRarity);
    f.Add("_buyArea", &ShopDetailCard::_buyArea);
    f.Add("_btnBuy", &ShopDetailCard::_btnBuy);
    f.Add("_txtPrice", &ShopDetailCard::_txtPrice);
    f.Add("_progressBar", &ShopDetailCard::_progressBar);
    f.Add("_cardGroup", &ShopDetailCard::_cardGroup);
    f.Add("_cardDisplay", &ShopDetailCard::_cardDisplay);
    f.Add("_cardAnimation", &ShopDetailCard::_cardAnimation);
    f.Add("_btnShowcardDetail", &ShopDetailCard::_btnShowcardDetail);
    f.Add("_popupCardDetailRef", &ShopDetailCard::_popupCardDetailRef);
    f.Add("_txtmaxLevel", &ShopDetailCard::_txtmaxLevel);
    f.Action("OnBuyClick", &ShopDetailCard::OnBuyClick);
}

void ShopDetailCard::OnAwake() { _hudDisplayFlag = MainHudDisplayFlag::ShowOnlyResource; }

void ShopDetailCard::Show(const std::string& cardId, int price, const std::string& priceType, int cardwanttobuy,
                          Callback callback, MainHudDisplayFlag mainhud) {
    // The flag is read as the pop-up goes on the stack.
    _hudDisplayFlag = mainhud;
    Popup::Show();
    _cardId = cardId;
    if (_btnShowcardDetail) {
        // Showing the dialog again would otherwise add a second listener and open the card details
        // twice per click.
        _btnShowcardDetail->onClick.RemoveAllListeners();
        _btnShowcardDetail->onClick.AddListener(this, [this] {
            if (!_popupCardDetailRef) return;
            engine::Object* made = engine::Instantiate(_popupCardDetailRef);
            if (!made) return;
            // The details template may carry the interface on any child, even an inactive one, so
            // the components are searched and the first match is used.
            for (auto* c : made->GetComponentsInChildren<engine::Component>(true))
                if (auto* popup = dynamic_cast<ICardInfoPopup*>(c)) {
                    popup->ShowWithCardInfo(_cardId, false, -1, false, nullptr);
                    return;
                }
        });
    }
    _priceType = priceType;
    std::shared_ptr<CardDisplayModel> model = CardDisplayModel::Create(cardId);
    if (model) {
        if (_cardName) _cardName->SetPhraseName(model->name);
        if (RarityInfoAsset* rarity = RarityInfoAsset::LoadAsset("Rarity." + RarityName(model->rarity) + ".Troop"))
            if (_cardRarity) {
                _cardRarity->SetPhraseName(rarity->Phrase);
                if (auto* text = _cardRarity->GetComponent<engine::Text>()) text->SetColor(rarity->TextColor);
            }
    }
    LoadCardDisplayQuantity(cardwanttobuy);
    if (model) {
        LoadCardDisplayImage(model->cardIcon);
        LoadCardAnimationImage(model->cardIcon);
    }
    if (_txtPrice) _txtPrice->SetText(fmt::format("{} {}", price, GameUtils::GetResource_IconFontString(priceType)));
    // No next level means the card is at its maximum, and an unknown card is treated the same way:
    // the bar is hidden and OnBuyClick refuses. Otherwise, with 12 cards owned, 5 offered and 20
    // required, the bar starts at 12/20 and later rises to 17/20.
    CardUpgradeData* next = model ? model->GetNextLevelData() : nullptr;
    if (next) {
        _isMaxLevel = false;
        if (_progressBar) {
            _progressBar->GetObject()->SetActive(true);
            _progressBar->SetValues(model->cardCount, model->cardCount + cardwanttobuy, next->CardReq);
        }
        if (_txtmaxLevel) _txtmaxLevel->SetActive(false);
    } else {
        if (_progressBar) _progressBar->GetObject()->SetActive(false);
        if (_txtmaxLevel) _txtmaxLevel->SetActive(true);
        _isMaxLevel = true;
    }
    resultCallBack = std::move(callback);
    _price = price;
}

void ShopDetailCard::LoadCardDisplayQuantity(int n) {
    _cardQuantity = n;
    // Up to three cards are shown one by one; from four on, five pictures stand for the pile. So 2
    // shows two, 4 shows five, and a negative count shows none. Pictures are only turned on here,
    // so the others keep the state they had.
    size_t shown = n > 3 ? 5 : size_t(std::max(0, n));
    for (size_t i = 0; i < _cardDisplay.size() && i < shown; ++i)
        if (_cardDisplay[i]) _cardDisplay[i]->GetObject()->SetActive(true);
}

void ShopDetailCard::LoadCardDisplayImage(engine::Ref<engine::Sprite> sprite) {
    for (auto& image : _cardDisplay)
        if (image) image->SetSprite(sprite.Get());
}

void ShopDetailCard::LoadCardAnimationImage(engine::Ref<engine::Sprite> sprite) {
    for (auto& image : _cardAnimation)
        if (image) image->SetSprite(sprite.Get());
}

void ShopDetailCard::LoadRestCardAnimationImage(engine::Ref<engine::Sprite> sprite) {
    for (size_t i = 5; i < _cardAnimation.size(); ++i)
        if (_cardAnimation[i]) _cardAnimation[i]->SetSprite(sprite.Get());
}

// Picks the manager's check by price type; a type not listed does nothing. The answer comes
// through the handler, which leads to OnCheck.
void ShopDetailCard::OnBuyClick() {
    if (_isMaxLevel) {
        Qirv::Toast::Toast::Message("common.max_level");
        return;
    }
    ShopManager* shop = ShopManager::Instance();
    if (!shop) return;
    engine::Ref<ShopDetailCard> self(this);
    // The handler holds a reference and its own copy of the diamond test, because the dialog may
    // be gone when the answer comes. A refused diamond payment is then still reported, without
    // touching the dialog's fields.
    auto handler = [self, diamond = _priceType == "Resource.Diamond"](bool ok) {
        if (ShopDetailCard* dialog = self.Get())
            dialog->OnCheck(ok);
        else if (!ok && diamond)
            Qirv::Toast::Toast::Warning("common.not_enough_diamond");
    };
    if (_priceType == "Resource.Gold")
        shop->TryToSpendGold(_price, handler);
    else if (_priceType == "EventResource.DarkSoul")
        shop->TryToSpendDarkSoul(_price, handler);
    else if (_priceType == "EventResource.Fame")
        shop->TryToSpendFame(_price, handler);
    else if (_priceType == "EventResource.GoldIngot")
        shop->TryToSpendGoldIngot(_price, handler);
    else if (_priceType == "Resource.Diamond")
        shop->TryToSpendDiamond(_price, handler);
}

void ShopDetailCard::OnCheck(bool ok) {
    if (!ok) {
        if (_priceType == "Resource.Diamond") Qirv::Toast::Toast::Warning("common.not_enough_diamond");
        return;
    }
    engine::Ref<ShopDetailCard> self(this);
    if (resultCallBack) resultCallBack(true);
    // The callback may have destroyed the dialog, so the reference is tested before any field is
    // read. _purchased keeps this path from playing the animation a second time.
    if (!self || _purchased) return;
    _purchased = true;
    // Set before the routine starts, so that Close is blocked from this moment on.
    _animating = true;
    StartRoutine(BuyAnimation());
}

// Plays the animation alone, with no payment check and no callback; a call during a running
// animation is ignored.
void ShopDetailCard::Buycard() {
    if (_animating) return;
    _animating = true;
    StartRoutine(BuyAnimation());
}

engine::Routine ShopDetailCard::BuyAnimation() {
    co_await engine::FixedStep();
    int count = 0;
    const char* trigger = "Start5";
    static const char* kTriggers[] = {"Start1", "Start2", "Start3", "Start4", "Start5"};
    // One to five cards have a trigger of their own and fly singly: 3 gives "Start3" and three
    // cards. Any other quantity, such as 12, uses "Start5" and every flying card the template has.
    if (_cardQuantity >= 1 && _cardQuantity <= 5) {
        trigger = kTriggers[_cardQuantity - 1];
        count = _cardQuantity;
    } else {
        count = int(_cardAnimation.size());
    }
    // A template with fewer flying cards than the purchase shows them all.
    count = std::min(count, int(_cardAnimation.size()));
    if (_cardGroup) _cardGroup->SetTrigger(trigger);
    _cardAnimationToTal = count;
    co_await engine::FixedStep();
    if (_buyArea) _buyArea->SetTrigger("Buy");
    // Runs beside the loop below and not after it: the bar starts 0.3 seconds in, while a larger
    // purchase still has cards taking off at 0.1 second steps.
    StartRoutine(DelayedProgress());
    for (int i = 0; i < count; ++i) {
        if (engine::Image* card = _cardAnimation[size_t(i)].Get()) {
            card->GetObject()->SetActive(true);
            if (auto* animator = card->GetComponent<engine::Animator>()) animator->SetTrigger("Start");
        }
        co_await engine::WaitSeconds(0.1);
    }
    // Opens the way for Close again. The bar may still be rising, as its routine is not waited
    // for.
    _animating = false;
}

engine::Routine ShopDetailCard::DelayedProgress() {
    co_await engine::WaitSeconds(0.3);
    if (_progressBar) _progressBar->StartAnimation();
}

void ShopDetailCard::Close() {
    // A close request during the animation is dropped, not kept for later; the player has to ask
    // again once it ends.
    if (_animating) return;
    Popup::Close();
}

// ---- gold pack ----

void Popup_ConfirmBuyCard::Describe(engine::Fields<Popup_ConfirmBuyCard>& f) {
    f.Base<Popup>().Name("Popup_ConfirmBuyCard");
    f.Add("_imageCard", &Popup_ConfirmBuyCard::_imageCard);
    f.Add("_txttile", &Popup_ConfirmBuyCard::_txttile);
    f.Add("_txtCost", &Popup_ConfirmBuyCard::_txtCost);
    f.Add("_txtQuantity", &Popup_ConfirmBuyCard::_txtQuantity);
    f.Add("_btnBuys", &Popup_ConfirmBuyCard::_btnBuys);
}

void Popup_ConfirmBuyCard::OnAwake() { _hudDisplayFlag = MainHudDisplayFlag::ShowOnlyResourceNoKey; }

namespace {
int DiamondBalance() {
    Player* p = Player::Default();
    // Without a player the balance counts as 0, so any cost above 0 is out of reach.
    return p ? p->Diamond() : 0;
}
}  // namespace

void Popup_ConfirmBuyCard::Show(const std::string& itemID, int cost, int quanity, Callback callback) {
    Popup::Show();
    // An item name that is not safe to load, or has no asset, leaves the picture and title as they
    // were; the purchase can still go on.
    if (ShopItemAsset* asset = engine::Resources::IsSafeName(itemID) ? ShopItemAsset::Load(itemID) : nullptr) {
        if (_imageCard && asset->_thumbnail) _imageCard->SetSprite(asset->_thumbnail.Get());
        if (_txttile) _txttile->SetPhraseName("title." + asset->_name);
    }
    _cost = cost;
    _quantity = quanity;
    // The amount reads as on the pack's tile, its thousands set apart.
    if (_txtQuantity) _txtQuantity->SetText(Qirv::Utility::Formatter::NumberToString(quanity, " "));
    if (_txtCost) {
        _txtCost->SetText(std::to_string(cost));
        // The red price is only a hint taken at opening time; OnBuyClick reads the balance again.
        if (DiamondBalance() < cost) _txtCost->SetColor(engine::Color(1, 0, 0, 1));
    }
    if (_btnBuys) {
        _btnBuys->onClick.RemoveAllListeners();
        _btnBuys->onClick.AddListener(this, [this] { OnBuyClick(); });
    }
    resultcallback = std::move(callback);
}

void Popup_ConfirmBuyCard::OnBuyClick() {
    // A balance equal to the cost is enough. When it falls short, this dialog closes first and the
    // next one asks about going to the shop; its answer captures nothing from here, as this dialog
    // is already closed by then.
    if (_cost > DiamondBalance()) {
        Close();
        Popup_Confirm::ShowWithGoShop([](PopupResult result) {
            if (result != PopupResult::CONFIRM) return;
            if (Popup_Shop* shop = Popup::MovetoTopAndGet<Popup_Shop>())
                shop->ScrolltoDiamond();
            else
                Qirv::Toast::Toast::Warning("Go to shop");
        });
        return;
    }
    if (!resultcallback) return;
    // Copied before the call, so a callback that shows this dialog again with other values can
    // change neither the function being run nor the amount in the toast.
    Callback callback = resultcallback;
    int quantity = _quantity;
    callback(true);
    Close();
    Qirv::Toast::Toast::Message("shop.buy_gold_success", {std::to_string(quantity)});
}
