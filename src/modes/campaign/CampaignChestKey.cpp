/*
 * Turns the remote's Down key into an action of the campaign map. The component listens for keys
 * from Start to OnDestroy, and OnKeyPressed either takes the key and raises onDown or returns
 * false to let it go on.
 */
#include "modes/campaign/CampaignChestKey.h"

#include "foundation/tutorial/TutorialGate.h"
#include "navigation/DpadManager.h"

void CampaignChestKey::Describe(engine::Fields<CampaignChestKey>& f) {
    f.Base<engine::Component>();
    f.Add("_map", &CampaignChestKey::_map);
    f.Add("onDown", &CampaignChestKey::onDown);
    f.Add("message", &CampaignChestKey::message);
}

void CampaignChestKey::Start() { _keys.Join(this); }

void CampaignChestKey::OnDestroy() { _keys.Leave(); }

// The tutorial gate is asked last, so a Down meant for something else never counts as a touch of
// the control. Only a press that passes every check returns true.
bool CampaignChestKey::OnKeyPressed(DpadInput::DpadKey key) {
    if (key != DpadInput::DpadKey::Down || !GetObject()->ActiveInHierarchy()) return false;
    DpadInput::DpadManager* manager = DpadInput::DpadManager::Instance();
    DpadInput::DpadMap* map = _map.Get();
    // Only the map's own Down: a pop-up, the chapter list or a button keeps it.
    if (!manager || !map || manager->Current() != map) return false;
    if (!Qirv::Tutorial::TutorialGate::TriggerButtonTouch(message)) return false;
    onDown.Invoke();
    return true;
}
