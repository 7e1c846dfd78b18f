#pragma once
// LoadingBalanceLayer: the balance-test loading screen's two texts, the
// path of its log and what it read.

#include <string>

#include "engine/text/Text.h"
#include "scenes/Layer.h"

class LoadingBalanceLayer : public Layer {
public:
    static void Describe(engine::Fields<LoadingBalanceLayer>& f);

    void SetLogPath(const std::string& path);
    void SetContent(const std::string& content);

private:
    engine::Ref<engine::Text> _txtPath;
    engine::Ref<engine::Text> _txtContent;
};
