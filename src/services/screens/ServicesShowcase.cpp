/*
 * Drives the developer board: it supplies sample servers at start, opens the two popups and keeps
 * the rating line current. The samples go into the engine's resources, where the server list popup
 * later looks for its list, so the popup needs no special case for them.
 */
#include "services/screens/ServicesShowcase.h"

#include <memory>

#include "engine/content/Resources.h"
#include "services/screens/Popup_Rating.h"
#include "services/screens/Popup_SelectServer.h"
#include "services/servers/NetworkConfigs.h"

void ServicesShowcase::Describe(engine::Fields<ServicesShowcase>& f) {
    f.Base<engine::Component>();
    f.Add("sampleTitleIds", &ServicesShowcase::sampleTitleIds);
    f.Add("ratingState", &ServicesShowcase::ratingState);
    f.Action("OpenRating", &ServicesShowcase::OpenRating);
    f.Action("OpenServerList", &ServicesShowcase::OpenServerList);
}

void ServicesShowcase::Start() {
    // A list that can already be loaded wins, so samples never replace shipped servers.
    if (NetworkAssets::Load() || sampleTitleIds.empty()) return;
    auto list = std::make_unique<NetworkAssets>();
    for (size_t i = 0; i < sampleTitleIds.size(); ++i) {
        auto server = std::make_unique<NetworkConfigAsset>();
        server->playFab.TitleId = sampleTitleIds[i];
        // Resources takes ownership and the list keeps a reference to the added asset. The index
        // makes the name unique, as in "Showcase/SampleServer.0", even if two sample ids are
        // equal.
        auto* added = static_cast<NetworkConfigAsset*>(
            engine::Resources::Add(std::move(server), "Showcase/SampleServer." + std::to_string(i)));
        list->_servers.emplace_back(added);
    }
    engine::Resources::Add(std::move(list), NetworkAssets::kAssetName);
}

void ServicesShowcase::Update() {
    const bool done = !Popup_Rating::CanShow();
    // The phrase is set on a change only. _shownOnce forces the first write, since _shownDone
    // starts false and would otherwise match a prompt that is still open.
    if (ratingState && (!_shownOnce || done != _shownDone)) {
        ratingState->SetPhraseName(done ? kRatingDone : kRatingOpen);
        _shownDone = done;
        _shownOnce = true;
    }
}

void ServicesShowcase::OpenRating() {
    if (Popup_Rating* popup = Popup_Rating::Create()) popup->Show();
}

void ServicesShowcase::OpenServerList() {
    if (Popup_SelectServer* popup = Popup_SelectServer::Create()) popup->Show();
}
