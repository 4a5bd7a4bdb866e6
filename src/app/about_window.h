// About: the window with the application's picture, version, notice and the link to the help.
#pragma once
#include <QDialog>
#include <QLabel>

class About : public QDialog
{
    Q_OBJECT
public:
    // The single instance, created (and opened) on first use. Show it with
    // show() to go on at once, or exec() to wait until it closes.
    static About* get();
    static About* existing();

    QLabel* Labver = nullptr;       // "Version ..."
    QLabel* Label5 = nullptr;       // copyright notice
    QLabel* StaticText1 = nullptr;  // help caption; a click closes the window
    QLabel* StaticText2 = nullptr;  // the link to the help (HelpPage), shown when it is there
    QLabel* StaticText3 = nullptr;  // "POLY", Dadi Razazev edition only

    void Event_Open();

protected:
    // Closing (a click, or Escape) destroys the window; the accessor then makes a new one.
    void done(int result) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // A request to close the window (the quit's, the system's) closes it.
    void closeEvent(QCloseEvent* event) override;

private:
    About();
};
