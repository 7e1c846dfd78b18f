#pragma once

#include <cstdint>
#include <string>

namespace Qirv::Firebase {

/// Limits and addresses of the cloud file store: the test battle store and
/// the test master-data store. The addresses are settings, empty until the
/// back-end configuration provides them.
class FirebaseFileManager {
public:
    static constexpr int64_t MAX_FILE_SIZE = 2097152;  // 2 MiB
    static inline std::string BUCKET_TEST;
    static inline std::string BUCKET_DATABASE_TEST;

    static void LogProgress(int64_t /*bytesTransferred*/, int64_t /*totalByteCount*/) {}
};

}  // namespace Qirv::Firebase
