#pragma once

/// Holds no formulas: the game's rules live with the game data.
class FormularUtils {};
