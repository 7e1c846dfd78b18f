#pragma once
// Makes the campaign map's types known by name to content.

void RegisterCampaignTypes();
