#pragma once

#include <string>
#include <vector>

#include "foundation/json/QirvJsonSerializerStrategy.h"

namespace Qirv::Json {

/// The default writer's strategy: every field that is not private, the
/// type's own before its bases', minus the ignored ones.
class JsonSerializerStrategy : public QirvJsonSerializerStrategy {
public:
    explicit JsonSerializerStrategy(std::vector<std::string> ignoreTags = {}) : _ignoreTags(std::move(ignoreTags)) {}

    const std::vector<std::string>& IgnoreTags() const override { return _ignoreTags; }
    const std::vector<JsonMember>& GetterValueFactory(const engine::TypeInfo* type) const override;

private:
    std::vector<std::string> _ignoreTags;
};

}  // namespace Qirv::Json
