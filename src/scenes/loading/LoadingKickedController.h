#pragma once
// LoadingKickedController: the screen for a player whom the game sent
// back, with a message and one button whose answer the sender chose. The
// message and button phrases and the answer come in the scene's bundle;
// without them the screen keeps its own texts and the button does nothing.
// The back key does nothing here. No flow of the game opens it.

#include <functional>
#include <string>

#include "foundation/localization/LocalBehaviour.h"
#include "scenes/BaseController.h"

struct LoadingKickData {
    std::string infoPhrase;
    std::string buttonPhrase;
    std::function<void()> buttonClickCallback;
};

class LoadingKickedController : public BaseController {
public:
    static void Describe(engine::Fields<LoadingKickedController>& f);

    void OnButtonClick();
    const LoadingKickData* Data() const { return _hasData ? &data : nullptr; }

protected:
    void OnAwake(const BundlePtr& bundle) override;
    void OnBackPressed() override {}

private:
    engine::Ref<Qirv::Localization::LocalBehaviour> txtInfo;
    engine::Ref<Qirv::Localization::LocalBehaviour> txtButton;
    LoadingKickData data;
    bool _hasData = false;
};
