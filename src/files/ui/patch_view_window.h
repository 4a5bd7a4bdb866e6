// PatchView: the "Patch View" window listing a program bank's names as text and
// starting the Cubase and Cakewalk exports.
#pragma once
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <array>

class PatchView : public QMainWindow
{
    Q_OBJECT
public:
    // The window, created (and shown) on first use; closing destroys it.
    static PatchView* get();
    static PatchView* existing();

    std::array<QPushButton*, 4> BnkM{};  // "Bank A" .. "Bank D"
    QPushButton* Command1 = nullptr;     // "Create Cubase Script"
    QPushButton* Command2 = nullptr;     // "Create Cakewalk INS"
    QPlainTextEdit* Text1 = nullptr;

    void BnkM_Action(int index);
    // The exports; without a path chosen for one, the text area says which path is missing.
    void Command1_Action();
    void Command2_Action();
    // Keeps the text area's margins to the window's right and bottom edges.
    void Event_Resized();
    // Where each export writes: chosen in a Save dialog of the window's File menu.
    void ChooseCubasePath();
    void ChooseCakewalkPath();

    // The text area shows at most this many bytes of an export.
    static constexpr int kShownBytes = 32000;
    // What the text area shows of an export's text.
    static QString ShownText(const QByteArray& text);

private:
    PatchView();
};
