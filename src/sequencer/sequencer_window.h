// SeqF: the "Sequencer" window (4 sequences of 16 steps, destinations, tempo, clock divide, templates).
#pragma once
#include <QWidget>
#include <array>
#include <string>

#include "core/bytes.h"
#include "core/display_registry.h"
#include "files/loader_displays.h"
#include "sysex/program_display.h"

class ButtonClass;
class List_BoxClass;
class MoonPanelClass;
class Parameter_SEQ;
class QLabel;
class SeqClass;
class RunnerMarks;

// Shows the current voice's sequencer. Reaching it creates it hidden; it hides instead of
// closing, and Q_Declar::Win_SeqF stays 1 once it exists. While the current voice's edit
// buffer holds no program (none received or loaded), a notice says so in place of the
// four sequences.
class SeqF : public QWidget, public ProgramDisplay::Sequencer, public LoaderDisplays::SeqTemplates
{
    Q_OBJECT
public:
    // The single instance, created hidden on first use, belonging to the installed owner.
    static SeqF* get();
    static SeqF* existing();
    // Shows the window in front, as its owner's own (SequencerLinks::Owner).
    void Open();

    static constexpr int kWidth = 831;
    static constexpr int kHeight = 617;

    // The destination, tempo and clock-divide controls by parameter number (56-59, 66, 67;
    // null for every other number).
    std::array<Parameter_SEQ*, 128> ParV{};
    std::array<SeqClass*, 4> SeqC{};
    std::array<MoonPanelClass*, 4> Panels{};
    std::array<ButtonClass*, 4> ButtR{};     // "RESET": the sequencer reset
    std::array<ButtonClass*, 4> ButtF{};     // "FUNCTIONS": Sequencer Functions on that sequence
    std::array<ButtonClass*, 4> ButtE{};     // "EDIT": Sequencer Edit on that sequence
    List_BoxClass* LBGrid = nullptr;         // templates: number, name, "->"
    ButtonClass* LoadFrom = nullptr;         // "Load From..."
    ButtonClass* SaveList = nullptr;         // "Save"
    std::array<ButtonClass*, 2> DrawMode{};  // "SLIDERS", "PEN": Q_Declar::GrMode
    QLabel* NotReceived = nullptr;           // the notice shown in place of the sequences

    // Redraws the slider of step 0-63 from the current voice's edit buffer.
    void Set_SeqSlider(int step);
    // Moves the play-position marker over the first row to step (drawn at step mod 16); the
    // places it left are marked grey.
    void Runner(int step);
    int RunnerStep() const;
    // Appends a template (name, then its 70 data bytes) to Q_Declar::SEQ_COL and its row to the list.
    void AddSeqTemp(const Bytes& name, const Bytes& data);

    // Handlers of the window's own controls.
    void ParV_ValueChanged(int index, int value);
    void ParV_ShowMenu(int index);
    // A click on step label (row 0-3, step 0-15) at a point of the row: the value picker.
    void SeqC_Label_Click(int row, int step, int x, int y);
    void SeqC_StepChange(int row, int step, int value);
    void ButtR_Click(int row);
    void ButtF_Click(int row);
    void ButtE_Click(int row);
    // A click on a cell of the template list: the third column applies that template.
    void LBGrid_CellClick(int row, int column);
    void LoadFrom_Click();
    void SaveList_Click();
    void DrawMode_Click(int mode);

    void ShowControl(int n, int value) override;
    void ShowStep(int step) override;
    void ShowAll() override;
    void HideSequencer() override;
    void ShowSeqTemplates() override;

protected:
    // Marks the window open and takes the opacity saved for it as it opens.
    void showEvent(QShowEvent* event) override;

private:
    SeqF();
    void BuildPanel(int row);
    void BuildTemplateArea();
    void AddTemplateRow(const Bytes& name);
    void ShowDrawMode();
    void AdoptOwner();
    // The sequences, or the notice while the current voice's edit buffer holds no program.
    void ShowHeld();

    RunnerMarks* marks_ = nullptr;
    DisplayLink<ProgramDisplay::Sequencer> display_;
    DisplayLink<LoaderDisplays::SeqTemplates> templates_;
};

// The play-position marks above the first row: grey where the marker has been, red where it is.
class RunnerMarks : public QWidget
{
    Q_OBJECT
public:
    explicit RunnerMarks(QWidget* parent = nullptr);
    static constexpr int kWidth = 3, kHeight = 5;

    // Moves the red mark to step mod 16; only the old and the new mark are repainted.
    void MoveTo(int step);
    int Current() const { return current_; }
    bool Visited(int place) const { return place >= 0 && place < 16 && visited_[place]; }
    // Where the mark of place 0-15 lies in this strip.
    static QRect MarkRect(int place);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int current_ = -1;
    std::array<bool, 16> visited_{};
};
