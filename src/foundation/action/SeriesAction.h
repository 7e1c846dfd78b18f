#pragma once
// SeriesAction: runs its children one after another; several may finish
// in one frame. With failBreak set it stops at the first child that failed
// or did not report full progress, and reports a failure.

#include "foundation/action/CompositeAction.h"

namespace Qirv::Action {

class SeriesAction : public CompositeAction {
public:
    SeriesAction() = default;
    explicit SeriesAction(bool failBreak) : _failBreak(failBreak) {}
    explicit SeriesAction(std::string name) : CompositeAction(std::move(name)) {}
    SeriesAction(std::string name, bool failBreak) : CompositeAction(std::move(name)), _failBreak(failBreak) {}
    // Keeps a text literal from choosing the bool form.
    explicit SeriesAction(const char* name) : SeriesAction(std::string(name)) {}
    SeriesAction(const char* name, bool failBreak) : SeriesAction(std::string(name), failBreak) {}

    bool FailBreak() const { return _failBreak; }

protected:
    ActionStatus OnUpdate() override;

private:
    bool _failBreak = false;
};

}  // namespace Qirv::Action
