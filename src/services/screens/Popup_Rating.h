#pragma once
// Popup_Rating: asks the player to rate the game in the store. Its rate
// button opens the store page (a setting; with none set, nothing opens),
// remembers that the player went ("RatingShowed" = 1) and closes; after
// that CanShow says no, also after a restart. Nothing in the game opens
// it on its own.

#include <string>

#include "scenes/Popup.h"

class Popup_Rating : public Popup {
public:
    static void Describe(engine::Fields<Popup_Rating>& f);

    static constexpr const char* kTemplate = "Services/Popup_Rating";

    /// Made from its template; null when the template is missing.
    static Popup_Rating* Create();
    static bool CanShow();
    void OnRatingClick();
    /// Whether an application of that package name is installed.
    static bool checkPackageAppIsPresent(const std::string& package);
};
