#pragma once
// ContentErrors: where mistakes found in content go. While the game runs a
// content error is a fault (logged, counted, and failing any test); while
// the content check runs, the errors are collected into its report instead.
// A collector is installed for a scope and removed when it ends.

#include <string>
#include <vector>

#include "engine/content/ContentNode.h"

namespace engine {

class ContentErrors {
public:
    /// Reports "file:line: message" for the place `at` was written.
    static void Report(const ContentNode& at, const std::string& message);
    static void Report(const std::string& file, int line, const std::string& message);

    /// Collects every error reported until it is destroyed (nests).
    class Collector {
    public:
        Collector();
        ~Collector();
        Collector(const Collector&) = delete;
        Collector& operator=(const Collector&) = delete;
        const std::vector<std::string>& Messages() const { return _messages; }

    private:
        friend class ContentErrors;
        std::vector<std::string> _messages;
        Collector* _outer;
    };
};

}  // namespace engine
