#include "modes/campaign/StageNode.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "data/assets/CardAsset.h"
#include "data/root/DataManagement.h"
#include "economy/chests/Popup_RewardCard.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Resources.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/ui/SlideView.h"
#include "foundation/ui/SlideViewChild.h"
#include "modes/campaign/ChapterMap.h"
#include "navigation/DpadMap.h"
#include "scenes/hud/CampaignSlider.h"
#include "scenes/hud/MainHud.h"

namespace {
constexpr engine::Color kOpen{1, 1, 1, 1};
constexpr engine::Color kLocked{0.5f, 0.5f, 0.5f, 1};
/// How far above the screen's middle, in half screen heights, a stage of
/// the first road may sit at the first view's height.
constexpr float kFirstRoadBand = 0.5f;
/// The steps a framing is looked for in, to half the screen's height: fine
/// enough to find the narrow places where a stage slips wholly out of
/// sight or wholly clear of a control.
constexpr int kFramingSteps = 32;

/// The screen's shape as the main camera sees it.
float ScreenRatio() {
    glm::vec2 size{float(engine::Screen::Width()), float(engine::Screen::Height())};
    return size.y > 0 ? size.x / size.y : 16.f / 9.f;
}

/// `target` for the view moved only as far as keeps its bounds over the
/// whole screen (centred where the bounds are smaller than the screen).
glm::vec3 KeepOnTheArt(Qirv::UI::SlideView& view, glm::vec3 target) {
    engine::Transform* bounds = view.boundBox.Get();
    engine::Camera* camera = engine::Camera::Main();
    if (!bounds || !camera) return target;
    const glm::vec3 half = bounds->LossyScale() * 0.5f;
    const glm::vec3 offset = bounds->Position() - view.GetTransform()->Position();
    const glm::vec3 eye = camera->GetTransform()->Position();
    const float halfH = camera->OrthographicSize(), halfW = halfH * ScreenRatio();
    auto fit = [](float want, float eyeAt, float halfView, float halfArt, float off) {
        const float low = eyeAt + halfView - halfArt - off, high = eyeAt - halfView + halfArt - off;
        return low > high ? (low + high) * 0.5f : std::clamp(want, low, high);
    };
    target.x = fit(target.x, eye.x, halfW, half.x, offset.x);
    target.y = fit(target.y, eye.y, halfH, half.y, offset.y);
    return target;
}

/// Of the map's shifts round `shift`, in steps of a sixty-fourth of the
/// screen's height out to half the screen each way and kept on the art,
/// the one `score` likes best, the nearest to `shift` among equals; `shift`
/// itself when it likes none.
glm::vec3 BestFraming(Qirv::UI::SlideView& view, glm::vec3 shift, const StageNode::FramingScore& score) {
    engine::Camera* camera = engine::Camera::Main();
    if (!camera) return shift;
    const glm::vec3 at = view.GetTransform()->Position();
    const float step = camera->OrthographicSize() / kFramingSteps;
    const int across = int(std::ceil(kFramingSteps * ScreenRatio())), down = kFramingSteps;
    glm::vec3 best = shift;
    int bestScore = score(shift);
    float bestDistance = 0;
    for (int dy = -down; dy <= down; ++dy)
        for (int dx = -across; dx <= across; ++dx) {
            if (dx == 0 && dy == 0) continue;
            const glm::vec3 tried = KeepOnTheArt(view, at + shift + glm::vec3(dx * step, dy * step, 0)) - at;
            const int s = score(tried);
            if (s < 0) continue;
            const glm::vec3 d = tried - shift;
            const float distance = d.x * d.x + d.y * d.y;
            if (bestScore < 0 || s < bestScore || (s == bestScore && distance < bestDistance)) {
                best = tried;
                bestScore = s;
                bestDistance = distance;
            }
        }
    return best;
}
}  // namespace

// ---- the node's widgets

void StageNode_Stars::Describe(engine::Fields<StageNode_Stars>& f) {
    f.Base<engine::Component>();
    f.Add("_animator", &StageNode_Stars::_animator);
    f.Add("_sfx", &StageNode_Stars::_sfx);
    f.Add("_stageId", &StageNode_Stars::_stageId);
    f.Action("PlaySound", &StageNode_Stars::PlaySound);
}

