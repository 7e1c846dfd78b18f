#pragma once
// UID: a counter for ids that must be unique for the whole run (the hero
// view models of the data root). It starts at 0 with the process and is
// never reset, so the first id is 1.

class UID {
public:
    UID() = delete;
    static int GenerateId() { return ++_sId; }

private:
    static inline int _sId = 0;
};
