#pragma once
// Registers the trainer's screen, its offer and result pop-ups and its show-case.

void RegisterTrainingTypes();
