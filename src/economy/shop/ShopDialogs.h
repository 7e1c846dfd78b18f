#pragma once
// The two dialogs that confirm a purchase before a shop screen raises its
// selection. ShopDetailCard shows a card offer (name, rarity, a row of card
// pictures, the price and the way to the card's next level) and plays a
// short buying animation; Popup_ConfirmBuyCard confirms a gold pack paid in
// diamonds and sends the player to the diamond packs when the diamonds do
// not reach. Neither changes a balance: they decide, then call back true.

#include <functional>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/content/Template.h"
#include "engine/core/Routine.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Slider.h"
#include "foundation/localization/LocalBehaviour.h"
#include "scenes/Popup.h"

/// The way to a card's next level: what is held, what the purchase brings
/// and what the level needs. The bar rises from the held share to the new
/// one when its animation runs.
class ShopCardProgressBar : public engine::Component {
public:
    static void Describe(engine::Fields<ShopCardProgressBar>& f);
    void SetValues(int current, int target, int required);
    void StartAnimation();
    int Current() const { return _current; }
    int Target() const { return _target; }
    int Required() const { return _required; }
    bool Animated() const { return _animated; }

    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::Text> txtValue;
    float duration = 0.5f;

private:
    engine::Routine Rise();
    void ShowValue(int value);
    int _current = 0, _target = 0, _required = 0;
    bool _animated = false;
};

class ShopDetailCard : public Popup {
public:
    using Callback = std::function<void(bool)>;
    static void Describe(engine::Fields<ShopDetailCard>& f);

    void Show(const std::string& cardId, int price, const std::string& priceType, int cardwanttobuy, Callback callback,
              MainHudDisplayFlag mainhud);
    void OnBuyClick();
    void Buycard();
    void Close() override;
    void LoadCardDisplayQuantity(int n);
    void LoadCardDisplayImage(engine::Ref<engine::Sprite> sprite);
    void LoadCardAnimationImage(engine::Ref<engine::Sprite> sprite);
    void LoadRestCardAnimationImage(engine::Ref<engine::Sprite> sprite);

    bool Animating() const { return _animating; }
    bool Purchased() const { return _purchased; }
    bool IsMaxLevel() const { return _isMaxLevel; }
    int CardAnimationTotal() const { return _cardAnimationToTal; }

    engine::Ref<Qirv::Localization::LocalBehaviour> _cardName, _cardRarity;
    int _cardQuantity = 0;
    engine::Ref<engine::Animator> _buyArea;
    engine::Ref<engine::Button> _btnBuy;
    engine::Ref<engine::Text> _txtPrice;
    engine::Ref<ShopCardProgressBar> _progressBar;
    engine::Ref<engine::Animator> _cardGroup;
    std::vector<engine::Ref<engine::Image>> _cardDisplay;
    std::vector<engine::Ref<engine::Image>> _cardAnimation;
    engine::Ref<engine::Button> _btnShowcardDetail;
    engine::Ref<engine::Template> _popupCardDetailRef;
    engine::Ref<engine::Object> _txtmaxLevel;
    bool _isMaxLevel = false;
    Callback resultCallBack;
    bool _purchased = false, _animating = false;
    int _cardAnimationToTal = 4;
    int _price = 0;
    std::string _priceType;

protected:
    void OnAwake() override;

private:
    engine::Routine BuyAnimation();
    engine::Routine DelayedProgress();
    void OnCheck(bool ok);
    std::string _cardId;
};

class Popup_ConfirmBuyCard : public Popup {
public:
    using Callback = std::function<void(bool)>;
    static void Describe(engine::Fields<Popup_ConfirmBuyCard>& f);

    void Show(const std::string& itemID, int cost, int quanity, Callback callback);
    void OnBuyClick();

    engine::Ref<engine::Image> _imageCard;
    engine::Ref<Qirv::Localization::LocalBehaviour> _txttile;
    engine::Ref<engine::Text> _txtCost, _txtQuantity;
    engine::Ref<engine::Button> _btnBuys;
    Callback resultcallback;

protected:
    void OnAwake() override;

private:
    int _cost = 0, _quantity = 0;
};
