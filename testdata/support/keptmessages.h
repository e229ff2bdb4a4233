// The texts of the message boxes a test's code shows, each answered with OK by the platform's
// scripted answers (shared test support, target kolps_test_support).
#pragma once

#include "platform/orvowin/script.h"
#include "testdata/support/keptpictures.h"

#include <QMessageBox>
#include <QStringList>

// Answers the next count message boxes with OK and keeps their texts in shown; with a picture
// name, the first box is kept as a picture for a look (see keptpictures.h).
inline void keepMessages(QStringList *shown, int count, const char *picture = nullptr)
{
    for (int i = 0; i < count; ++i)
        kvt::scriptAction([shown, picture, i](QWidget *w) {
            if (auto *m = qobject_cast<QMessageBox *>(w))
                *shown << m->text();
            if (picture && i == 0)
                keepPicture(w->grab(), QString::fromLatin1(picture));
            return int(QMessageBox::Ok);
        });
}
