// The army set-up pop-up, the deck selector and the troop-amount panel on
// a new game's data: what a close hands back (nothing for an unchanged
// army, whose troop amounts stay as stored), equipping a card, the empty
// slot, the selector's layouts and the order of its listeners.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "../../engine/render/HiddenDisplay.h"
#include "../../foundation/localization/BothLanguages.h"
#include "../../scenes/ScreenBox.h"
#include "../BattleScreenFixture.h"
#include "battle/BattleTypes.h"
#include "data/DataTypes.h"
#include "data/assets/CardAsset.h"
#include "data/assets/CharacterAsset.h"
#include "data/player/Player.h"
#include "economy/cards/CardTypes.h"
#include "economy/deck/DeckTypes.h"
#include "economy/deck/Popup_ManageCard.h"
#include "economy/reddots/RedDotTypes.h"
#include "engine/anim/Animator.h"
#include "engine/content/Instantiate.h"
#include "engine/content/SceneLoader.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Alignment.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/GridLayout.h"
#include "engine/render/LayoutSystem.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Application.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ScrollRect.h"
#include "foundation/localization/LocalText.h"
#include "foundation/localization/Translator.h"
#include "foundation/localization/TranslatorAsset.h"
#include "modes/army/ArmyTypes.h"
#include "modes/army/DeckSelectionUI.h"
#include "modes/army/Popup_SetupArmy.h"
#include "modes/army/PrepareArmyUI.h"
#include "navigation/DpadItem.h"
#include "navigation/DpadLayer.h"
#include "scenes/hud/HudTypes.h"
#include "scenes/info/InfoTypes.h"
#include "scenes/widgets/WidgetTypes.h"

using namespace scenetest;

namespace {

std::shared_ptr<CharData_Server> Slot(const std::string& id, int quantity) {
    return std::make_shared<CharData_Server>(id, 1, quantity);
}

struct ArmySetupScreen : BattleScreenFixture {
    Player* player = nullptr;
    std::vector<std::pair<std::string, std::shared_ptr<ArmyData_Server>>> results;

    void SetUp() override {
        SceneFixture::SetUp();
        player = StartBattleScreens({RegisterRedDotTypes,  // the cards' red dots
                                     RegisterDeckTypes, RegisterArmyTypes});
    }

    Popup_SetupArmy* Open(const std::string& key = "Army.Attack.1") {
        engine::Object* made = engine::Instantiate("Army/Popup_SetupArmy");
        auto* popup = made ? made->GetComponent<Popup_SetupArmy>() : nullptr;
        EXPECT_NE(popup, nullptr);
        if (!popup) return nullptr;
        popup->SetSetupResult([this](const std::string& k, std::shared_ptr<ArmyData_Server> army) {
            results.emplace_back(k, std::move(army));
        });
        popup->Show(key, false);
        Frames(2);
        return popup;
    }

    static CardDisplay_Simple* GridCard(Popup_SetupArmy* popup, const std::string& cardId) {
        for (auto* card : popup->gridTransform->GetObject()->GetComponentsInChildren<CardDisplay_Simple>())
            if (card->CardId() == cardId && !card->GetObject()->IsDestroying()) return card;
        return nullptr;
    }

    /// Picks a grid card and presses its menu's use button.
    void Use(Popup_SetupArmy* popup, const std::string& cardId) {
        CardDisplay_Simple* card = GridCard(popup, cardId);
        ASSERT_NE(card, nullptr) << cardId;
        popup->SelectCard(card);
        Frames(1);
        CardDisplay_MenuEquip* menu = CardDisplay_MenuEquip::CurrentMenu();
        ASSERT_NE(menu, nullptr);
        menu->btnUse->Click();
        Frames(1);
    }
};

// The pop-up opens with no slot picked and an empty grid; picking the
// infantry's slot lists its cards, its equipped one marked.
TEST_F(ArmySetupScreen, OpensOnAnEmptyGridUntilASlotIsPicked) {
    Popup_SetupArmy* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->CurrentSlot(), nullptr);
    EXPECT_TRUE(popup->gridTransform->GetObject()->GetComponentsInChildren<CardDisplay_Simple>().empty());
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(popup->Slot(i)->Selected()) << i;

    popup->OnTroopSlotClick(popup->Slot(0));
    Frames(1);
    EXPECT_EQ(popup->CurrentSlot(), popup->Slot(0));
    CardDisplay_Simple* swordsman = GridCard(popup, "Card.Swordsman");
    ASSERT_NE(swordsman, nullptr);
    EXPECT_EQ(popup->EquipedCard(), swordsman);
    EXPECT_EQ(GridCard(popup, "Card.Bowman"), nullptr) << "only the infantry's cards";
}

// A card's menu sets its two buttons wider than the card; the list keeps
// room for them, so the first card's Details is not cut by the list's
// left edge.
TEST_F(ArmySetupScreen, TheFirstCardsMenuStaysInsideTheList) {
    Popup_SetupArmy* popup = Open();
    ASSERT_NE(popup, nullptr);
    popup->OnTroopSlotClick(popup->Slot(0));  // the infantry's cards
    Frames(1);
    engine::Transform* viewport = popup->gridTransform->Parent();
    ASSERT_NE(viewport, nullptr);
    auto left = [](engine::Transform* t) {
        glm::vec3 c[4];
        t->WorldCorners(c);
        float lo = c[0].x;
        for (const glm::vec3& p : c) lo = std::min(lo, p.x);
        return lo;
    };
    CardDisplay_Simple* card = GridCard(popup, "Card.Swordsman");  // the infantry's only card
    ASSERT_NE(card, nullptr);
    popup->SelectCard(card);
    Frames(1);
    // Laid out as a drawn frame would lay it.
    engine::LayoutSystem::Run(*popup->GetObject());
    CardDisplay_MenuEquip* menu = CardDisplay_MenuEquip::CurrentMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_GE(left(menu->btnInfo->GetTransform()), left(viewport)) << "Details is cut by the list's edge";
}

