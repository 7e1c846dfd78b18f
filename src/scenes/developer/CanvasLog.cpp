/*
 * Guards the log viewer's host with a static flag, so one host serves scene after scene.
 */
#include "scenes/developer/CanvasLog.h"

#include "engine/content/Instantiate.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"

void CanvasLog::Describe(engine::Fields<CanvasLog>& f) {
    f.Base<engine::Component>().Name("CanvasLog");
    f.Add("_logLayerRef", &CanvasLog::_logLayerRef);
}

void CanvasLog::Awake() {
    if (_sInitialized) {
        engine::Object::Destroy(GetObject());
        return;
    }
    engine::Object::DontDestroyOnLoad(GetObject());
    _sInitialized = true;
    // Made as a child of the kept object, so the viewer survives scene changes with it.
    if (engine::Template* viewer = _logLayerRef.Get()) engine::Instantiate(viewer, GetObject());
}
