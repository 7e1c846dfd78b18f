#pragma once

/// The mark of a manager that the data root owns.
class IManager {
public:
    virtual ~IManager() = default;
};
