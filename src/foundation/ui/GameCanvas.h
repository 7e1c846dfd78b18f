#pragma once
// GameCanvas: the scene's main interface canvas, which hosts toasts, info
// texts and the tip pop-ups. The canvas that woke last is the default one
// (it stays the default after it is gone, and then hosts nothing). At most
// one tip is open in the whole game: each new one closes the previous.

#include <string>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/render/Canvas.h"

class ProfileData;

namespace Qirv::UI {

class GameCanvas : public engine::Component {
public:
    static void Describe(engine::Fields<GameCanvas>& f);

    /// The default canvas while it is alive, else null.
    static GameCanvas* Default();
    engine::Canvas* Canvas() const { return _canvas.Get(); }

    /// Makes `popupInfo` (a tip's object) the one open tip, under this canvas.
    void Show(engine::Object* popupInfo);
    void ShowLevelInfo(glm::vec3 position, const ProfileData& profile);
    void ShowCardInfo(glm::vec3 position, const std::string& cardid, int team, int displaylevel);
    void ShowResourceInfo(glm::vec3 position, const std::string& pharsename);
    void ShowResourceInfoSmall(glm::vec3 position, const std::string& pharsename);
    /// Closes the open tip, when there is one.
    void HideAllInfo();
    /// Closes the open tip wherever it is hosted; false when none was open.
    static bool CloseTip();
    /// The open tip's object, or null.
    static engine::Object* CurrentTip();

    /// Template names of the tips.
    static constexpr const char* kLevelTip = "Tip_InfoLevel";
    static constexpr const char* kCardTip = "Tip_CardInfoMini";
    static constexpr const char* kResourceTipBig = "Tip_InfoUIBig";
    static constexpr const char* kResourceTipSmall = "Tip_InfoUISmall";

protected:
    void Awake() override;

private:
    template <class I>
    I* MakeTip(const char* templateName);

    static inline engine::Ref<GameCanvas> __defaultCanvas;
    static inline engine::Ref<engine::Object> __popupInfo;
    engine::Ref<engine::Canvas> _canvas;
};

}  // namespace Qirv::UI
