// EscapeKey: a filter on the window that turns Escape into its closing action.
#include "controls/escape_key.h"

#include <QAbstractButton>
#include <QEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

namespace EscapeKey {
namespace {

// Sees Escape pressed on the window itself and Escape that none of its controls took (a key
// a control leaves goes on to the window).
class Filter : public QObject
{
public:
    Filter(QWidget* window, std::function<void()> close) : QObject(window), close_(std::move(close))
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress || !static_cast<QKeyEvent*>(event)->matches(QKeySequence::Cancel))
            return false;
        close_();
        return true;
    }

private:
    std::function<void()> close_;
};

}  // namespace

void Closes(QWidget* window, std::function<void()> close)
{
    new Filter(window, std::move(close));
}

void Presses(QWidget* window, QAbstractButton* button)
{
    QPointer<QAbstractButton> pressed(button);
    Closes(window, [pressed] {
        if (pressed && pressed->isEnabled()) pressed->click();
    });
}

}  // namespace EscapeKey
