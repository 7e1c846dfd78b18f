#pragma once
// A shop tile: one offer of a shop screen, its name and price, and a tap
// that the screen hears. The variants add what their kind of offer shows:
// a chest with its league, a daily card or chest, a free chest with its
// cooldown, a resource pack, a diamond pack with a store price and a
// time-limited special deal. A tile that removes itself (a special deal
// bought or run out) tells the screen, which builds its tiles again.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "foundation/localization/LocalBehaviour.h"

class ShopItemModel;
class ShopItemAsset;
class ChestInfoAsset;
class CardDisplay_Shop;

class ShopItemUI : public engine::Component {
public:
    using OnItemSelected = engine::Event<ShopItemUI*, std::shared_ptr<ShopItemModel>>;
    using SelectedListener = std::function<void(ShopItemUI*, std::shared_ptr<ShopItemModel>)>;

    static void Describe(engine::Fields<ShopItemUI>& f);

    void SetData(std::shared_ptr<ShopItemModel> offer);
    void UpdateUI(const std::shared_ptr<ShopItemModel>& offer);
    void SetSelectedListener(SelectedListener listener);
    void SetDestroyedListener(std::function<void()> listener);
    void SetForceShopRequestDataListener(std::function<void()> listener);
    void OnClick();
    /// Redraws now (delay 0) or after `delay` seconds.
    void RefreshUI(float delay);
    void NotifyDestroy();

    const std::shared_ptr<ShopItemModel>& Model() const { return _model; }
    ShopItemAsset* Asset() const { return _asset; }
    engine::Button* ItemButton() const { return _btnItem.Get(); }
    Qirv::Localization::LocalBehaviour* PriceText() const { return _txtPrice.Get(); }
    Qirv::Localization::LocalBehaviour* NameText() const { return _txtName.Get(); }

    /// The price phrase of a price type; "" for a type outside the table.
    static std::string PricePhrase(const std::string& priceType);
    /// The first two dot-separated parts of an id ("Chest.Fire.3" gives "Chest.Fire").
    static std::string ChestFamily(const std::string& itemId);

    engine::Ref<engine::Button> _btnItem;
    engine::Ref<Qirv::Localization::LocalBehaviour> _txtPrice;
    engine::Ref<Qirv::Localization::LocalBehaviour> _txtName;

protected:
    /// The tile's own button when none is named.
    void Awake() override;
    virtual void OnUpdateUI(const std::shared_ptr<ShopItemModel>& offer) { (void)offer; }
    virtual void OnRefreshUI() { UpdateUI(_model); }
    /// Removes the tile and tells the screen.
    void DestroySelf();
    /// Shows a chest in a chest picture through the chest layer, else its still art.
    static void LoadChestPicture(engine::Object* picture, const std::string& chestId);

    OnItemSelected _onSelected;
    engine::Event<> _onDestroyed;
    engine::Event<> _onForceRequestData;
    std::shared_ptr<ShopItemModel> _model;
    ShopItemAsset* _asset = nullptr;

private:
    engine::Routine DelayedRefresh(float delay);
    bool _destroyed = false;
};

class ShopItemUI_Chest : public ShopItemUI {
public:
    static void Describe(engine::Fields<ShopItemUI_Chest>& f);
    void OnResetClick();

    engine::Ref<engine::Image> _imgLeague;
    engine::Ref<engine::Object> _chestController;
    bool isLoaded = false;

protected:
    void OnUpdateUI(const std::shared_ptr<ShopItemModel>& offer) override;
};

class ShopItemUI_Daily : public ShopItemUI {
public:
    static void Describe(engine::Fields<ShopItemUI_Daily>& f);

    engine::Ref<CardDisplay_Shop> _cardShop;
    engine::Ref<engine::Text> _txtQuantity;
    engine::Ref<engine::Image> _imgFrame;
    engine::Ref<engine::Sprite> _sprFree;
    engine::Ref<engine::Object> _chestController;

protected:
    void OnUpdateUI(const std::shared_ptr<ShopItemModel>& offer) override;
    void OnRefreshUI() override;
};

class ShopItemUI_FreeChest : public ShopItemUI {
public:
    static void Describe(engine::Fields<ShopItemUI_FreeChest>& f);

    void SetRefreshTime(double t) { _refreshTime = t; }
    void ShowCoolDown();
    void ShowFreeChest();
    void ShowAdsChest();
    void ActiveButton(bool active);
    bool CoolingDown() const { return _coolDownRunning; }

    engine::Ref<engine::Object> _chestController;
    engine::Ref<Qirv::Localization::LocalBehaviour> _txtpricefree;
    std::string _freePharse, _videoPharse;
    engine::Ref<engine::Object> _nextNode;
    engine::Ref<Qirv::Localization::LocalBehaviour> _txtLocalizedName;
    double _refreshTime = 0;

protected:
    void Awake() override;
    void OnUpdateUI(const std::shared_ptr<ShopItemModel>& offer) override;

private:
    engine::Routine CoolDown();
    engine::RoutineId _coolDown{};
    bool _coolDownRunning = false;
};

class ShopItemUI_Resource : public ShopItemUI {
public:
    static void Describe(engine::Fields<ShopItemUI_Resource>& f);

    engine::Ref<engine::Text> _txtQuantity;
    engine::Ref<engine::Image> _imgThumbail;
    engine::Ref<engine::Object> _moreValueNode;

protected:
    void OnUpdateUI(const std::shared_ptr<ShopItemModel>& offer) override;
};

class ShopItemUI_ResourceDiamond : public ShopItemUI_Resource {
public:
    static void Describe(engine::Fields<ShopItemUI_ResourceDiamond>& f);
    void SetLocalPrice(std::string text) { _localizePrice = std::move(text); }

    engine::Ref<engine::Text> _txtCashPrice;
    std::string _localizePrice;

protected:
    void OnUpdateUI(const std::shared_ptr<ShopItemModel>& offer) override;
};

class ShopItemUI_SpecialDeal : public ShopItemUI {
public:
    static void Describe(engine::Fields<ShopItemUI_SpecialDeal>& f);
    void SetLocalPrice(std::string text) { _localizePrice = std::move(text); }
    void SetRefreshTime(double t) { _refreshTime = t; }
    /// The name of the deal's reward chest, or "".
    std::string RewardChestId() const;

    engine::Ref<engine::Text> _txtCashPrice;
    engine::Ref<Qirv::Localization::LocalBehaviour> _txtRefreshTime;
    engine::Ref<ChestInfoAsset> _chestInfoAsset;
    std::string _localizePrice;
    double _refreshTime = 0;

protected:
    void Start() override;
    void OnUpdateUI(const std::shared_ptr<ShopItemModel>& offer) override;

private:
    engine::Routine CountDown();
};

/// One reward line of a special deal.
class SpecialDealItemUI : public engine::Component {
public:
    static void Describe(engine::Fields<SpecialDealItemUI>& f);
    void SetName(const std::string& text);
    void SetQuantity(int n);
    void SetSprite(engine::Ref<engine::Sprite> sprite);

    engine::Ref<engine::Text> _txtName;
    engine::Ref<engine::Text> _txtQuantity;
    engine::Ref<engine::Image> _imgIcon;
};