int StageNode_Stars::StarCount() const {
    if (engine::Animator* a = _animator.Get()) return a->GetInteger("Star");
    return _starCount;
}

void StageNode_Stars::SetStarCount(int count) {
    _starCount = count;
    if (engine::Animator* a = _animator.Get()) a->SetInteger("Star", count);
}

void StageNode_Stars::PlaySound() {
    if (Qirv::Sound::AudioAsset* sfx = _sfx.Get()) Qirv::Sound::SoundManager::SFX_Play(sfx);
}

void StageNode_Score::Describe(engine::Fields<StageNode_Score>& f) {
    f.Base<engine::Component>();
    f.Add("_txtScore", &StageNode_Score::_txtScore);
    f.Add("_score", &StageNode_Score::_score);
    f.Add("_stageId", &StageNode_Score::_stageId);
}

void StageNode_Score::SetScore(int score) {
    _score = score;
    if (engine::Text* text = _txtScore.Get()) {
        text->SetText(fmt::format("{}", score));
        text->GetObject()->SetActive(score > 0);
    }
}

void StageCardReward::Describe(engine::Fields<StageCardReward>& f) {
    f.Base<engine::Component>();
    f.Add("txtNumber", &StageCardReward::txtNumber);
    f.Add("sprite", &StageCardReward::sprite);
    f.Add("spriteMask", &StageCardReward::spriteMask);
}

void StageCardReward::SetCardSprite(engine::Ref<engine::Sprite> s) {
    if (engine::SpriteRenderer* r = sprite.Get()) r->SetSprite(s.Get());
    if (engine::SpriteRenderer* r = spriteMask.Get()) r->SetSprite(s.Get());
}

void StageNodeTutorial::Describe(engine::Fields<StageNodeTutorial>& f) { f.Base<engine::Component>(); }

void StageRewardItem_UI::Describe(engine::Fields<StageRewardItem_UI>& f) {
    f.Base<engine::Component>();
    f.Add("_imgCard", &StageRewardItem_UI::_imgCard);
    f.Add("_txtNumber", &StageRewardItem_UI::_txtNumber);
    f.Add("_rotateResource", &StageRewardItem_UI::_rotateResource);
}

void StageRewardItem_UI::Setup(const RewardItemData& reward) {
    if (!reward.ContainsCard()) {
        if (engine::Animator* a = _rotateResource.Get()) a->SetTrigger(reward.Id);
        if (engine::Image* img = _imgCard.Get()) img->SetEnabled(false);
        if (engine::Text* t = _txtNumber.Get()) t->SetText(fmt::format("{}", reward.Qty));
        return;
    }
    if (CardAsset* card = CardAsset::Load(reward.Id))
        if (engine::Image* img = _imgCard.Get()) {
            img->SetEnabled(true);
            img->SetSprite(card->CardIcon());
        }
    if (engine::Text* t = _txtNumber.Get()) t->SetText(fmt::format("x{}", reward.Qty));
    if (engine::Animator* a = _rotateResource.Get()) a->GetObject()->SetActive(false);
}

// ---- the node

void StageNode::Describe(engine::Fields<StageNode>& f) {
    f.Base<engine::Component>();
    f.Add("_id", &StageNode::_id);
    f.Add("_spriteRenderer", &StageNode::_spriteRenderer);
    f.Add("_txtName", &StageNode::_txtName);
    f.Add("_anchorTop", &StageNode::_anchorTop);
    f.Add("_isTutorial", &StageNode::_isTutorial);
    f.Add("_unlockSprite", &StageNode::_unlockSprite);
    f.Add("_indicatorTutorial", &StageNode::_indicatorTutorial);
    f.Add("_branchNodes", &StageNode::_branchNodes);
    f.Add("_cardPos", &StageNode::_cardPos);
    f.Add("_cardRewardNode", &StageNode::_cardRewardNode);
    f.Add("_displayname", &StageNode::_displayname);
    f.Add("focusSettings", &StageNode::focusSettings);
    f.Add("walkToFocusView", &StageNode::walkToFocusView);
    f.Add("_chapterId", &StageNode::_chapterId);
    f.Add("_showStars", &StageNode::_showStars);
    f.Action("OnSelected", &StageNode::OnSelected);
    f.Action("OnPreview", &StageNode::OnPreview);
    f.Action("ClaimReward", &StageNode::ClaimReward);
    f.Action("SetFocused", &StageNode::SetFocused);
}

