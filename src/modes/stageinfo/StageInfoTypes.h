#pragma once
// Makes the stage-info screens' types known by name to content.

void RegisterStageInfoTypes();
