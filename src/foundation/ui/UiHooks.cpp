#include "foundation/ui/UiHooks.h"

#include "engine/text/Text.h"

namespace Qirv::UI {

std::function<void(engine::Object*, const std::string&, const std::vector<std::string>&)> UiHooks::setPhrase =
    &UiHooks::ShowPhraseAsWritten;
std::function<bool(engine::Object*)> UiHooks::replayTween = [](engine::Object*) { return false; };
std::function<void()> UiHooks::hideChestInfo = [] {};

void UiHooks::ShowPhraseAsWritten(engine::Object* label, const std::string& phrase,
                                  const std::vector<std::string>& args) {
    if (!label) return;
    auto* text = label->GetComponentInChildren<engine::Text>(true);
    if (!text) return;
    std::string out = phrase;
    for (size_t i = 0; i < args.size(); ++i) {
        std::string mark = "{" + std::to_string(i) + "}";
        for (size_t at = out.find(mark); at != std::string::npos; at = out.find(mark, at + args[i].size()))
            out.replace(at, mark.size(), args[i]);
    }
    text->SetText(out);
}

void UiHooks::Reset() {
    setPhrase = &UiHooks::ShowPhraseAsWritten;
    replayTween = [](engine::Object*) { return false; };
    hideChestInfo = [] {};
}

}  // namespace Qirv::UI
