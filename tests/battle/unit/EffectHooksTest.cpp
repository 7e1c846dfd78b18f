/*
 * Checks the small components that hang on battle effects: timers that end or repeat, impacts and
 * effects that place themselves by a unit and go with their graphic, a trail that starts late, an
 * area search and a clip's sound event. The tests call the clip events directly where an animation
 * would raise them. A removal is checked after the following world step, through a Ref that
 * answers null once the object is gone.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "../../engine/util/TempDir.h"
#include "../../engine/util/WavFile.h"
#include "UnitFixture.h"
#include "battle/unit/Effect.h"
#include "battle/unit/EffectHooks.h"
#include "battle/unit/Impact.h"
#include "battle/unit/Lifetime.h"
#include "battle/unit/RangeArea.h"
#include "engine/anim/TrailRenderer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/platform/Audio.h"
#include "engine/prefs/Prefs.h"
#include "engine/runtime/Application.h"
#include "foundation/sound/Audio.h"
#include "foundation/sound/AudioAsset.h"
#include "foundation/sound/SoundAsset.h"
#include "foundation/sound/SoundManager.h"

using namespace unit_test;

namespace {

struct HookTest : UnitWorld {
    // The listener counts through the caller's pointer on each expiry, so the counter must stay
    // alive for as long as the world is stepped.
    Lifetime* MakeLifetime(float time, Lifetime::FinishedAction action, bool reset, int* expired) {
        engine::Object* o = world.CreateObject("Timed");
        auto* l = o->AddComponent<Lifetime>();
        l->SetTime(time);
        l->SetFinishedAction(action);
        l->SetResetOnFinish(reset);
        l->SetExpiredListener([expired] { ++*expired; });
        return l;
    }
};

}  // namespace

TEST_F(HookTest, LifetimeFinishesOnceByItsActionOrRepeatsWithReset) {
    using A = Lifetime::FinishedAction;
    int never = 0, disabled = 0, hidden = 0, gone = 0, repeating = 0;
    // A time of 0 means that the timer does not run out, not that it ends at once: its counter
    // stays 0 and its object survives all the steps below.
    Lifetime* zero = MakeLifetime(0, A::DestroyObject, false, &never);
    Lifetime* off = MakeLifetime(0.5f, A::DisableSeft, false, &disabled);
    Lifetime* deact = MakeLifetime(0.5f, A::DeactiveObject, false, &hidden);
    engine::Ref<engine::Object> doomed = MakeLifetime(0.5f, A::DestroyObject, false, &gone)->GetObject();
    MakeLifetime(0.5f, A::None, true, &repeating);
    // Steps of 1/8 s add up exactly.
    for (int i = 0; i < 3; ++i) world.Step(0.125);
    // Three steps make 0.375 s, short of the 0.5 s limit. The fourth reaches it exactly, and each
    // of the four running timers reports once.
    EXPECT_EQ(disabled + hidden + gone + repeating, 0);
    world.Step(0.125);
    EXPECT_EQ(disabled, 1);
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(gone, 1);
    EXPECT_EQ(repeating, 1);
    EXPECT_FALSE(off->Enabled());
    EXPECT_FLOAT_EQ(off->Tick(), 0.5f);
    EXPECT_FALSE(deact->GetObject()->ActiveSelf());
    // The expiry was already reported in the step before. The object's removal is checked only
    // after one more step.
    world.Step(0.125);
    EXPECT_FALSE(doomed.Get());
    // Twelve steps in all make 1.5 s, enough for the resetting timer to run out at 0.5, 1.0 and
    // 1.5 s. The disabled one has stopped counting and stays at one.
    for (int i = 0; i < 7; ++i) world.Step(0.125);
    EXPECT_EQ(disabled, 1);
    EXPECT_EQ(repeating, 3);  // every 0.5 s
    EXPECT_EQ(never, 0);
    EXPECT_TRUE(zero->GetObject());
}

TEST_F(HookTest, AnImpactTurnsToItsTargetsFacingAndEndsWithItsGraphic) {
    Unit left = MakeUnit({0, 0, 0});
    Unit right = MakeUnit({1, 0, 0});
    left.character->SetDirection(FaceDirection::Left);
    right.character->SetDirection(FaceDirection::Right);
    // The graphic is attached while the impact's object is still switched off, so the impact finds
    // it in place on activation. The target is set afterwards and shows in the graphic after a
    // step.
    auto makeImpact = [&](Character* target) {
        engine::Object* o = world.CreateObject("Impact");
        o->SetActive(false);
        engine::Object* g = world.CreateObject("Graphic");
        g->SetParent(o, false);
        g->AddComponent<ImpactGraphic>();
        auto* impact = o->AddComponent<Impact>();
        o->SetActive(true);
        impact->SetTarget(target);
        return impact;
    };
    Impact* onLeft = makeImpact(left.character);
    Impact* onRight = makeImpact(right.character);
    world.Step(0.01);
    // The turn is the reverse of the unit's own graphic: a target facing left gives 180 degrees,
    // one facing right gives 0.
    EXPECT_FLOAT_EQ(onLeft->Graphic()->GetTransform()->LocalEuler().y, 180);
    EXPECT_FLOAT_EQ(onRight->Graphic()->GetTransform()->LocalEuler().y, 0);
    engine::Ref<engine::Object> obj = onLeft->GetObject();
    onLeft->Graphic()->OnAnim_Finished();
    world.Step(0.01);
    EXPECT_FALSE(obj.Get());
}

TEST_F(HookTest, AnEffectSitsInFrontOfItsAnchorAndEndsOnlyWithAGraphic) {
    Unit u = MakeUnit({2, 1, 0}, 100, 1, [&](Unit& unit) {
        engine::Object* top = world.CreateObject("Top");
        top->SetParent(unit.object, false);
        top->GetTransform()->SetLocalPosition({0, 0.8f, 0});
        SetField(unit.character, "top", engine::Ref<engine::Transform>(top->GetTransform()));
    });
    engine::Object* bare = world.CreateObject("Fx");
    bare->SetActive(false);
    auto* effect = bare->AddComponent<Effect>();
    SetField(effect, "fxPosition", PositionAnchor::Top);
    bare->SetActive(true);
    effect->SetPositionRelative(*u.character);
    glm::vec3 p = bare->GetTransform()->Position();
    EXPECT_NEAR(p.x, 2, 1e-6);
    // The unit's y of 1 plus the anchor's 0.8 gives 1.8. The z of -0.1 comes from the effect
    // itself, as neither the unit nor the anchor is moved in z.
    EXPECT_NEAR(p.y, 1.8f, 1e-6);
    EXPECT_NEAR(p.z, -0.1f, 1e-6);
    // Two seconds pass and the effect is still there: without a graphic to report the end of its
    // clip, nothing removes it.
    for (int i = 0; i < 20; ++i) world.Step(0.1);
    EXPECT_TRUE(effect->GetObject());

    engine::Object* withGraphic = world.CreateObject("Fx2");
    withGraphic->SetActive(false);
    engine::Object* g = world.CreateObject("Graphic");
    g->SetParent(withGraphic, false);
    auto* eg = g->AddComponent<EffectGraphic>();
    withGraphic->AddComponent<Effect>();
    withGraphic->SetActive(true);
    engine::Ref<engine::Object> ref = withGraphic;
    eg->OnFinished();
    world.Step(0.01);
    EXPECT_FALSE(ref.Get());
}

TEST_F(HookTest, EachClipEventReachesOnlyItsOwnListenersAndASkillEffectEndsWithItsState) {
    engine::Object* o = world.CreateObject("Fx");
    auto* effectGraphic = o->AddComponent<EffectGraphic>();
    auto* fxAnim = o->AddComponent<FxAnim>();
    auto* impactGraphic = o->AddComponent<ImpactGraphic>();
    // An event with no listener set must be harmless. It is also not kept for later, since the
    // count below starts from the listener's first real call.
    fxAnim->OnFx_Finished();  // nobody listens yet
    int finished = 0, fxFinished = 0, animFinished = 0;
    effectGraphic->SetFinishListener([&] { ++finished; });
    // Adding 10 here tells the two listeners apart: 11 means that both were called once, 10 would
    // mean that the second had replaced the first.
    effectGraphic->SetFinishListener([&] { finished += 10; });
    fxAnim->SetFxFinishedListener([&] { ++fxFinished; });
    impactGraphic->SetOnAnimFinished([&] { ++animFinished; });
    effectGraphic->OnFinished();
    fxAnim->OnFx_Finished();
    fxAnim->OnFx_Finished();
    impactGraphic->OnAnim_Finished();
    EXPECT_EQ(finished, 11);
    EXPECT_EQ(fxFinished, 2);
    EXPECT_EQ(animFinished, 1);
    world.Step(0.01);
    EXPECT_TRUE(o->ActiveSelf()) << "without an effect or an impact, nothing removes the object";

    engine::Ref<engine::Object> skill = world.CreateObject("Skill");
    auto* effect = skill->AddComponent<SkillEffect>();
    // Time alone does not end a skill effect. It goes only when its animation state is left, which
    // is called by hand below.
    world.Step(0.5);
    EXPECT_TRUE(skill.Get());
    effect->OnAnimStateExit();
    world.Step(0.01);
    EXPECT_FALSE(skill.Get());
}

TEST_F(HookTest, ATrailStartsSwitchedOffForAMoment) {
    engine::Object* o = world.CreateObject("Arrow");
    o->SetActive(false);
    engine::Component* trail = o->AddComponent<engine::TrailRenderer>();
    o->AddComponent<TrailGraph>();
    o->SetActive(true);
    EXPECT_FALSE(trail->Enabled());
    // The trail is still off after 0.02 s and on by 0.05 s, so the delay ends somewhere between
    // the two checks.
    world.Step(0.02);
    EXPECT_FALSE(trail->Enabled());
    world.Step(0.03);
    EXPECT_TRUE(trail->Enabled());
}

TEST_F(HookTest, ARangeAreaTriesItsSizesInTurnAndPicksTheNearest) {
    Unit near = MakeUnit({1.0f, 0, 0});
    Unit far = MakeUnit({2.0f, 0.1f, 0});
    Unit wide = MakeUnit({0.5f, 1.5f, 0});
    engine::Object* o = world.CreateObject("Seeker");
    o->SetActive(false);
    auto* area = o->AddComponent<RangeArea>();
    SetField(area, "offset", glm::vec2(1, 0));
    // The sizes are tried one per call, not all in one. The first is too small to hold any of the
    // three units, and the second leaves out the one at y = 1.5.
    SetField(area, "ranges", std::vector<glm::vec2>{{0.4f, 0.4f}, {2, 0.6f}, {4, 4}});
    o->SetActive(true);
    // The farther unit is listed first on purpose, so that a search taking the first match instead
    // of the nearest would fail.
    std::vector<Character*> all{far.character, near.character, wide.character};

    // The first size holds nobody: the next call tries the second.
    EXPECT_EQ(area->FindTarget(0.5f, all), nullptr);
    EXPECT_EQ(area->NextIndex(), 1);
    // The first argument shifts the search along x: the object at 0, plus 0.5, plus the offset of
    // 1, gives 1.5. The next call passes 0, which puts the centre at 1, right on the near unit.
    EXPECT_EQ(area->CenterPoint(), glm::vec3(1.5f, 0, 0));
    EXPECT_EQ(area->FindTarget(0, all), near.character);
    EXPECT_EQ(area->Index(), 1);
    EXPECT_EQ(area->NextIndex(), 0);  // a find starts over from the first size

    // A circle against a box: at y = 0.55 the centre is 0.05 above the box's top edge of 0.5,
    // within the radius of 0.1. At 0.65 the gap is 0.15 and they no longer touch.
    EXPECT_TRUE(RangeArea::IsCollide(0, 0.55f, 0.1f, -1, 1, -0.5f, 0.5f));
    EXPECT_FALSE(RangeArea::IsCollide(0, 0.65f, 0.1f, -1, 1, -0.5f, 0.5f));
}

// A clip's sound event plays the effect its setting names, through the
// sound service, on a silent device.
TEST_F(HookTest, ASoundEventPlaysTheEffectNamedByItsSetting) {
    testing_support::TempDir dir;
    engine::Prefs prefs(dir.path());
    engine::Application::Install(&prefs, nullptr);
    std::string error;
    auto device = engine::platform::Audio::Open({.silent = true, .channels = 4}, error);
    ASSERT_TRUE(device) << error;
    engine::AudioSystem::SetDevice(device.get());
    const std::string file = (std::filesystem::path(dir.path()) / "clang.wav").string();
    // Half a second of silence: 4000 zero samples at 8000 per second. The file is written before
    // the clip below loads it.
    testing_support::WriteMonoWav(file, std::vector<int16_t>(4000, 0), 8000);
    engine::AudioClip clip(file, device->LoadSound(file, error));
    clip.SetAssetName("sound/clang");
    Qirv::Sound::AudioAsset audio;
    audio._key = "Clang";
    audio._type = Qirv::Sound::AudioType::SFX;
    audio._clipDatas = {{&clip, 0}};
    Qirv::Sound::SoundAsset catalogue;
    catalogue._audios.emplace_back(&audio);

    // The objects are made unbuilt so that the service's music source, effects holder and
    // catalogue are all set before FinishBuilding brings it to life.
    engine::Object* o = world.CreateUnbuilt("Sound");
    engine::Object* effects = world.CreateUnbuilt("Effects", o);
    auto* service = o->AddComponent<Qirv::Sound::SoundManager>();
    service->_source_BGM = world.CreateUnbuilt("Music", o)->AddComponent<engine::AudioSource>();
    service->_sources_SFX = effects;
    service->_soundAssets.emplace_back(&catalogue);
    world.FinishBuilding(o);
    // About 2.3 s of game time. The event must not come earlier, because the key is looked up
    // among the gathered sounds.
    for (int i = 0; i < 70; ++i) world.Step(1.0 / 30);  // the catalogue is gathered

    auto* hook = world.CreateObject("Hit")->AddComponent<SFXAudio>();
    Qirv::ReferenceValue::StringValue key;
    key._value = "Clang";
    SetField(hook, "sfx", key);
    // The effects holder starts with no audio source, so the one found after the event must have
    // been added to play the sound.
    EXPECT_TRUE(effects->GetComponents<engine::AudioSource>().empty());
    hook->OnSound();
    EXPECT_EQ(effects->GetComponents<engine::AudioSource>().size(), 1u);

    // The service refers to the clip and the catalogue on this function's stack, and the device
    // and settings are installed globally. The objects go first, then the device and the settings
    // are withdrawn, all before the locals are destroyed on return.
    engine::Object::Destroy(o);
    world.Step(0.01);
    engine::AudioSystem::SetDevice(nullptr);
    engine::Application::Install(nullptr, nullptr);
}