// A slot with few cards fills the rest of the row with outlined places,
// after its cards, that take no taps; every slot's row is rebuilt, so the
// places never pile up, and a slot with enough cards gets none.
TEST_F(ArmySetupScreen, AShortCardListIsFilledWithOutlinedPlaces) {
    Popup_SetupArmy* popup = Open();
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->socketCount, 4);
    auto row = [&] {
        std::vector<engine::Object*> live;
        engine::Object* grid = popup->gridTransform->GetObject();
        for (size_t i = 0; i < grid->ChildCount(); ++i)
            if (!grid->Child(i)->IsDestroying()) live.push_back(grid->Child(i));
        return live;
    };
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        popup->OnTroopSlotClick(popup->Slot(i));
        Frames(1);
        const size_t cards = popup->Slot(i)->cardList.size();
        ASSERT_GE(cards, 1u);
        std::vector<engine::Object*> live = row();
        ASSERT_EQ(live.size(), std::max<size_t>(cards, 4));
        for (size_t n = 0; n < live.size(); ++n) {
            const bool socket = live[n]->Name() == "Socket";
            EXPECT_EQ(socket, n >= cards) << "cards first, then the empty places";
            if (socket) {
                EXPECT_TRUE(live[n]->GetComponentsInChildren<engine::Button>().empty());
            }
        }
    }
    popup->socketCount = 1;
    popup->OnTroopSlotClick(popup->Slot(0));
    Frames(1);
    ASSERT_EQ(row().size(), 1u) << "a full row has no empty places";
    EXPECT_NE(GridCard(popup, "Card.Swordsman"), nullptr);
}

// A slot with more cards than the row's four places: the row starts at the
// list's padding, not where four centred places would start, and every card
// lies in sight at some point of the list's scroll, the last at its end.
// Opened, the list's end cuts a card with a good part of it in sight, the
// sign that the row goes on. The first card's menu still fits, and a short
// row keeps its four places centred in the list, at its own narrower gap.
TEST_F(ArmySetupScreen, ALongCardRowStartsAtTheListsPaddingAndScrollsToEveryCard) {
    for (const char* id : {"Card.ArabSpearman", "Card.Pikeman", "Card.Knight", "Card.Samurai", "Card.Impaler"})
        player->AddCard(id, 1);
    Popup_SetupArmy* popup = Open();
    ASSERT_NE(popup, nullptr);
    popup->OnTroopSlotClick(popup->Slot(0));  // the infantry's cards
    Frames(1);
    engine::Object* root = popup->GetObject();
    engine::LayoutSystem::Run(*root);
    auto box = [](engine::Object* o) {
        glm::vec3 c[4];
        o->GetTransform()->WorldCorners(c);
        return std::pair{std::min(c[0].x, c[2].x), std::max(c[0].x, c[2].x)};
    };
    engine::Object* viewport = popup->gridTransform->Parent()->GetObject();
    const auto [viewLeft, viewRight] = box(viewport);
    // One canvas unit, in the world's.
    const float unit = (viewRight - viewLeft) / viewport->GetTransform()->Size().x;
    const std::vector<std::string> ids = popup->Slot(0)->cardList;
    ASSERT_EQ(ids.size(), 6u);
    std::vector<engine::Object*> cards;
    for (const std::string& id : ids) {
        CardDisplay_Simple* card = GridCard(popup, id);
        ASSERT_NE(card, nullptr) << id;
        cards.push_back(card->GetObject());
    }
    const float inset = box(cards[0]).first - viewLeft;
    EXPECT_GE(inset, 0.0f);
    EXPECT_LT(inset, 100 * unit) << "the first card stands " << inset / unit << " units in from the list's edge";
    EXPECT_GT(box(cards.back()).second, viewRight) << "six cards run past the list's end";
    const float cardWidth = box(cards[0]).second - box(cards[0]).first;
    const float longPitch = box(cards[1]).first - box(cards[0]).first;
    // The list's end cuts a card, a good part of it in sight, so the row
    // shows that it goes on.
    bool cut = false;
    for (engine::Object* card : cards) {
        auto [l, r] = box(card);
        if (l < viewRight && r > viewRight) {
            cut = true;
            EXPECT_GE(viewRight - l, (r - l) / 3) << "only a sliver of the card at the edge shows";
        }
    }
    EXPECT_TRUE(cut) << "the list's end falls between two cards";

    auto* list = root->Find("Frame/Body/List")->GetComponent<engine::ScrollRect>();
    ASSERT_NE(list, nullptr);
    std::vector<bool> seen(cards.size(), false);
    for (float at : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}) {
        list->SetHorizontalNormalizedPosition(at);
        engine::LayoutSystem::Run(*root);
        for (size_t i = 0; i < cards.size(); ++i) {
            auto [l, r] = box(cards[i]);
            if (l >= viewLeft - unit && r <= viewRight + unit) seen[i] = true;
        }
    }
    for (size_t i = 0; i < cards.size(); ++i) EXPECT_TRUE(seen[i]) << ids[i] << " is never in sight";
    EXPECT_LE(box(cards.back()).second, viewRight + unit) << "the list's end shows the last card whole";

    // Back at the start, the first card's menu keeps inside the list.
    list->SetHorizontalNormalizedPosition(0);
    popup->SelectCard(GridCard(popup, ids[0]));
    Frames(1);
    engine::LayoutSystem::Run(*root);
    CardDisplay_MenuEquip* menu = CardDisplay_MenuEquip::CurrentMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_GE(box(menu->btnInfo->GetObject()).first, viewLeft) << "Details is cut by the list's edge";

    // The skirmishers' two cards and two outlines stand centred, with the list
    // opened at its start again.
    popup->OnTroopSlotClick(popup->Slot(1));
    Frames(1);
    engine::LayoutSystem::Run(*root);
    float lo = INFINITY, hi = -INFINITY;
    engine::Object* grid = popup->gridTransform->GetObject();
    for (size_t i = 0; i < grid->ChildCount(); ++i)
        if (!grid->Child(i)->IsDestroying()) {
            auto [l, r] = box(grid->Child(i));
            lo = std::min(lo, l);
            hi = std::max(hi, r);
        }
    EXPECT_NEAR(lo - viewLeft, viewRight - hi, 12 * unit) << "four places centred in the list";
    // ...closer together than the long row's cards, whose wider gap is not kept.
    const float shortGap = (hi - lo - 4 * cardWidth) / 3;
    EXPECT_LT(shortGap, longPitch - cardWidth - unit) << "the short row keeps the long row's gap";
}

