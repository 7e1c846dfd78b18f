#pragma once
// CityCloudAnimation: one cloud drifting over the city picture. Each
// crossing takes a random cloud picture and runs between the two ends of
// one of its point pairs, in a random direction; the first crossing uses
// the first pair and every later one another pair than the last. A flag
// beside the city turns with the wind.
//
// CloudGroup: a pressable patch of the city picture that only notes in the
// log that it was chosen.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/util/Random.h"

struct CloudPointPair {
    static void Describe(engine::Fields<CloudPointPair>& f);
    bool operator==(const CloudPointPair&) const = default;

    engine::Ref<engine::Object> FirstPoint;
    engine::Ref<engine::Object> SecondPoint;
};

class CityCloudAnimation : public engine::Component {
public:
    static void Describe(engine::Fields<CityCloudAnimation>& f);

    static constexpr float RADIUS = 10;
    static constexpr float SPEED = 0.1f;

    /// Starts the next crossing.
    void Init();
    /// A random offset of length `radius` (none when the draw lands on the centre).
    glm::vec2 RandomPosition(float radius);

    glm::vec2 Target() const { return oppositePosition; }
    int Pair() const { return randomPair; }
    int CloudIndex() const { return randomCloud; }

    /// The random stream the cloud draws from (tests give their own).
    void SetRandom(engine::Random* random) { _random = random; }

protected:
    void Start() override;
    void Update() override;

private:
    engine::Random& Rng();

    std::vector<engine::Ref<engine::Sprite>> _cloudSprites;
    std::vector<CloudPointPair> _cloudPoint;
    engine::Ref<engine::SpriteRenderer> _cloud;
    engine::Ref<engine::Object> _flag;
    glm::vec2 oppositePosition{0};
    int randomPair = 0;
    int randomPairBefore = 0;
    int randomCloud = 0;
    glm::vec3 startPosition{0};  // nothing reads it: each crossing starts at one of its pair's points
    engine::Random* _random = nullptr;
};

class CloudGroup : public engine::Component {
public:
    static void Describe(engine::Fields<CloudGroup>& f);

protected:
    void Start() override;
};
