// Pictures a test keeps for a human to look at (a dialog, a drawing, a page): written only when
// the environment variable KOLPS_KEEP_PICTURES names a folder, into that folder, so that a test
// run leaves no picture in the build tree or the temporary folder (shared test support, target
// kolps_test_support). Pictures a test reads back itself go into its own temporary folder.
#pragma once

#include <QString>
#include <QtGlobal>

// The path of the kept picture name in the folder; empty when no pictures are kept.
inline QString keptPicturePath(const QString &name)
{
    const QString folder = qEnvironmentVariable("KOLPS_KEEP_PICTURES");
    return folder.isEmpty() ? QString() : folder + QLatin1Char('/') + name;
}

// Saves picture (a QImage or a QPixmap) as name in the folder of kept pictures; true when it is
// saved or no pictures are kept.
template <class Picture>
bool keepPicture(const Picture &picture, const QString &name)
{
    const QString path = keptPicturePath(name);
    return path.isEmpty() || picture.save(path);
}
