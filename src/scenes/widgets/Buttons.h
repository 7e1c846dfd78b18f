#pragma once
// Buttons with two looks and small counting or relaying buttons: a toggle
// whose phrase and sprite follow its state, a language button, the
// upgrade button of the television-box card manager and a test counter.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "engine/ui/Toggle.h"
#include "foundation/localization/LocalBehaviour.h"

class ToogleLocalizedButton : public engine::Component {
public:
    static void Describe(engine::Fields<ToogleLocalizedButton>& f);
    void Apply(bool on);

    engine::Ref<engine::Toggle> Toggle;
    engine::Ref<Qirv::Localization::LocalBehaviour> TargetText;
    std::string PhraseOn, PhraseOff;
    engine::Ref<engine::Image> TargetGraphic;
    engine::Ref<engine::Sprite> SpriteOn, SpriteOff;

protected:
    void Start() override;
};

class Button_Language : public engine::Component {
public:
    static void Describe(engine::Fields<Button_Language>& f);
    bool Selected() const { return _selected; }
    void SetSelected(bool selected);

    engine::Ref<engine::Object> indicator;
    engine::Ref<engine::Sprite> selectedSprite, normalSprite;
    std::string language;

private:
    bool _selected = false;
};

/// What the upgrade button asks of the card manager it sits in.
class IUpgradeCardScreen {
public:
    virtual ~IUpgradeCardScreen() = default;
    virtual void UpgrageTheCard() = 0;
    virtual void Close() = 0;
};

class UpgardeButton : public engine::Component {
public:
    static void Describe(engine::Fields<UpgardeButton>& f);
    void Upgrade();
    void Close();

    engine::Ref<engine::Object> manageCard;

private:
    IUpgradeCardScreen* Screen() const;
};

/// Counts up by five on each click, wrapping at its maximum.
class CharButton : public engine::Component {
public:
    static void Describe(engine::Fields<CharButton>& f);
    void OnClick();
    int Amount() const { return _amount; }
    const std::string& TypeId() const { return _typeId; }

    engine::Ref<engine::Text> _text;
    std::string _typeId;
    int _maxAmount = 20;

protected:
    void Start() override;

private:
    void ShowAmount();
    int _amount = 0;
};
