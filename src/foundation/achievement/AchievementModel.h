#pragma once
// AchievementModel: one achievement line as the run sees it: the last
// progress value read, one element a step with its state, and the current
// step (the first not yet claimed). The manager owns the models for the
// whole run; step states live in memory only. A claim also leaves a reward
// record under the step's id, which each check reads; the save's reader
// keeps no such record, so claims last as long as the game runs. Screens
// share the models and steps they show, so a step queued for a notice
// outlives its manager.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "foundation/achievement/AchievementData.h"

namespace Qirv::Achievement {

/// Always made shared (`std::make_shared`): its steps point back at it.
class AchievementModel : public std::enable_shared_from_this<AchievementModel> {
public:
    enum class ElementStatus { InProgress = 0, Done = 1, Claimed = 2 };

    /// One step of the line.
    class Element {
    public:
        Element(std::string id, AchievementAsset* asset, std::weak_ptr<AchievementModel> model)
            : _id(std::move(id)), _asset(asset), _model(std::move(model)) {}

        const std::string& Id() const { return _id; }
        /// The step's data; null only for a step built without it.
        AchievementAsset* Asset() const { return _asset.Get(); }
        /// The line it belongs to; null once the line is gone.
        std::shared_ptr<AchievementModel> Model() const { return _model.lock(); }
        ElementStatus Status() const { return _status; }
        void SetStatus(ElementStatus status) { _status = status; }
        /// The step's threshold (0 without data).
        int Value() const;

    private:
        std::string _id;
        engine::Ref<AchievementAsset> _asset;
        std::weak_ptr<AchievementModel> _model;
        ElementStatus _status = ElementStatus::InProgress;
    };

    AchievementType Type() const { return _type; }
    AchievementAssetGroup* Asset() const { return _asset.Get(); }
    const std::vector<std::shared_ptr<Element>>& Elements() const { return _elements; }
    /// The first step that is not claimed; null for a line without steps.
    Element* Current() const { return _current.get(); }
    const std::shared_ptr<Element>& CurrentShared() const { return _current; }
    int Index() const { return _index; }
    int Value() const { return _value; }
    void SetValue(int value) { _value = value; }
    bool Dirty() const { return _dirty; }

    /// Adds a listener of the refresh event; listeners stay for the run
    /// unless `owner` goes first.
    void SetRefreshListener(std::function<void()> listener) { _onRefresh.Add(std::move(listener)); }
    void SetRefreshListener(const engine::Handle* owner, std::function<void()> listener) {
        _onRefresh.Add(owner, std::move(listener));
    }

    void SetType(AchievementType type) { _type = type; }
    void SetAsset(AchievementAssetGroup* group) { _asset = engine::Ref<AchievementAssetGroup>(group); }
    /// Replaces the steps by one element per given step (ids and data), in order.
    void SetElements(std::vector<std::shared_ptr<Element>> elements);
    /// Makes a step element that belongs to this line.
    std::shared_ptr<Element> MakeElement(std::string id, AchievementAsset* asset) {
        return std::make_shared<Element>(std::move(id), asset, weak_from_this());
    }
    void SetDirty(bool dirty) { _dirty = _dirty || dirty; }
    /// Moves the current step to the first one not claimed (it stays where
    /// it was when all are claimed) and raises the refresh event when the
    /// line changed.
    void UpdateIndex();
    /// Marks the current step claimed; the line moves on to the next step
    /// at once, so a second claim finds no reached step to pay again.
    void Claim();

private:
    AchievementType _type = AchievementType::LevelUp;
    int _value = 0;
    std::vector<std::shared_ptr<Element>> _elements;
    bool _dirty = false;
    engine::Ref<AchievementAssetGroup> _asset;
    int _index = 0;
    std::shared_ptr<Element> _current;
    engine::Event<> _onRefresh;
};

}  // namespace Qirv::Achievement
