#pragma once
// Where a stage map's marks and the controls laid over it stand on the
// screen, in pixels from the top left, for the tests that lay a real map out
// at the window shapes the game is made for.

#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include <gtest/gtest.h>

#include "../../scenes/ScreenBox.h"
#include "economy/cards/CardBattle.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/LayoutSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/Text.h"
#include "foundation/localization/Translator.h"
#include "modes/campaign/StageNode.h"
#include "navigation/DpadIndicator.h"
#include "navigation/DpadManager.h"
#include "navigation/DpadMap.h"

namespace maptest {

using scenetest::Around;
using scenetest::Box;
using scenetest::OnScreen;

/// The smallest box holding both (an empty one counts for nothing).
inline Box Union(const Box& a, const Box& b) {
    if (a.Empty()) return b;
    if (b.Empty()) return a;
    return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

/// The window shapes the game is made for: 16:9, 4:3 and the wide phone.
inline constexpr glm::ivec2 kSizes[] = {{1920, 1080}, {1280, 720}, {1024, 768}, {2400, 1080}};

/// A stage's mark on the screen: the rectangle the remote's ring takes,
/// the seal with its number plate and whatever the map shows above it.
inline Box OnScreen(StageNode* node) {
    engine::Camera* camera = engine::Camera::Main();
    const auto* mark = node->GetComponent<DpadInput::DpadMapElement>();
    const glm::vec3 at = mark->MarkCentre();
    const glm::vec2 half = mark->Size() * 0.5f;
    return Around({camera->WorldToScreen(at + glm::vec3(-half.x, -half.y, 0)),
                   camera->WorldToScreen(at + glm::vec3(half.x, half.y, 0))});
}

/// A sprite drawn in the world, as it stands on the screen: every quad it draws.
inline Box OnScreen(engine::SpriteRenderer* sprite) {
    engine::Camera* camera = engine::Camera::Main();
    const engine::Transform* t = sprite->GetObject()->GetTransform();
    glm::vec2 pos[9][4], uv[9][4];
    const int quads = sprite->Quads(pos, uv);
    Box b{1e9f, 1e9f, -1e9f, -1e9f};
    for (int q = 0; q < quads; ++q)
        for (glm::vec2 corner : pos[q]) {
            const glm::vec2 p = camera->WorldToScreen(t->TransformPoint({corner, 0}));
            b = {std::min(b.x0, p.x), std::min(b.y0, p.y), std::max(b.x1, p.x), std::max(b.y1, p.y)};
        }
    return b;
}

/// The remote's focus frame on the screen, or nothing without a scene frame.
inline std::optional<Box> FocusFrameOnScreen() {
    DpadInput::DpadIndicator* frame = DpadInput::DpadManager::SceneIndicator();
    if (!frame) return std::nullopt;
    return OnScreen(frame->GetObject());
}

/// The text stands on one line, every letter of it in view.
inline void ExpectOneWholeLine(engine::Text& text) {
    const auto& lines = text.Lines();
    ASSERT_EQ(lines.size(), 1u) << "[" << text.GetText() << "] takes " << lines.size() << " lines";
    EXPECT_EQ(text.LineText(0), text.GetText());
}

/// The least a unit's name on a map's enemy card is drawn at, in pixels. A
/// single long word that cannot break is drawn a little narrower and, past
/// that, smaller, down to about 14 px on a 1024x768 screen, where two-word
/// names, short ones and a long one broken at its soft hyphen keep 15 or
/// more.
inline constexpr float kNameLetters = 14.0f;

/// The enemy's cards on a map's enemy bar name their units in letters of one
/// size, or nearly: a long name on two lines, broken between its words or at
/// its soft hyphen, reads as large as a short one on one, every letter of it
/// in view. Returns the size the names are drawn at,
/// the smallest, in the text's own units.
inline float ExpectNamesAtOneSize(engine::Object& bar) {
    std::vector<engine::Text*> names;
    float largest = 0;
    for (auto* name : bar.Find("Enemy")->GetComponentsInChildren<engine::Text>()) {
        if (name->GetObject()->Name() != "Name" || !name->GetObject()->ActiveInHierarchy()) continue;
        names.push_back(name);
        largest = std::max(largest, name->AppliedFontSize());
        // A card its unit never reached keeps its phrase's key in brackets.
        EXPECT_FALSE(name->GetText().empty() || name->GetText().front() == '<') << "[" << name->GetText() << "]";
    }
    EXPECT_FALSE(names.empty()) << "the bar names no unit";
    float smallest = largest;
    for (engine::Text* name : names) {
        const float size = name->AppliedFontSize();
        smallest = std::min(smallest, size);
        // A tenth smaller is as far as the eye lets a row of names differ.
        EXPECT_GE(size, largest * 0.9f) << "[" << name->GetText() << "] at " << size << " beside a name at " << largest;
        std::string shown;
        for (size_t i = 0; i < name->Lines().size(); ++i) {
            const std::string line = name->LineText(i);
            const bool hyphenated = line.size() >= 2 && line.compare(line.size() - 2, 2, "\xC2\xAD") == 0;
            const bool ended = i + 1 == name->Lines().size() || hyphenated ||
                               (!line.empty() && (line.back() == ' ' || line.back() == '\n'));
            EXPECT_TRUE(ended) << "[" << line << "] breaks a word";
            shown += line;
        }
        EXPECT_EQ(shown, name->GetText()) << "the name is cut";
        EXPECT_LE(name->Lines().size(), 2u) << "[" << name->GetText() << "]";
    }
    return smallest;
}

/// The ids of the enemy's cards on a map's enemy bar, in English and then in
/// Persian, each list from left to right: every card is expected to stand
/// right of the one before it. `settle` lets the screen run a few frames.
inline std::vector<std::vector<std::string>> EnemyCardsInEachLanguage(engine::Object& bar,
                                                                      const std::function<void()>& settle) {
    using Qirv::Localization::Translator;
    std::vector<std::vector<std::string>> seen;
    for (const char* language : {Translator::kDefaultLanguage, Translator::kPersian}) {
        SCOPED_TRACE(language);
        Translator::Default().SetCurrentLanguage(language);
        settle();
        for (int pass = 0; pass < 3; ++pass) engine::LayoutSystem::Run(bar);
        std::vector<std::string> ids;
        float lastX = -1e9f;
        for (CardBattle* card : bar.Find("Enemy")->GetComponentsInChildren<CardBattle>()) {
            if (!card->GetObject()->ActiveInHierarchy()) continue;
            ids.push_back(card->CharId());
            const float x = scenetest::OnScreen(card->GetObject()).x0;
            EXPECT_GT(x, lastX) << ids.back() << " stands left of the card before it";
            lastX = x;
        }
        seen.push_back(ids);
    }
    Translator::Default().SetCurrentLanguage(Translator::kDefaultLanguage);
    return seen;
}

}  // namespace maptest
