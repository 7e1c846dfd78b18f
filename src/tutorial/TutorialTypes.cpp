/*
 * Registers the tutorial's components, scripted steps and preview controller with the engine in a
 * single call. A new tutorial type needs its header included above and its own line in the
 * function, since nothing here finds types by itself.
 */
#include "tutorial/TutorialTypes.h"

#include "engine/core/Fields.h"
#include "tutorial/Automator.h"
#include "tutorial/AutomatorActions.h"
#include "tutorial/AutomatorDebugText.h"
#include "tutorial/BattleSteps.h"
#include "tutorial/DialogController.h"
#include "tutorial/GuideSteps.h"
#include "tutorial/InstructionPopout.h"
#include "tutorial/SceneSteps.h"
#include "tutorial/ScrollViewCardFocus.h"
#include "tutorial/TutorialCanvas.h"
#include "tutorial/TutorialController.h"
#include "tutorial/TutorialMapArrow.h"
#include "tutorial/TutorialPreview.h"
#include "tutorial/UnlockFixedChestAction.h"

void RegisterTutorialTypes() {
    using engine::Register;
    // Stands apart from the scripted chain below: it runs its own walkthrough and takes no action
    // list.
    Register<TutorialCanvas>();
    // The scripted tutorials: the runner, the chain and the guidance.
    Register<TranslationText>();
    Register<Automator>();
    Register<AutomatorDebugText>();
    // Derives from Automator, which is registered before it; keep a base ahead of its derived
    // types when adding lines.
    Register<TutorialRuntime>();
    Register<TutorialController>();
    Register<NcTutorial>();
    Register<NcHandler_Tutorial>();
    Register<InstructionPopout>();
    Register<DialogController>();
    Register<TutorialMapArrow>();
    Register<ScrollViewCardFocus>();
    // The steps.
    Register<BaseAutomatorAction>();
    Register<SequenceAction>();
    Register<EndAction>();
    Register<SetArmySetupAction>();
    Register<Battle_LoadSceneAction>();
    Register<Battle_StartAndWaitingAction>();
    Register<WaitForBattleComplete>();
    Register<WaitforBattletoStart>();
    Register<HideButtonAction>();
    Register<SetBattleRetreatEnable>();
    Register<CheckForSceneLoaded>();
    Register<LoadSceneAction>();
    Register<LoadTutorialCampaignSceneAction>();
    Register<ShowBlackSceneAction>();
    Register<WaitPopupClosingAction>();
    Register<SetCurrentChapterAction>();
    Register<HideInstructionAction>();
    Register<ShowInstructionAction>();
    Register<ShowDialogAction>();
    Register<ShowNarrativeAction>();
    Register<ShowMapArrowAction>();
    Register<ShowUIArrowAction>();
    Register<NotTouchButtonAction>();
    Register<SetMainHudFlagAction>();
    Register<SetFocusCardAction>();
    Register<ScrollViewCardFocusAction>();
    // Not a step of an action list but a state machine behaviour: it acts when an animator enters
    // its state, and ends the flow on the live controller.
    Register<SetTutorialFlowEnd>();
    Register<UnlockFixedChestAction>();
    // A scene controller rather than a step; it derives from BaseController, which is not
    // registered here.
    Register<TutorialPreview>();
}
