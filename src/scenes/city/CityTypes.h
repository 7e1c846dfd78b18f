#pragma once
// Makes the city's types known by name to content.

void RegisterCityTypes();
