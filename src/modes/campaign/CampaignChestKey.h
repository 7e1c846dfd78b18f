#pragma once
// The chapter chest by the remote. On the map the remote walks the stages
// with Left and Right and opens the chapter list with Up; Down, while the map
// holds the focus and nothing lies over it, raises `onDown` (in the scene:
// the chapter chest's information). Anywhere else Down goes on as before.
// Down stands for a press of the control named `message`, so while the
// walkthrough waits for another control it opens nothing: the information's
// close control would be held back too, and the player left stuck.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "navigation/DpadKey.h"
#include "navigation/DpadMap.h"
#include "navigation/KeyInput.h"

class CampaignChestKey : public engine::Component, public DpadInput::IKeyInputListener {
public:
    static void Describe(engine::Fields<CampaignChestKey>& f);

    /// Ahead of the focus manager, so the map never sees the key it lets pass.
    int KeyInputPriority() const override { return 2; }
    bool OnKeyPressed(DpadInput::DpadKey key) override;

    engine::Ref<DpadInput::DpadMap> _map;
    engine::ActionList<> onDown;
    /// The control Down stands for, as the walkthrough's gate knows it.
    std::string message = "btnOpen";

protected:
    void Start() override;
    void OnDestroy() override;

private:
    DpadInput::KeyInputSubscription _keys;
};
