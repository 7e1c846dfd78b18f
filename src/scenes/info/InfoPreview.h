#pragma once
// The information pop-ups' show-case, a developer's scene off the game's
// road: each button opens one pop-up with the sample data written in the
// scene (the level-up with its rewards, each kind of card, the news, the
// tutorial's narrative, name and black screen), so that all of them can
// be opened, pictured and closed.

#include <string>
#include <vector>

#include "data/records/RewardItemData.h"
#include "engine/content/Template.h"
#include "engine/core/Component.h"
#include "scenes/info/Popup_News.h"

class InfoPreview : public engine::Component {
public:
    static void Describe(engine::Fields<InfoPreview>& f);

    void ShowLevelup();
    void ShowTypeInfo(std::string name);
    void ShowVideoInfo();
    void ShowNews();
    void ShowNarrative();
    void ShowName();
    void ShowBlackScene();

    /// The name last entered in the name pop-up.
    const std::string& EnteredName() const { return _enteredName; }

    int level = 2;
    /// The level-up's rewards: ids and, in the same order, quantities.
    std::vector<std::string> rewardIds;
    std::vector<int> rewardQtys;
    std::vector<Popup_News::NewsItemData> news;
    std::string narrativeTitle, narrativeText;
    engine::Ref<engine::Template> typeInfoRef, videoInfoRef, newsRef, nameRef;

protected:
    void Start() override;

private:
    std::string _enteredName;
};
