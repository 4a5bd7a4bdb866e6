// MBANK: the "Rovovez Bank Manager" window.
#pragma once
#include <QMainWindow>

class MBANK : public QMainWindow
{
    Q_OBJECT
public:
    static MBANK* get();
    static MBANK* existing();

private:
    MBANK();
};
