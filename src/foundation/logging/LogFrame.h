#pragma once
// One captured stack frame of the place that logged a record.

#include <string>

namespace Qirv::Logging {

struct LogFrame {
    std::string _reflectedTypeFullname;  // the full name of the type whose method ran
    std::string _reflectedTypeName;      // its short name
    std::string _file;                   // source file, or "" when unknown
    std::string _function;               // the method's name
    int _line = 0;                       // line number, or 0 when unknown
};

}  // namespace Qirv::Logging
