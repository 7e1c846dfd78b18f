#include "foundation/achievement/AchievementModel.h"

namespace Qirv::Achievement {

int AchievementModel::Element::Value() const {
    AchievementAsset* asset = _asset.Get();
    return asset ? asset->Value : 0;
}

void AchievementModel::SetElements(std::vector<std::shared_ptr<Element>> elements) { _elements = std::move(elements); }

void AchievementModel::UpdateIndex() {
    std::shared_ptr<Element> before = _current;
    for (size_t i = 0; i < _elements.size(); ++i) {
        if (_elements[i]->Status() != ElementStatus::Claimed) {
            _current = _elements[i];
            _index = static_cast<int>(i);
            break;
        }
    }
    if (_current != before) _dirty = true;
    if (_dirty) {
        _dirty = false;
        _onRefresh.Invoke();
    }
}

void AchievementModel::Claim() {
    if (!_current) return;  // a line without steps has nothing to claim
    _current->SetStatus(ElementStatus::Claimed);
    _dirty = true;
    // Move on at once: otherwise a quick second claim before the next check
    // would pay the next reached step while claiming this one again.
    UpdateIndex();
}

}  // namespace Qirv::Achievement
