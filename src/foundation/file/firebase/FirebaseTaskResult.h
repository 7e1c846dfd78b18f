#pragma once

#include <cstdint>
#include <vector>

namespace Qirv::Firebase {

/// The outcome of a cloud file transfer.
struct FirebaseTaskResult {
    FirebaseTaskResult(bool success, std::vector<uint8_t> data) : Success(success), Data(std::move(data)) {}
    bool Success;
    std::vector<uint8_t> Data;
};

}  // namespace Qirv::Firebase
