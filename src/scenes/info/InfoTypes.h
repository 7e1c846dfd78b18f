#pragma once

/// Registers the information pop-ups.
void RegisterInfoTypes();
