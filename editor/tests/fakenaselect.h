// A stand-in of the national-annex selection dialog for the calculation settings tests: a
// window with the signal naChanged().
#pragma once

#include <QWidget>

class FakeNaSelect : public QWidget {
    Q_OBJECT
signals:
    void naChanged();
};