// In Persian the set-up reads from the right: the infantry's slot stands
// rightmost with Confirm beyond the adviser's at the left, and in the card
// row the first card stands rightmost, the next at its left and the
// outlines beyond, so the arrows, which go by place on screen, step to the
// card beside; English keeps both rows from the left.
TEST_F(ArmySetupScreen, InPersianTheCardRowRunsFromTheRight) {
    using Qirv::Localization::Translator;
    const BothLanguages languages;
    using scenetest::WorldCentreX;
    for (const char* language : {Translator::kDefaultLanguage, Translator::kPersian}) {
        SCOPED_TRACE(language);
        const bool persian = ShowLanguage(language);
        ASSERT_EQ(Translator::Default().CurrentLanguage(), language);
        Popup_SetupArmy* popup = Open();
        ASSERT_NE(popup, nullptr);
        popup->OnTroopSlotClick(popup->Slot(1));  // the skirmishers: two cards
        Frames(1);
        engine::LayoutSystem::Run(*popup->GetObject());
        const auto& ids = popup->Slot(1)->cardList;
        ASSERT_EQ(ids.size(), 2u);
        CardDisplay_Simple* first = GridCard(popup, ids[0]);
        CardDisplay_Simple* second = GridCard(popup, ids[1]);
        ASSERT_TRUE(first && second);
        const float a = WorldCentreX(first->GetObject()), b = WorldCentreX(second->GetObject());
        std::vector<float> outlines;
        engine::Object* grid = popup->gridTransform->GetObject();
        for (size_t i = 0; i < grid->ChildCount(); ++i)
            if (!grid->Child(i)->IsDestroying() && grid->Child(i)->Name() == "Socket")
                outlines.push_back(WorldCentreX(grid->Child(i)));
        ASSERT_EQ(outlines.size(), 2u);
        if (persian) {
            EXPECT_GT(a, b) << "the first card stands rightmost";
            for (float x : outlines) EXPECT_LT(x, b) << "the outlines follow at the cards' left";
        } else {
            EXPECT_LT(a, b);
            for (float x : outlines) EXPECT_GT(x, b);
        }
        // The row hangs from its reading end: the first card keeps inside
        // the list's side where reading starts.
        engine::Transform* viewport = popup->gridTransform->Parent();
        glm::vec3 v[4];
        viewport->WorldCorners(v);
        const float mid = (v[0].x + v[2].x) / 2;
        EXPECT_EQ(a > mid, persian);
        float slotX[5];
        for (int i = 0; i < 5; ++i) slotX[i] = WorldCentreX(popup->Slot(i)->GetObject());
        for (int i = 0; i + 1 < 5; ++i) EXPECT_EQ(slotX[i] > slotX[i + 1], persian) << "slot " << i;
        engine::Object* confirm = popup->GetObject()->Find("Frame/Body/btnConfirm");
        ASSERT_NE(confirm, nullptr);
        EXPECT_EQ(WorldCentreX(confirm) < slotX[4], persian) << "Confirm lies beyond the adviser's slot";
        popup->Close();
        Frames(1);
    }
    engine::Application::Preferences().SetString(Translator::kLanguageKey, Translator::kDefaultLanguage);
}

// The card manager reads from the right in Persian as the set-up does: the
// infantry's slot rightmost, a group's caption at the right with its info
// button left of it and its cards from the right; the deck tabs keep the
// left corner in both languages, clear of the close control in the right,
// and there run from the right too, the first deck's tab nearest the title.
TEST_F(ArmySetupScreen, InPersianTheCardManagerReadsFromTheRight) {
    using Qirv::Localization::Translator;
    const BothLanguages languages;
    RegisterInfoTypes();  // the manager's kind explainer
    auto box = [](engine::Object* o) {
        glm::vec3 c[4];
        o->GetTransform()->WorldCorners(c);
        return std::pair{std::min(c[0].x, c[2].x), std::max(c[0].x, c[2].x)};
    };
    auto centreX = [&](engine::Object* o) {
        auto [l, r] = box(o);
        return (l + r) / 2;
    };
    for (const char* language : {Translator::kDefaultLanguage, Translator::kPersian}) {
        SCOPED_TRACE(language);
        const bool persian = ShowLanguage(language);
        ASSERT_EQ(Translator::Default().CurrentLanguage(), language);
        engine::Object* manager = engine::Instantiate("Deck/Popup_ManageCard");
        ASSERT_NE(manager, nullptr);
        Frames(2);
        engine::LayoutSystem::Run(*manager);
        engine::Object* body = manager->Find("Frame/Body");
        ASSERT_NE(body, nullptr);
        engine::Object *inf = body->Find("Slots/EmptyInf"), *adv = body->Find("Slots/EmptyAdv");
        engine::Object *tab = body->Find("Tabs/Deck1"), *last = body->Find("Tabs/Deck3");
        engine::Object* close = manager->Find("Frame/butClose");
        engine::Object *header = body->Find("List/Viewport/Content/Header0"),
                       *info = body->Find("List/Viewport/Content/Header0/btnInfo");
        ASSERT_TRUE(inf && adv && tab && last && close && header && info);
        EXPECT_EQ(centreX(inf) > centreX(adv), persian);
        EXPECT_EQ(centreX(tab) > centreX(last), persian) << "the deck tabs run from the reading side";
        EXPECT_LT(std::max(box(tab).second, box(last).second), box(close).first);
        EXPECT_EQ(centreX(info) < centreX(header), persian);
        auto* grid = body->Find("List/Viewport/Content/Group0")->GetComponent<engine::GridLayout>();
        ASSERT_NE(grid, nullptr);
        EXPECT_EQ(grid->RightToLeft(), persian) << "the group's cards run from the caption's side";
        engine::Object::Destroy(manager);
        Frames(1);
    }
    engine::Application::Preferences().SetString(Translator::kLanguageKey, Translator::kDefaultLanguage);
}

