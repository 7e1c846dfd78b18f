#pragma once
// NcHandler: a condition on the game state behind an on-screen indicator
// (a red dot, an unlock tint, the start of a scripted tutorial). The game's
// conditions are subclasses that override OnProcess; a condition may also
// combine sub-conditions with OR (Any) or AND (All). Each condition lives
// once, under the registry (Notification), which evaluates it in the
// background and tells its receivers when its result changes. With
// allowToggle off, the result latches once it has become true.

#include <memory>
#include <vector>

#include "engine/content/Template.h"
#include "engine/core/Component.h"

namespace Qirv::Notification {

class NcHandler : public engine::Component {
public:
    enum class SubHandlerMode { Any = 0, All = 1 };

    static void Describe(engine::Fields<NcHandler>& f);

    /// The last stored result.
    bool Completed() const { return *_lastCompleted; }
    /// Evaluates now; true when the stored result changed (receivers are not told).
    bool Process() { return Evaluate(); }

    bool AllowToggle() const { return _allowToggle; }
    SubHandlerMode Mode() const { return _subHandlerMode; }
    /// The live sub-conditions, in the order of their templates.
    std::vector<NcHandler*> SubHandlers() const;

protected:
    void Start() override;

    /// Runs once when the condition starts, after its sub-conditions registered.
    virtual void OnStart() {}
    /// The condition's own test.
    virtual bool OnProcess() { return true; }

private:
    friend class Notification;
    /// The combined test: own result with the sub-conditions' stored results.
    bool Evaluate();

    struct Sub {
        engine::Ref<NcHandler> handler;
        std::shared_ptr<const bool> stored;  // outlives the handler: a gone one keeps its last result
    };

    bool _allowToggle = true;
    SubHandlerMode _subHandlerMode = SubHandlerMode::Any;
    std::vector<engine::Ref<engine::Template>> _subHandlersRef;
    std::vector<Sub> _subHandlers;
    std::shared_ptr<bool> _lastCompleted = std::make_shared<bool>(false);
};

}  // namespace Qirv::Notification
