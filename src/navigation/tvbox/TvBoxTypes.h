#pragma once
// Makes the television-box screens' types known by name to content.

void RegisterTvBoxTypes();
