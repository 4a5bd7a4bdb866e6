// SNAP: the "Snapshots" window: the snapshot list with its audition, edit, send, rename, copy,
// paste and the File pop-up (save, load, clear).
#pragma once
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QTimer>

#include "core/display_registry.h"
#include "core/snapshots.h"
#include "phantom/send_lists.h"

class SNAP : public QMainWindow, public QSnapShots::View
{
    Q_OBJECT
public:
    // The window, created (and opened) on first use; it hides instead of closing.
    static SNAP* get();
    static SNAP* existing();
    // The opener of "View Snap Shots" / "View Snapshots": creates, shows and raises it.
    static void ShowWindow();
    ~SNAP() override;

    SendList* SnGrid = nullptr;  // "No.", "Program", "Category", "Send"
    QPushButton* PushEdit = nullptr;
    QPushButton* PushSend = nullptr;
    QLabel* Stat = nullptr;
    QTimer* TimerStat = nullptr;
    QPushButton* PushFile = nullptr;

    int CurSnap = -1;
    int lastrow = 0;

    void SnapList(int n);
    void SendOne();
    // Sends snapshot index to the current voice; the status says "Sent:" only on its receipt.
    void SendSnapshot(int index);
    void ResizeMe();
    void RenameOne(const std::string& text);
    void mnuCopy();
    void mnuCopyNamed();
    void mnuPaste();
    void mnuRename();

    bool SnGrid_CellClick(int row, int column, bool contextual);
    void SnGrid_Change();
    void SnGrid_DoubleClick();
    void SnGrid_CellTextChange(int row, int column);
    void SnGrid_LostFocus();
    // The context menu's items with their tags; empty when the current snapshot lies outside.
    std::vector<std::pair<int, QString>> SnGrid_MenuItems() const;
    void SnGrid_ContextualMenuAction(int tag);
    void PushEdit_Action();
    // The File pop-up's commands: 1 save, 2 load, 3 clear.
    void PushFile_Command(int tag);

    void SnapshotAdded(int index) override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

public:
    // Runs once as the accessor makes the window.
    void Event_Open();

private:
    SNAP();
    int RowNumber(int row) const;
    int editingRow_ = -1;
    DisplayLink<QSnapShots::View> display_;
};
