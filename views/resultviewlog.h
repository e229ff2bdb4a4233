// The call log that the result views keep until their drawing exists: one line per call,
// "name(arguments)", so the main window's use of the views can be followed and checked.
#pragma once

#include <QString>
#include <QStringList>

class ResultViewLog {
public:
    QStringList calls;

    void record(const QString &call) { calls << call; }
    // Number of logged calls whose text starts with name followed by "(".
    int count(const QString &name) const;
};
