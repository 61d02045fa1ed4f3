/*
 * Loads the camera's zoom values from JSON straight into the result, whose members begin at their
 * defaults, then checks each one and puts the default back where it is out of range.
 */
#include "presentation/_DataUnitResizeCam.h"

#include <cmath>

#include "platform/engine/AssetRoot.h"
#include "platform/save/JsonAssetFile.h"
#include "presentation/DesignerFile.h"

namespace {
constexpr float kMaxZoom = 10;
constexpr std::int32_t kMaxTubes = 1000;

// Zero is refused along with negative, infinite and not-a-number values; exactly 10 is accepted.
bool IsZoom(float unit) { return std::isfinite(unit) && unit > 0 && unit <= kMaxZoom; }
bool IsTubeCount(std::int32_t count) { return count >= 0 && count <= kMaxTubes; }
}  // namespace

_DataUnitResizeCam _DataUnitResizeCam::Load(const std::filesystem::path& file) {
    // A second, untouched copy is kept because reading overwrites the values in data.
    const _DataUnitResizeCam defaults;
    _DataUnitResizeCam data;
    platform::JsonAssetFile::Read(file, data);
    if (!IsZoom(data.unitDefault))
        DesignerFile::Reject(file, "unitDefault", "a zoom factor above 0 and up to 10", data.unitDefault,
                             defaults.unitDefault);
    if (!IsZoom(data.unit1))
        DesignerFile::Reject(file, "unit1", "a zoom factor above 0 and up to 10", data.unit1, defaults.unit1);
    if (!IsTubeCount(data.numTubeUnitDefautl))
        DesignerFile::Reject(file, "numTubeUnitDefautl", "a tube count from 0 to 1000", data.numTubeUnitDefautl,
                             defaults.numTubeUnitDefautl);
    // Each member is judged alone: a count of 1001 here returns to 14 and leaves the others as
    // read.
    if (!IsTubeCount(data.numTubeUnit1))
        DesignerFile::Reject(file, "numTubeUnit1", "a tube count from 0 to 1000", data.numTubeUnit1,
                             defaults.numTubeUnit1);
    return data;
}

std::filesystem::path _DataUnitResizeCam::AssetPath() {
    return platform::AssetRoot::DataFile("DataUnitResizeCam.json");
}
