#pragma once

namespace Qirv::Json {
class JsonReader;
}

/// Applies a list of server actions to the player's local records.
class ServerActionController {
public:
    /// Runs each element of a JSON array of {"Type", "Id", "Value"} in
    /// order, at once. Elements of an unknown type, and elements that need a
    /// value but have none, are skipped. Nothing is saved.
    static void RunActions(const Qirv::Json::JsonReader* jsonReader);
};