void StageNode::Awake() {
    _preferredUnlock = false;
    if (!_spriteRenderer) _spriteRenderer = GetComponent<engine::SpriteRenderer>();
    RefreshUnlockUI();
}

engine::Template* StageNode::CardRewardRef() {
    if (!__cardRewardRef) __cardRewardRef = engine::Resources::Load<engine::Template>("Card_StageReward");
    return __cardRewardRef.Get();
}

void StageNode::SetStarCount(int value) {
    _starCount = value;
    if (StageNode_Stars* stars = _starNode.Get()) stars->SetStarCount(value);
    RefreshUnlockUI();
    UnlockNextNodes();
}

void StageNode::SetPreferredUnlock(bool value) {
    _preferredUnlock = value;
    RefreshUnlockUI();
}

void StageNode::RefreshUnlockUI() {
    const bool open = Unlocked();
    if (engine::SpriteRenderer* r = _spriteRenderer.Get()) r->SetColor(open ? kOpen : kLocked);
    if (StageNode_Stars* stars = _starNode.Get()) stars->GetObject()->SetActive(open && _showStars);
    if (_starCount > 0 && _unlockSprite) {
        if (engine::SpriteRenderer* r = _spriteRenderer.Get()) r->SetSprite(_unlockSprite.Get());
        ShowText(false);
    }
    if (_isTutorial && _indicatorTutorial && open) _showTutorialArrow = _starCount == 0;
}

void StageNode::UnlockNextNodes() {
    for (const auto& branch : _branchNodes)
        if (StageNode* next = branch.Get()) next->SetPreferredUnlock(_starCount > 0);
}

void StageNode::Update() {
    engine::Object* pointer = _indicatorTutorial.Get();
    if (!pointer) return;
    const bool other = tutorialArrowShowing && tutorialArrowShowing();
    const bool show = _showTutorialArrow && !other;
    if (pointer->ActiveSelf() != show) pointer->SetActive(show);
}

void StageNode::SetupStar(engine::Ref<engine::Template> starRef, int starCount) {
    if (starRef && !_starNode) {
        if (engine::Object* made = engine::Instantiate(starRef, GetObject())) {
            _starNode = made->GetComponent<StageNode_Stars>();
            if (!_starNode)
                engine::log::Error("campaign", "the star template '{}' has no star display", starRef->AssetName());
        }
    }
    if (StageNode_Stars* stars = _starNode.Get()) stars->_stageId = _id;
    StartRoutine(SetupStarRoutine(starCount));
}

engine::Routine StageNode::SetupStarRoutine(int starCount) {
    SetStarCount(starCount);
    co_await engine::EndOfFrame();
    if (StageNode_Stars* stars = _starNode.Get()) stars->SetStarCount(starCount);
}

void StageNode::SetupScore(engine::Ref<engine::Template> scoreRef, int score) {
    if (!_scoreNode && scoreRef) {
        engine::Object* parent = _anchorTop ? _anchorTop.Get() : GetObject();
        if (engine::Object* made = engine::Instantiate(scoreRef, parent))
            _scoreNode = made->GetComponent<StageNode_Score>();
    }
    StageNode_Score* display = _scoreNode.Get();
    if (display) display->_stageId = _id;
    SetStarCount(score);
    if (display) display->SetScore(score);
}

Qirv::UI::SlideViewChild* StageNode::SlideChild() const { return GetComponent<Qirv::UI::SlideViewChild>(); }

Qirv::UI::SlideView* StageNode::View() const {
    if (Qirv::UI::SlideViewChild* child = SlideChild()) return child->slideView();
    engine::Object* parent = GetObject()->Parent();
    return parent ? parent->GetComponentInParent<Qirv::UI::SlideView>() : nullptr;
}

