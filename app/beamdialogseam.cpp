/*
 * Keeps one process-wide set of makers; installing copies the old set out first, so a caller can
 * restore it.
 */
#include "app/beamdialogseam.h"

namespace {

BeamDialogMakers &installed()
{
    static BeamDialogMakers makers;
    return makers;
}

} // namespace

BeamDialogMakers setBeamDialogMakers(const BeamDialogMakers &makers)
{
    const BeamDialogMakers previous = installed();
    installed() = makers;
    return previous;
}

const BeamDialogMakers &beamDialogMakers()
{
    return installed();
}
