#pragma once
// CanvasLog: the host of the on-screen log viewer. The first host keeps its
// object for the whole run and makes the viewer from its template as a
// child; a host brought in later by another scene removes itself.

#include "engine/content/Template.h"
#include "engine/core/Component.h"

class CanvasLog : public engine::Component {
public:
    static void Describe(engine::Fields<CanvasLog>& f);

    static bool Initialized() { return _sInitialized; }
    /// For tests: forget the host of an earlier run.
    static void ResetForTests() { _sInitialized = false; }

protected:
    void Awake() override;

private:
    static inline bool _sInitialized = false;
    engine::Ref<engine::Template> _logLayerRef;
};
