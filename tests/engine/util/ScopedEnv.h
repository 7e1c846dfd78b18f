#pragma once
// An environment variable changed for one test and put back as it was
// (set to its old value, or unset) when the test's scope ends.

#include <stdlib.h>

#include <optional>
#include <string>

namespace testing_support {

class ScopedEnv {
public:
    /// Keeps the variable as it is now, for the test to change.
    explicit ScopedEnv(const char* name) : _name(name) {
        if (const char* old = ::getenv(name)) _old = old;
    }
    /// Sets the variable to `value` for the scope; null unsets it.
    ScopedEnv(const char* name, const char* value) : ScopedEnv(name) {
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    ~ScopedEnv() {
        if (_old)
            ::setenv(_name, _old->c_str(), 1);
        else
            ::unsetenv(_name);
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* _name;
    std::optional<std::string> _old;
};

}  // namespace testing_support