// The card manager's list opens on a whole group: the first caption and
// the whole first row of cards, level bars and all, inside the list's
// visible part. A card the remote comes back to after a swap (the list
// having gone back to its top) is brought into view with the frame the
// remote draws around it, even from the last group.
TEST_F(ArmySetupScreen, TheCardManagersListShowsWholeCardsAndTheFocusedOne) {
    RegisterInfoTypes();  // the manager's kind explainer
    auto world = [](engine::Object* o) {
        glm::vec3 c[4];
        o->GetTransform()->WorldCorners(c);
        return Around({{c[0].x, c[0].y}, {c[1].x, c[1].y}, {c[2].x, c[2].y}, {c[3].x, c[3].y}});
    };
    engine::Object* made = engine::Instantiate("Deck/Popup_ManageCard");
    auto* manager = made ? made->GetComponent<Popup_ManageCard>() : nullptr;
    ASSERT_NE(manager, nullptr);
    manager->Show(true, nullptr);
    Frames(3);
    // Laid out as a drawn frame would lay it, and the list settled on that.
    engine::LayoutSystem::Run(*made);
    Frames(2);
    engine::LayoutSystem::Run(*made);
    engine::Object* viewport = made->Find("Frame/Body/List/Viewport");
    ASSERT_NE(viewport, nullptr);
    const Box view = world(viewport);
    EXPECT_TRUE(world(made->Find("Frame/Body/List/Viewport/Content/Header0")).Within(view));
    const std::vector<CardDisplay*> first = manager->GroupCards(0);
    ASSERT_GE(first.size(), 5u);
    for (size_t i = 0; i < 5; ++i)
        EXPECT_TRUE(world(first[i]->GetObject()).Within(view))
            << "card " << i << " of the first row is cut: " << world(first[i]->GetObject()) << " in " << view;
    // The slots above the list stay clear of it.
    EXPECT_FALSE(world(manager->Slot(0)->GetObject()).Meets(world(made->Find("Frame/Body/List"))));

    // The remote on an adviser of the last group, whose card pop-up puts it in the deck.
    const std::vector<CardDisplay*> last = manager->GroupCards(4);
    ASSERT_FALSE(last.empty());
    CardDisplay* card = last.back();
    auto* layer = made->GetComponent<DpadInput::DpadLayer>();
    auto* item = card->GetObject()->GetComponentInChildren<DpadInput::DpadItem>(false);
    ASSERT_TRUE(layer && item);
    layer->FocusItem(item);
    manager->EquipCard(card);
    Frames(30);  // the swap and the list's glide
    engine::LayoutSystem::Run(*made);
    ASSERT_EQ(layer->CurrentItem(), item);
    EXPECT_TRUE(world(card->GetObject()).Within(view)) << "the focused card lies out of the list's sight";
    engine::Object::Destroy(made);
    Frames(1);
}

// A group's caption and its info button keep clear of the red dots that
// hang over the cards' upper right corners, in both reading directions: in
// Persian the caption ends above the first card's dot, in English the info
// button stands above the last one's.
TEST_F(ArmySetupScreen, TheCardManagersCaptionsKeepClearOfTheCardsDots) {
    using Qirv::Localization::Translator;
    // The caption's words take their width from the font, which needs a
    // drawing device.
    const testing_support::ShippedFonts fonts;
    ASSERT_TRUE(fonts);
    RegisterInfoTypes();  // the manager's kind explainer
    // Where a caption's letters stand across the screen.
    auto inked = [](engine::Object* o) {
        auto* text = o->GetComponent<engine::Text>();
        const Box box = OnScreen(o);
        const float width = text->PreferredSize().x * (box.x1 - box.x0) / o->GetTransform()->SizeDelta().x;
        const float x0 = box.x0 + (box.x1 - box.x0 - width) * engine::AlignX(text->GetAlignment());
        return Box{x0, box.y0, x0 + width, box.y1};
    };
    for (const char* language : {Translator::kDefaultLanguage, Translator::kPersian}) {
        SCOPED_TRACE(language);
        Translator::Default().SetCurrentLanguage(language);
        engine::Object* made = engine::Instantiate("Deck/Popup_ManageCard");
        auto* manager = made ? made->GetComponent<Popup_ManageCard>() : nullptr;
        ASSERT_NE(manager, nullptr);
        manager->Show(true, nullptr);
        Frames(3);
        const std::vector<CardDisplay*> row = manager->GroupCards(0);
        ASSERT_GE(row.size(), 5u);
        // Every card of the first row with its dot showing.
        for (size_t i = 0; i < 5; ++i) row[i]->GetObject()->Find("RedDot")->SetActive(true);
        for (int pass = 0; pass < 3; ++pass) engine::LayoutSystem::Run(*made);
        engine::Object* header = made->Find("Frame/Body/List/Viewport/Content/Header0");
        ASSERT_NE(header, nullptr);
        const Box caption = inked(header);
        const Box info = OnScreen(header->Find("btnInfo"));
        const std::string& words = header->GetComponent<engine::Text>()->GetText();
        EXPECT_FALSE(words.empty() || words[0] == '<') << "the caption is a phrase: " << words;
        EXPECT_GT(caption.x1 - caption.x0, 0) << "the caption is measured";
        for (size_t i = 0; i < 5; ++i) {
            const Box dot = OnScreen(row[i]->GetObject()->Find("RedDot/Notice"));
            EXPECT_FALSE(caption.Meets(dot))
                << "the caption at " << caption << " touches card " << i << "'s dot at " << dot;
            EXPECT_FALSE(info.Meets(dot))
                << "the info button at " << info << " touches card " << i << "'s dot at " << dot;
        }
        engine::Object::Destroy(made);
        Frames(1);
    }
    Translator::Default().SetCurrentLanguage(Translator::kDefaultLanguage);
}

