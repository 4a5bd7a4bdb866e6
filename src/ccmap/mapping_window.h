// CntSetup: the "Continuous Controllers Mapping " window, the editor of the user's controller map.
#pragma once
#include <QAction>
#include <QCheckBox>
#include <QMainWindow>
#include <QMenu>
#include <QTimer>
#include <array>
#include <string>

#include "controls/listbox.h"

// CntSetupMenu: the mapping window's File menu, one shared instance that every opening of the
// window shows; the window answers its items.
class CntSetupMenu : public QObject
{
    Q_OBJECT
public:
    static CntSetupMenu* get();

    QMenu* FileMenu = nullptr;
    QAction* FileNew = nullptr;    // "New CC Map"
    QAction* FileLoad = nullptr;   // "Load CC Map"
    QAction* FileSave = nullptr;   // "Save CC Map"
    QAction* FileClosr = nullptr;  // "Close", Cmd/Ctrl+W

private:
    CntSetupMenu();
};

// Works directly on the map (CNtMapModule): every change is in force for the next incoming
// controller. Closing the window writes the map to the default map file; the next opening
// builds a new window from the map.
class CntSetup : public QMainWindow
{
    Q_OBJECT
public:
    // The single instance, made and shown on first use.
    static CntSetup* get();
    static CntSetup* existing();

    QCheckBox* Check1 = nullptr;  // "Activate CC Mapping"
    Listbox* PrGrid = nullptr;    // one row per map row
    QTimer TimerCH;               // opens the channel menu once, 20 ms after a click

    std::array<std::string, 2> OnF;           // texts of the on flag
    std::array<std::string, 201> CntParList;  // texts of the target codes
    int PIndex = 0;                           // map row of the last click in columns 0-6
    int CIndex = 0;                           // target slot of the last click in a target column

    // Rebuilds the grid from the map.
    void Display_cnt();
    void PrGrid_Click(int row, int column);
    // Choices handed back by the pickers (-1: none).
    void CntNo_Click(int value);
    void Cntpar_Click(int value);
    // The channel menu and its choice ("Channel 1" to "Channel 16").
    void ChNo_pop();
    void ChNo_Click(const std::string& entry);
    // File commands: 0 load, 1 save, 2 new (empty) map.
    void mnuF_Click(int command);
    // Writes the map to the default map file of the model (none for another model code); false
    // when the file could not be written.
    static bool SaveDefaultMap();

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    CntSetup();
    void Event_Open();
    void ShowRow(int row);
    std::string ControllerText(int row) const;
    std::string TargetText(int code) const;
};
