#pragma once

#include "bake/package_builder.h"
#include "bake/raster.h"

namespace bake {

/// Measures what is drawn in the raster, and adds it to the package: as one picture, or in tiles if it is large.
/// Where nothing is drawn the artwork has no tiles.
stored::Artwork cutIntoTiles(const Raster& raster, double density, PackageBuilder& package);

}  // namespace bake