TEST_F(ArmySetupScreen, AnUnchangedArmyIsNotReportedAndKeepsItsStoredAmounts) {
    Popup_SetupArmy* popup = Open();
    ASSERT_NE(popup, nullptr);
    // The stored deck has eight swordsmen; a card alone would bring fewer.
    auto built = popup->GetArmyDataFromDeck();
    ASSERT_TRUE(built->Inf);
    EXPECT_EQ(built->Inf->Quantity(), 8);
    EXPECT_EQ(built->Cav->Quantity(), 4);

    // Choosing the card already equipped only closes the menu.
    popup->OnTroopSlotClick(popup->Slot(1));
    Frames(1);
    EXPECT_EQ(popup->EquipedCard(), GridCard(popup, "Card.Bowman"));
    Use(popup, "Card.Bowman");
    EXPECT_EQ(CardDisplay_MenuEquip::CurrentMenu(), nullptr);

    popup->Close();
    Frames(2);
    EXPECT_TRUE(results.empty());
    EXPECT_EQ(player->GetArmySetup("Army.Attack.1")->Inf->Quantity(), 8);
}

TEST_F(ArmySetupScreen, EquippingAnotherCardReportsTheChangedArmyOnce) {
    Popup_SetupArmy* popup = Open();
    ASSERT_NE(popup, nullptr);
    popup->OnTroopSlotClick(popup->Slot(1));
    Frames(1);
    EXPECT_TRUE(popup->Slot(1)->Selected());
    EXPECT_FALSE(popup->Slot(0)->Selected());
    ASSERT_NE(GridCard(popup, "Card.Longbowman"), nullptr);
    EXPECT_EQ(GridCard(popup, "Card.Swordsman"), nullptr);  // only the slot's class is listed

    Use(popup, "Card.Longbowman");
    EXPECT_EQ(popup->EquipedCard(), GridCard(popup, "Card.Longbowman"));
    EXPECT_FALSE(GridCard(popup, "Card.Bowman")->Equiped());
    ASSERT_TRUE(popup->Slot(1)->Data);
    EXPECT_EQ(popup->Slot(1)->Data->id, "Card.Longbowman");
    const int troopCount = popup->Slot(1)->Data->troopCount;

    popup->OnConfirmSetupClick();
    Frames(2);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].first, "Army.Attack.1");
    const ArmyData_Server& army = *results[0].second;
    ASSERT_TRUE(army.Skr);
    EXPECT_EQ(army.Skr->CharId(), "Troop.Skr.Longbowman");
    EXPECT_EQ(army.Skr->Level(), 1);
    EXPECT_EQ(army.Skr->Quantity(), troopCount);
    // The slots left alone keep what was stored.
    EXPECT_EQ(army.Inf->Quantity(), 8);
    EXPECT_EQ(army.Adv->CharId(), "Advisor.None.Vesperin");
}

TEST_F(ArmySetupScreen, TheCloseControlAfterAChangeReportsItToo) {
    Popup_SetupArmy* popup = Open();
    ASSERT_NE(popup, nullptr);
    popup->OnTroopSlotClick(popup->Slot(1));
    Frames(1);
    Use(popup, "Card.Longbowman");
    popup->CloseButton()->Click();
    Frames(2);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].second->Skr->CharId(), "Troop.Skr.Longbowman");
}

TEST_F(ArmySetupScreen, AnEmptySlotReadsNoneAndGivesNoEntry) {
    auto army = std::make_shared<ArmyData_Server>();
    army->Inf = Slot("Troop.Inf.Swordsman", 8);
    army->Cav = Slot("", 0);
    player->SetArmySetup("Army.Attack.2", army);
    Popup_SetupArmy* popup = Open("Army.Attack.2");
    ASSERT_NE(popup, nullptr);

    PopupSetupArmy_TroopSlot* inf = popup->Slot(0);
    ASSERT_TRUE(inf->Data);
    EXPECT_TRUE(inf->imgTroop->GetObject()->ActiveSelf());
    EXPECT_EQ(inf->imgTroop->GetSprite(), inf->Data->cardIcon.Get());
    EXPECT_EQ(inf->txtLevel->PhraseName(), "common.level_with_param");
    for (int i : {1, 2}) {
        PopupSetupArmy_TroopSlot* slot = popup->Slot(i);
        EXPECT_FALSE(slot->Data) << i;
        EXPECT_FALSE(slot->imgTroop->GetObject()->ActiveSelf()) << i;
        EXPECT_EQ(slot->txtLevel->PhraseName(), "common.none") << i;
    }
    auto built = popup->GetArmyDataFromDeck();
    EXPECT_FALSE(built->Skr);
    EXPECT_TRUE(!built->Cav || built->Cav->CharId().empty());
    EXPECT_EQ(built->Inf->Quantity(), 8);
    // A stored empty entry and no entry count alike: nothing changed.
    popup->Close();
    Frames(2);
    EXPECT_TRUE(results.empty());
}

// A tap on a slot while the remote stands on another takes the remote
// along: one slot shows the focused look, the tapped one, and the arrows
// go on from there. The same holds for a card of the row below.
// Each slot's level stands inside the gold ring drawn on its panel (the
// ring's inner edge lies 14.5 units in from the panel's), with room to
// spare, the chosen slot that stands larger too, at every window shape and
// in both languages.
TEST_F(ArmySetupScreen, ASlotsLevelKeepsInsideItsPanelsGoldRing) {
    using Qirv::Localization::Translator;
    const testing_support::ShippedFonts fonts;
    ASSERT_TRUE(fonts);
    const BothLanguages languages;
    constexpr float kRing = 14.5f, kRoom = 3, kPanelWidth = 220;
    for (const char* language : {Translator::kDefaultLanguage, Translator::kPersian}) {
        ShowLanguage(language);
        for (auto [width, height] : kWindowSizes) {
            SCOPED_TRACE(fmt::format("{} at {}x{}", language, width, height));
            engine::Screen::SetSize(width, height);
            Popup_SetupArmy* popup = Open();
            ASSERT_NE(popup, nullptr);
            Frames(20);  // the chosen slot has grown
            for (int pass = 0; pass < 3; ++pass) engine::LayoutSystem::Run(*popup->GetObject());
            for (int i = 0; i < 5; ++i) {
                engine::Object* body = popup->Slot(i)->GetObject()->Find("Body");
                ASSERT_NE(body, nullptr);
                engine::Object* levelObject = body->Find("Level");
                ASSERT_NE(levelObject, nullptr);
                auto* level = levelObject->GetComponent<engine::Text>();
                ASSERT_NE(level, nullptr);
                EXPECT_FALSE(level->GetText().empty()) << i;
                const Box panel = OnScreen(body);
                const float inset = (kRing + kRoom) * (panel.x1 - panel.x0) / kPanelWidth;
                const Box inside{panel.x0 + inset, panel.y0 + inset, panel.x1 - inset, panel.y1 - inset};
                const Box text = OnScreen(levelObject);
                EXPECT_TRUE(text.Within(inside)) << "slot " << i << "'s level at " << text << " in " << inside;
                EXPECT_EQ(level->Lines().size(), 1u) << level->GetText();
            }
            engine::Object::Destroy(popup->GetObject());
            Frames(1);
        }
    }
    engine::Screen::SetSize(1280, 720);
}

