// Windows: Qt asks the system for its fonts, which keeps them loaded already.
#include "FontCatalogueWarmUp.h"

FontCatalogueWarmUp::FontCatalogueWarmUp() = default;

FontCatalogueWarmUp::~FontCatalogueWarmUp() = default;

void FontCatalogueWarmUp::Wait() {}
