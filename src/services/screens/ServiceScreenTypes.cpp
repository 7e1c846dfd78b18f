/*
 * Registers the service screens' components with the engine, including the server list's row type,
 * which is a component of its own.
 */
#include "services/screens/ServiceScreenTypes.h"

#include "engine/core/Fields.h"
#include "services/screens/Popup_Rating.h"
#include "services/screens/Popup_SelectServer.h"
#include "services/screens/ServicesShowcase.h"

namespace Services {

void RegisterServiceScreenTypes() {
    engine::Register<Popup_Rating>();
    engine::Register<ServerItemUI>();
    engine::Register<Popup_SelectServer>();
    engine::Register<ServicesShowcase>();
}

}  // namespace Services