TEST_F(ArmySetupScreen, ATapTakesTheRemotesFocusAlong) {
    Popup_SetupArmy* popup = Open();
    ASSERT_NE(popup, nullptr);
    Frames(30);  // eased in, its layer holding the keys
    auto* layer = popup->GetComponent<DpadInput::DpadLayer>();
    ASSERT_NE(layer, nullptr);
    auto item = [](engine::Object* o) { return o->GetComponent<DpadInput::DpadItem>(); };
    auto body = [&](int i) { return popup->Slot(i)->btnSelect->GetObject(); };
    auto tap = [&](engine::Object* o) {
        glm::vec2 at;
        ASSERT_TRUE(engine::EventSystem::ScreenCenter(o, at)) << o->Name();
        engine::Input::Scripted().Tap(at);
        Frames(4);
    };
    auto press = [&](engine::Key key) {
        engine::Input::Scripted().KeyPress(key);
        for (int i = 0; i < 60 && engine::Input::Scripted().Busy(); ++i) Frames();
        Frames(2);
    };
    ASSERT_EQ(layer->CurrentItem(), item(body(0)));

    tap(body(1));
    EXPECT_EQ(popup->CurrentSlot(), popup->Slot(1));
    EXPECT_EQ(layer->CurrentItem(), item(body(1)));
    for (int i = 0; i < Popup_SetupArmy::kSlots; ++i) {
        EXPECT_EQ(body(i)->GetComponent<engine::Button>()->IsFocused(), i == 1) << "slot " << i;
        EXPECT_EQ(body(i)->Find("FocusRing")->ActiveSelf(), i == 1) << "slot " << i;
    }
    press(engine::Key::Right);
    EXPECT_EQ(layer->CurrentItem(), item(body(2))) << "the keys go on from the tapped slot";

    // The remote on the bowmen's card, a tap on the longbowmen's: their
    // menu takes the keys, and once it has put them in the slot the keys
    // come back to the longbowmen, not to the bowmen.
    tap(body(1));
    engine::Object* bowman = GridCard(popup, "Card.Bowman")->btnSelect->GetObject();
    engine::Object* longbowman = GridCard(popup, "Card.Longbowman")->btnSelect->GetObject();
    layer->FocusItem(item(bowman));
    tap(longbowman);
    CardDisplay_MenuEquip* menu = CardDisplay_MenuEquip::CurrentMenu();
    ASSERT_NE(menu, nullptr);
    tap(menu->btnUse->GetObject());
    Frames(4);
    EXPECT_EQ(popup->EquipedCard(), GridCard(popup, "Card.Longbowman"));
    EXPECT_EQ(layer->CurrentItem(), item(longbowman));
    EXPECT_FALSE(bowman->GetComponent<engine::Button>()->IsFocused());
    EXPECT_FALSE(bowman->Find("FocusRing")->ActiveSelf());
    EXPECT_TRUE(longbowman->Find("FocusRing")->ActiveSelf());
}

// ---- the deck selector

struct DeckChoice : ArmySetupScreen {
    DeckSelectionUI* OpenSelector(int decks, bool autoDestroy) {
        engine::Object* made = engine::Instantiate("Army/DeckSelectionUI");
        auto* ui = made ? made->GetComponent<DeckSelectionUI>() : nullptr;
        EXPECT_NE(ui, nullptr);
        if (!ui) return nullptr;
        ui->SetAutoDestroy(autoDestroy);
        std::vector<DeckModel> models;
        for (int i = 1; i <= decks; ++i) {
            DeckModel m;
            m._deckNumber = i;
            m._armyKey = "Army.Attack." + std::to_string(i);
            m._armyData = player->GetArmySetup("Army.Attack.1");
            models.push_back(m);
        }
        ui->SetArmyDatas(models);
        return ui;
    }
};

TEST_F(DeckChoice, TheRowsTakeTheLayoutOfTheirCount) {
    struct Case {
        int decks;
        std::vector<const char*> anchors;
    };
    for (const Case& c : {Case{1, {"Pairs/One1"}}, Case{2, {"Pairs/Two1", "Pairs/Two2"}},
                          Case{3, {"Pairs/Three1", "Pairs/Three2", "Pairs/Three3"}}}) {
        DeckSelectionUI* ui = OpenSelector(c.decks, true);
        ASSERT_NE(ui, nullptr);
        Frames(1);
        for (int i = 0; i < 3; ++i) {
            DeckSumaryUI* row = ui->Deck(i);
            const bool shown = i < c.decks;
            EXPECT_EQ(row->GetObject()->ActiveSelf(), shown) << c.decks << " decks, row " << i;
            if (!shown) continue;
            engine::Object* atObject = ui->GetObject()->Find(c.anchors[i]);
            ASSERT_NE(atObject, nullptr);
            engine::Transform* at = atObject->GetTransform();
            ASSERT_NE(at, nullptr);
            EXPECT_NEAR(row->GetTransform()->Position().y, at->Position().y, 0.01f) << c.decks << " decks, row " << i;
            EXPECT_EQ(row->Model()._deckNumber, i + 1);
            EXPECT_EQ(row->_txtDeckNumber->GetText(), std::to_string(i + 1));
        }
        engine::Object::Destroy(ui->GetObject());
        Frames(1);
    }
}

