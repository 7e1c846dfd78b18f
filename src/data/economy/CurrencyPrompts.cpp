/*
 * Keeps one non-owning prompts pointer; a later Install replaces it.
 */
#include "data/economy/CurrencyPrompts.h"

namespace {
CurrencyPrompts* g_prompts = nullptr;
}

CurrencyPrompts* CurrencyPrompts::Installed() { return g_prompts; }
void CurrencyPrompts::Install(CurrencyPrompts* prompts) { g_prompts = prompts; }
