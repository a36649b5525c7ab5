/*
 * Ties the banner's hidden flag to this component being enabled or disabled.
 */
#include "core/widgets/BannerCover.h"

#include "core/publisher/VNAdvertisementManager.h"

void BannerCover::OnEnable() { VNAdvertisementManager::Instance().hideBanner(); }

void BannerCover::OnDisable() { VNAdvertisementManager::Instance().displayBanner(); }