// A deck's band reads like the set-up's slots: the number first and the
// infantry's card next to it, at the left in English and at the right in
// Persian, the adviser's card at the far end.
TEST_F(DeckChoice, InPersianABandsCardsRunFromTheRight) {
    using Qirv::Localization::Translator;
    const BothLanguages languages;
    using scenetest::WorldCentreX;
    for (const char* language : {Translator::kDefaultLanguage, Translator::kPersian}) {
        SCOPED_TRACE(language);
        const bool persian = ShowLanguage(language);
        DeckSelectionUI* ui = OpenSelector(1, true);
        ASSERT_NE(ui, nullptr);
        Frames(2);
        DeckSumaryUI* row = ui->Deck(0);
        engine::LayoutSystem::Run(*row->GetObject());
        const float number = WorldCentreX(row->_txtDeckNumber->GetObject());
        const float cards[] = {WorldCentreX(row->_card_Inf->GetObject()), WorldCentreX(row->_card_Skr->GetObject()),
                               WorldCentreX(row->_card_Cav->GetObject()), WorldCentreX(row->_card_Gen->GetObject()),
                               WorldCentreX(row->_card_Adv->GetObject())};
        EXPECT_EQ(number > cards[0], persian) << "the number leads";
        for (int i = 0; i + 1 < 5; ++i) EXPECT_EQ(cards[i] > cards[i + 1], persian) << "card " << i;
        engine::Object::Destroy(ui->GetObject());
        Frames(1);
    }
    engine::Application::Preferences().SetString(Translator::kLanguageKey, Translator::kDefaultLanguage);
}

// The selector's title rides on the first band, centred over it and clear
// of its cards, whatever the layout, window shape or language: pinned to a
// corner of the window it lay over the title and counters of the screen
// beneath, and far from the decks it names. Its words stay on one line in
// letters that read.
TEST_F(DeckChoice, TheTitleStandsOnTheFirstBand) {
    using Qirv::Localization::Translator;
    // The title's words take their width from the font, which needs a
    // drawing device.
    const testing_support::ShippedFonts fonts;
    ASSERT_TRUE(fonts);
    const BothLanguages languages;
    for (const char* language : {Translator::kDefaultLanguage, Translator::kPersian}) {
        ShowLanguage(language);
        for (auto [width, height] : kWindowSizes)
            for (int decks = 1; decks <= 3; ++decks) {
                SCOPED_TRACE(fmt::format("{} decks, {} at {}x{}", decks, language, width, height));
                engine::Screen::SetSize(width, height);
                DeckSelectionUI* ui = OpenSelector(decks, true);
                ASSERT_NE(ui, nullptr);
                Frames(30);  // the bands have come in
                for (int pass = 0; pass < 3; ++pass) engine::LayoutSystem::Run(*ui->GetObject());
                engine::Object* ribbon = ui->GetObject()->Find("Deck1/Ribbon");
                ASSERT_NE(ribbon, nullptr);
                EXPECT_TRUE(ribbon->ActiveInHierarchy());
                const Box title = OnScreen(ribbon);
                const Box band = OnScreen(ui->Deck(0)->GetObject()->Find("Panel"));
                EXPECT_NEAR((title.x0 + title.x1) / 2, (band.x0 + band.x1) / 2, 1.0f) << title << " over " << band;
                EXPECT_LT(title.y0, band.y0) << "the title at " << title << " rises above the band " << band;
                EXPECT_GE(title.y0, 0.0f) << "the title at " << title << " in the window";
                DeckSumaryUI* row = ui->Deck(0);
                for (const engine::Ref<CardDisplay_Simple>& card :
                     {row->_card_Inf, row->_card_Skr, row->_card_Cav, row->_card_Gen, row->_card_Adv})
                    EXPECT_FALSE(title.Meets(OnScreen(card->GetObject())))
                        << "the title at " << title << " covers a card at " << OnScreen(card->GetObject());
                auto* words = ribbon->Find("Title")->GetComponent<engine::Text>();
                ASSERT_NE(words, nullptr);
                EXPECT_FALSE(words->GetText().empty());
                EXPECT_EQ(words->Lines().size(), 1u) << words->GetText();
                EXPECT_GE(words->AppliedFontSize(), 28) << words->GetText();
                engine::Object::Destroy(ui->GetObject());
                Frames(1);
            }
    }
    engine::Screen::SetSize(1280, 720);
}

TEST_F(DeckChoice, WithoutDecksEachRowStandsForItsOwnEmptyDeck) {
    DeckSelectionUI* ui = OpenSelector(0, true);
    ASSERT_NE(ui, nullptr);
    for (int i = 0; i < 3; ++i) {
        DeckSumaryUI* row = ui->Deck(i);
        EXPECT_TRUE(row->GetObject()->ActiveSelf()) << i;
        EXPECT_EQ(row->Model()._armyKey, "Army.Attack." + std::to_string(i + 1));
        EXPECT_EQ(row->_card_Inf->imgCard->GetSprite(), row->_card_Inf->sprCardHidden.Get()) << i;
    }
}

TEST_F(DeckChoice, TheCallersListenerRunsBeforeTheSelectorGoes) {
    DeckSelectionUI* ui = OpenSelector(2, true);
    ASSERT_NE(ui, nullptr);
    std::vector<std::string> picked;
    bool wasGoing = true;
    engine::Object* object = ui->GetObject();
    ui->SetDeckSelectedListener([&](const DeckModel& m) {
        picked.push_back(m._armyKey);
        wasGoing = object->IsDestroying();
    });
    ui->Deck(1)->OnClick();
    EXPECT_EQ(picked, std::vector<std::string>{"Army.Attack.2"});
    EXPECT_FALSE(wasGoing);
    EXPECT_TRUE(object->IsDestroying());
    Frames(1);

    // Kept for later, the selector hides instead; its close control hides it and fades the rows.
    DeckSelectionUI* kept = OpenSelector(2, false);
    ASSERT_NE(kept, nullptr);
    kept->SetDeckSelectedListener([](const DeckModel&) {});
    kept->Deck(0)->OnClick();
    EXPECT_FALSE(kept->GetObject()->ActiveSelf());
    EXPECT_FALSE(kept->GetObject()->IsDestroying());
    kept->GetObject()->SetActive(true);
    kept->OnClosedButtonClick();
    EXPECT_FALSE(kept->GetObject()->ActiveSelf());
    EXPECT_EQ(kept->Deck(0)->GetComponent<engine::CanvasGroup>()->Alpha(), 0.f);
}

