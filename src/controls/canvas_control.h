// CanvasControl: the self-drawn control base every custom control of the editor derives from.
#pragma once
#include <QWidget>

class QMouseEvent;
class QPainter;

// Maps Qt's widget events onto the canvas model the controls are written in:
// - Event_MouseDown decides whether the control takes the press; a press it does
//   not take gets no drag and no release (Qt would grab the mouse regardless).
// - Wheel deltas arrive with "positive is down" (Qt's sign is the opposite);
//   keys arrive as one code, the arrows as 28 left, 29 right, 30 up, 31 down.
// - A wheel or key event the control reports unhandled goes on to the parent.
// - Event_Open runs once, before the first show, paint or input, after the
//   holding window has set the control's properties; windows may also call Open().
class CanvasControl : public QWidget
{
    Q_OBJECT
public:
    explicit CanvasControl(QWidget* parent = nullptr);

    // Member index in the holding window's control array (-1 when alone).
    int Index = -1;

    // Runs the open step once; later calls do nothing.
    void Open();
    bool IsOpen() const { return opened_; }

    // Invalidation only: the picture is produced in the next paint.
    void reDraw(bool eraseBackground = false);
    void reDrawRect(int x, int y, int width, int height, bool eraseBackground = false);

    static constexpr int KeyLeft = 28;
    static constexpr int KeyRight = 29;
    static constexpr int KeyUp = 30;
    static constexpr int KeyDown = 31;

    // True for a contextual click: the secondary button, or Control-click on macOS.
    static bool ContextualPress(const QMouseEvent& event);

protected:
    virtual void Event_Open() {}
    // contextual: the secondary button (or Control-click on macOS).
    virtual bool Event_MouseDown(int x, int y);
    virtual void Event_MouseDrag(int x, int y);
    virtual void Event_MouseUp(int x, int y);
    // deltaY > 0 when scrolling down (towards the user).
    virtual bool Event_MouseWheel(int x, int y, int deltaX, int deltaY);
    virtual bool Event_KeyDown(int key);
    virtual void Event_Paint(QPainter& g);

    // True while the press being handled is a contextual click.
    bool IsContextualClick() const { return contextual_; }

    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Press(QMouseEvent* event);

    bool opened_ = false;
    bool taken_ = false;  // the current press was taken: drags and the release follow
    bool contextual_ = false;
    Qt::MouseButton pressButton_ = Qt::NoButton;
};

// The key code of a key event as the controls see it (arrows 28-31, otherwise
// the first byte of the key's text, 0 when it has none).
int CanvasKeyCode(const QKeyEvent& event);