void StageNode::SetFocused() {
    Qirv::CameraSize::CameraSizeAsset* settings = focusSettings.Get();
    if (!settings) return;
    float size = 0;
    glm::vec3 position{0};
    if (!settings->GetCameraSize(ScreenRatio(), size, position)) return;
    if (Qirv::UI::SlideView* view = View()) {
        view->SetScale(size);
        // The framing was chosen for a shape of screen; on a wider or a
        // taller one it may reach past the art, and the map is first shown
        // and glides on from here.
        view->SetPositon(KeepOnTheArt(*view, position));
    }
    OnPreview();
}

void StageNode::SetFocusSlowly(float duration, const FramingScore& score) {
    Qirv::CameraSize::CameraSizeAsset* settings = focusSettings.Get();
    if (!settings) return;
    float size = 0;
    glm::vec3 position{0};
    if (!settings->GetCameraSize(ScreenRatio(), size, position)) return;
    Qirv::UI::SlideView* view = View();
    if (!view) return;
    // A stage the chapter's first view shows whole is walked to in that
    // view: the map stays still, laid out as the player first saw it, with
    // every stage on it whole beside the controls around the map. Any other
    // node comes to the centre of the screen, as far as the map's art
    // reaches. The stages further along the first road keep the height of
    // the first view, so that walking them does not bring the road above
    // in, cut by the screen's top edge; a stage well above the middle at
    // that height is centred. Given a score, the map then looks round that
    // framing, a few steps each way as far as its art reaches, for the one
    // that leaves the fewest stages half hidden, the nearest of those. A
    // stage that is walked to in its focus view takes that view instead,
    // kept on the art.
    const glm::vec3 at = view->GetTransform()->Position();
    glm::vec3 target = at - GetTransform()->Position();
    const ChapterMap* map = walkToFocusView ? nullptr : GetComponentInParent<ChapterMap>();
    if (walkToFocusView) target = {position.x, position.y, at.z};
    const StageNode* first = map && !map->StageNodes().empty() ? map->StageNodes().front().Get() : nullptr;
    engine::Camera* camera = engine::Camera::Main();
    if (first && camera) {
        const glm::vec3 firstView = KeepOnTheArt(*view, at - first->GetTransform()->Position());
        const glm::vec3 eye = camera->GetTransform()->Position();
        const glm::vec2 halfScreen{camera->OrthographicSize() * ScreenRatio(), camera->OrthographicSize()};
        const DpadInput::DpadMapElement* mark = GetComponent<DpadInput::DpadMapElement>();
        const glm::vec3 there = (mark ? mark->MarkCentre() : GetTransform()->Position()) + firstView - at;
        const glm::vec2 half = mark ? mark->Size() * 0.5f : glm::vec2(0);
        const bool wholeInFirstView = mark && std::abs(there.x - eye.x) + half.x <= halfScreen.x &&
                                      std::abs(there.y - eye.y) + half.y <= halfScreen.y;
        if (wholeInFirstView) {
            target = firstView;
        } else if (first != this) {
            const float aboveMiddle = GetTransform()->Position().y - at.y + firstView.y - eye.y;
            if (aboveMiddle < camera->OrthographicSize() * kFirstRoadBand) target.y = firstView.y;
        }
        target = KeepOnTheArt(*view, target);
        if (!wholeInFirstView && score) target = BestFraming(*view, target - at, score) + at;
    }
    target = KeepOnTheArt(*view, target);
    if (duration != 0) {
        engine::Ref<StageNode> self(this);
        view->SetPositionSlowly(target, duration, [self] {
            if (StageNode* node = self.Get()) node->OnPreview();
        });
    } else {
        view->SetPositon(target);
    }
}

void StageNode::OnPreview() { _onStagePreview.Invoke(this, GetTransform()->Position()); }

void StageNode::OnSelected() { _onStageSelected.Invoke(this); }

engine::ListenerId StageNode::SetSelectedListener(std::function<void(StageNode*)> listener, engine::Handle* owner) {
    return _onStageSelected.Add(owner, std::move(listener));
}

engine::ListenerId StageNode::SetPreviewListener(std::function<void(StageNode*, glm::vec3)> listener,
                                                 engine::Handle* owner) {
    return _onStagePreview.Add(owner, std::move(listener));
}