TEST_F(DeckChoice, ARowOfAnUnknownCharacterKeepsItsFaceAndSaysSo) {
    DeckSelectionUI* ui = OpenSelector(1, true);
    ASSERT_NE(ui, nullptr);
    DeckSumaryUI* row = ui->Deck(0);
    const std::string before = row->_card_Inf->CardId();
    EXPECT_EQ(before, "Card.Swordsman");
    auto army = std::make_shared<ArmyData_Server>();
    army->Inf = Slot("Troop.Inf.Nobody", 4);
    DeckModel m;
    m._armyData = army;
    row->SetDeckArmy(m);
    EXPECT_TRUE(Logged("Null asset: Troop.Inf.Nobody"));
    EXPECT_EQ(row->_card_Inf->CardId(), before);
    // An absent entry shows the hidden face, its plate saying the slot is empty.
    const std::string empty = Qirv::Localization::Translator::Default().GetTranslation("chest.slot.empty");
    ASSERT_FALSE(empty.empty());
    EXPECT_EQ(row->_card_Skr->imgCard->GetSprite(), row->_card_Skr->sprCardHidden.Get());
    EXPECT_EQ(row->_card_Skr->txtName->GetText(), empty);
    // A hidden face stays whole when an unknown character comes in: no level bar appears on it.
    ASSERT_TRUE(row->_card_Skr->imgLevelBar);
    EXPECT_FALSE(row->_card_Skr->imgLevelBar->GetObject()->ActiveSelf());
    army->Skr = Slot("Troop.Skr.Nobody", 4);
    row->SetDeckArmy(m);
    EXPECT_EQ(row->_card_Skr->imgCard->GetSprite(), row->_card_Skr->sprCardHidden.Get());
    EXPECT_FALSE(row->_card_Skr->imgLevelBar->GetObject()->ActiveSelf());
    // A slot emptied since the row was drawn no longer shows its card's name.
    army->Inf = nullptr;
    row->SetDeckArmy(m);
    EXPECT_EQ(row->_card_Inf->txtName->GetText(), empty);
}

// ---- the troop-amount panel

TEST_F(ArmySetupScreen, TheTroopAmountPanelStepsByFourAndNeverBelowZero) {
    engine::Object* o = world->CreateUnbuilt("Panel");
    auto* panel = o->AddComponent<PrepareArmyUI>();
    world->FinishBuilding(o);
    std::vector<std::tuple<std::string, int, int>> changes;
    panel->SetQuantityChangeListener(
        [&](const std::string& id, int before, int after) { changes.emplace_back(id, before, after); });
    panel->SetInfantry("Troop.Inf.Swordsman", {});
    panel->SetCavalry("", {});

    panel->OnPlus_Inf_Click();
    panel->OnPlus_Inf_Click();
    EXPECT_EQ(panel->QuantityInf(), 8);
    panel->OnMinus_Inf_Click();
    panel->OnMinus_Inf_Click();
    panel->OnMinus_Inf_Click();  // at 0: nothing
    EXPECT_EQ(panel->QuantityInf(), 0);
    // A row without a troop does nothing.
    panel->OnPlus_Cav_Click();
    panel->OnMinus_Skr_Click();
    EXPECT_EQ(panel->QuantityCav(), 0);
    ASSERT_EQ(changes.size(), 4u);
    EXPECT_EQ(changes[1], std::make_tuple(std::string("Troop.Inf.Swordsman"), 4, 8));
    EXPECT_EQ(changes[3], std::make_tuple(std::string("Troop.Inf.Swordsman"), 4, 0));
    // The other rows step their own troop the same way.
    panel->SetSkirmisher("Troop.Skr.Bowman", {});
    panel->SetCavalry("Troop.Cav.Horseman", {});
    panel->OnPlus_Skr_Click();
    panel->OnPlus_Cav_Click();
    panel->OnMinus_Cav_Click();
    panel->OnMinus_Cav_Click();  // at 0: nothing
    EXPECT_EQ(panel->QuantitySkr(), 4);
    EXPECT_EQ(panel->QuantityCav(), 0);
    EXPECT_EQ(panel->QuantityInf(), 0);
    ASSERT_EQ(changes.size(), 7u);
    EXPECT_EQ(changes[4], std::make_tuple(std::string("Troop.Skr.Bowman"), 0, 4));
    EXPECT_EQ(changes[6], std::make_tuple(std::string("Troop.Cav.Horseman"), 4, 0));
}

// Shown with its slots animated, the set-up hides every slot and brings
// them back one after another, a twentieth of a second apart.
TEST_F(ArmySetupScreen, AnimatedSlotsComeBackOneAfterAnother) {
    Popup_SetupArmy* popup = Open();
    ASSERT_NE(popup, nullptr);
    auto state = [&](int i) { return popup->Slot(i)->GetComponent<engine::Animator>()->GetCurrentStateInfo(); };
    EXPECT_TRUE(popup->ShowArmy("Army.Attack.1", true));
    Frames(2);
    // The first slot waits no time; the others are still hidden.
    EXPECT_TRUE(state(0).IsName("Idle")) << state(0).name;
    for (int i = 1; i < 5; ++i) EXPECT_TRUE(state(i).IsName("Hidden")) << i << " " << state(i).name;
    Frames(1);
    EXPECT_TRUE(state(4).IsName("Hidden")) << state(4).name;
    Frames(30);
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(state(i).IsName("Idle")) << i << " " << state(i).name;
}

}  // namespace
