#include "foundation/ui/UiHooks.h"

#include "engine/text/Text.h"
#include "foundation/localization/LocalTextRichUI.h"
#include "foundation/text/TweenAnimationMove.h"

namespace Qirv::UI {

std::function<void(engine::Object*, const std::string&, const std::vector<std::string>&)> UiHooks::setPhrase =
    &UiHooks::ShowPhrase;
std::function<bool(engine::Object*)> UiHooks::replayTween = &UiHooks::ReplayMove;
std::function<void()> UiHooks::hideChestInfo = [] {};
std::function<engine::Object*(std::string_view)> UiHooks::taggedPlace = [](std::string_view) {
    return static_cast<engine::Object*>(nullptr);
};

void UiHooks::ShowPhraseAsWritten(engine::Object* label, const std::string& phrase,
                                  const std::vector<std::string>& args) {
    if (!label) return;
    auto* text = label->GetComponentInChildren<engine::Text>(true);
    if (!text) return;
    std::string out = phrase;
    for (size_t i = 0; i < args.size(); ++i) {
        std::string mark = "{" + std::to_string(i) + "}";
        // The search resumes behind the inserted argument; from the same place, an argument that
        // contains its own mark, such as "{0}" for number 0, would be replaced forever.
        for (size_t at = out.find(mark); at != std::string::npos; at = out.find(mark, at + args[i].size()))
            out.replace(at, mark.size(), args[i]);
    }
    text->SetText(out);
}

void UiHooks::ShowPhrase(engine::Object* label, const std::string& phrase, const std::vector<std::string>& args) {
    if (!label) return;
    auto* local = label->GetComponentInChildren<Localization::LocalTextRichUI>(true);
    if (!local) return ShowPhraseAsWritten(label, phrase, args);
    // Emptied first, because SetParams is skipped when args is empty and the previous phrase's
    // arguments would otherwise remain.
    local->Params.clear();
    local->SetPhraseName(phrase);
    if (!args.empty()) local->SetParams(args);
}

bool UiHooks::ReplayMove(engine::Object* object) {
    auto* move = object ? object->GetComponentInChildren<TweenAnimationMove>(true) : nullptr;
    if (!move) return false;
    // The old tween has to be rewound while it still exists, before Kill discards it; Play then
    // starts the one CreateTween has built.
    move->Rewind();
    move->Kill();
    move->CreateTween();
    move->Play();
    return true;
}

void UiHooks::Reset() {
    setPhrase = &UiHooks::ShowPhrase;
    replayTween = &UiHooks::ReplayMove;
    hideChestInfo = [] {};
    taggedPlace = [](std::string_view) { return static_cast<engine::Object*>(nullptr); };
}

}  // namespace Qirv::UI