void StageNode::ShowText(bool show) {
    if (engine::Object* label = _txtName.Get()) label->SetActive(show);
}

void StageNode::ClaimReward() {
    StageCardReward* marker = _cardRewardNode.Get();
    if (!marker) return;
    engine::Object::Destroy(marker->GetObject());
    _cardRewardNode = nullptr;
    // The card is only shown: nothing is granted here.
    StageData_Editor* stage = _stageData.Get();
    if (!stage || stage->CardReward.empty()) return;
    if (Popup_RewardCard* popup = Popup_RewardCard::Create())
        popup->ShowReward(RewardItemData(stage->CardReward.front()));
}

void StageNode::CheckRewardEffects(float delay) { StartRoutine(RewardEffects(delay)); }

engine::Routine StageNode::RewardEffects(float delay) {
    co_await engine::WaitSeconds(delay);
    DataManagement* data = DataManagement::Instance();
    std::shared_ptr<::StageResultCache> cache = data ? data->StageResultCache() : nullptr;
    if (!cache || cache->OldStar >= cache->NewStar) co_return;
    const int current = _starNode ? _starNode->StarCount() : 0;
    const int delta = cache->NewStar - current;
    const double pause = _showStars ? 0.7 + delta * 0.5 : 0;
    SetStarCount(cache->NewStar);
    if (StageNode_Stars* stars = _starNode.Get()) stars->SetStarCount(cache->NewStar);
    co_await engine::WaitSeconds(pause);
    const glm::vec3 at = GetTransform()->Position();
    for (const RewardItemData& item : cache->RewardItems())
        if (item.Id == "Point.Exp")
            if (MainHud* hud = MainHud::Default()) hud->ShowFlyingExp(item.Qty, at);
    engine::Ref<StageNode> self(this);
    auto finish = [self, delta, at] {
        if (CampaignSlider* slider = CampaignSlider::Default(); slider && slider->GetObject()->ActiveInHierarchy())
            slider->SpawnStars(delta, at);
        if (DataManagement* d = DataManagement::Instance()) d->SetStageResultCache(nullptr);
        (void)self;
    };
    if (Qirv::UI::SlideViewChild* child = SlideChild())
        child->AutoBounce(0.1f, finish);
    else
        finish();
}

// ---- the older stage icon

void StageIconUI::Describe(engine::Fields<StageIconUI>& f) {
    f.Base<engine::Component>();
    f.Add("_indicatorPos", &StageIconUI::_indicatorPos);
    f.Add("_txtTitle", &StageIconUI::_txtTitle);
    f.Add("_crowns", &StageIconUI::_crowns);
    f.Add("_btnIcon", &StageIconUI::_btnIcon);
    f.Add("_backgroundImage", &StageIconUI::_backgroundImage);
    f.Add("star", &StageIconUI::star);
    f.Add("_stageId", &StageIconUI::_stageId);
    f.Action("OnSelectClick", &StageIconUI::OnSelectClick);
}

void StageIconUI::SetCrown(int crown) {
    if (engine::Image* bg = _backgroundImage.Get()) bg->GetObject()->SetActive(crown > 0);
    for (size_t i = 0; i < _crowns.size(); ++i)
        if (engine::Image* c = _crowns[i].Get()) c->GetObject()->SetActive(int(i) < crown);
    SetUnlock(crown > 0);
}

void StageIconUI::SetUnlock(bool unlocked) {
    engine::Button* button = _btnIcon.Get();
    if (!button) return;
    button->SetInteractable(unlocked);
}

void StageIconUI::SetReward(std::vector<RewardItemModel> models) { _rewardItemsModels = std::move(models); }

void StageIconUI::SetName(const std::string& name) {
    if (engine::Text* t = _txtTitle.Get()) t->SetText(name);
}

void StageIconUI::SetSelectedListener(std::function<void(StageIconUI*, glm::vec3)> listener) {
    _itemSelected.Clear();
    _itemSelected.Add(std::move(listener));
}

void StageIconUI::OnSelectClick() {
    const glm::vec3 at = _indicatorPos ? _indicatorPos->GetTransform()->Position() : GetTransform()->Position();
    _itemSelected.Invoke(this, at);
}
