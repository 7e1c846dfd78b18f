#include "tutorial/TutorialTypes.h"

#include "engine/core/Fields.h"
#include "tutorial/TutorialCanvas.h"

void RegisterTutorialTypes() {
    using engine::Register;
    Register<TutorialCanvas>();
}
