/*
 * Hands the city's classes to the engine's type registry; content that names one of them depends
 * on this having run first.
 */
#include "scenes/city/CityTypes.h"

#include "engine/core/Fields.h"
#include "scenes/city/CityCloudAnimation.h"
#include "scenes/city/CityController.h"
#include "scenes/city/CityLayer.h"
#include "scenes/city/Popup_MainCity.h"

void RegisterCityTypes() {
    using engine::Register;
    Register<CityController>();
    Register<CityLayer>();
    Register<Popup_MainCity>();
    Register<CloudPointPair>();
    Register<CityCloudAnimation>();
    Register<CloudGroup>();
}
