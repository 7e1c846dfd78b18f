#pragma once
// ElapsedTime: a label that says how long ago a moment was ("3 days ago"),
// or, for moments ten weeks back or more, their date. It does not update by
// itself: Refresh shows the text again for the stored moment.

#include <string>

#include "engine/core/Component.h"
#include "engine/text/Text.h"

namespace Qirv {

class ElapsedTime : public engine::Component {
public:
    static void Describe(engine::Fields<ElapsedTime>& f);

    static constexpr double ONE_SECOND = 1000;
    static constexpr double ONE_MINUTE = 60000;
    static constexpr double ONE_HOUR = 3600000;
    static constexpr double ONE_DAY = 86400000;
    static constexpr double ONE_WEEK = 604800000;

    /// Milliseconds since 1970 (UTC); shows its text at once.
    void SetTimestamp(double timestamp);
    double Timestamp() const { return _timestamp; }
    void Refresh();
    std::string TimeToString(double timestamp) const;
    /// The same against a given "now", in milliseconds since 1970.
    std::string TimeToString(double timestamp, double now) const;

    std::string _week_ago = "{0} weeks ago";
    std::string _day_ago = "{0} days ago";
    std::string _hour_ago = "{0} hours ago";
    std::string _min_ago = "{0} minutes ago";
    std::string _sec_ago = "a few seconds agos";
    std::string _languageCode = "en-US";

protected:
    void Awake() override;

private:
    engine::Ref<engine::Text> _text;
    double _timestamp = 0;
};

}  // namespace Qirv
