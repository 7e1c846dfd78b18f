#pragma once
// TextAsset: a shipped text file (.json, .txt, .csv) held whole as a
// string, for the game's tables. Owned by Resources for the run.

#include <string>

#include "engine/core/Asset.h"

namespace engine {

class TextAsset : public Asset {
public:
    static void Describe(Fields<TextAsset>& f) { f.Base<Asset>().Name("TextAsset"); }

    const std::string& Text() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }

private:
    std::string _text;
};

}  // namespace engine
