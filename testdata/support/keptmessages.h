// The texts of the message boxes a test's code shows, each answered with OK by the platform's
// scripted answers (shared test support, target kolps_test_support).
#pragma once

#include "platform/orvowin/script.h"

#include <QMessageBox>
#include <QStringList>

// Answers the next count message boxes with OK and keeps their texts in shown.
inline void keepMessages(QStringList *shown, int count)
{
    for (int i = 0; i < count; ++i)
        kvt::scriptAction([shown](QWidget *w) {
            if (auto *m = qobject_cast<QMessageBox *>(w))
                *shown << m->text();
            return int(QMessageBox::Ok);
        });
}
