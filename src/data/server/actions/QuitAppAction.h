/*
 * Asks the engine to quit when run; the id is kept but plays no part in it.
 */
#pragma once

#include <string>

#include "data/server/ServerAction.h"
#include "engine/runtime/Application.h"

/// Ends the program after this frame.
class QuitAppAction : public Qirv::PlayFab::ServerAction {
public:
    explicit QuitAppAction(std::string id) : ServerAction(std::move(id)) {}

    void Run() override { engine::Application::Quit(); }
};
