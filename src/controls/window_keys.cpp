// WindowKeys: one watch over the top-level windows that gives each the main window's Quit and Global Settings keys.
#include "controls/window_keys.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QKeySequence>
#include <QMenu>
#include <QPointer>
#include <QWidget>

namespace WindowKeys {
namespace {

constexpr const char* kCarried = "rvCarriedItem";
constexpr const char* kStepAside = "rvStepAside";

// How a modal window steps aside before a carried item runs; a child of that window.
class StepAside : public QObject
{
public:
    StepAside(QWidget* window, std::function<void()> run) : QObject(window), run_(std::move(run))
    {
        setObjectName(kStepAside);
    }
    void Run() const
    {
        if (run_) run_();
    }

private:
    std::function<void()> run_;
};

StepAside* StepAsideOf(const QWidget* window)
{
    return dynamic_cast<StepAside*>(window->findChild<QObject*>(kStepAside, Qt::FindDirectChildrenOnly));
}

class Carrier : public QObject
{
public:
    using QObject::QObject;
    QPointer<QWidget> owner;
    std::function<std::vector<Item>()> items;

    // Each window as it is shown or comes to the front: the bar on show may have changed since.
    // A key typed into a window that is not the one in front takes no item's shortcut.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!watched->isWidgetType()) return false;
        auto* widget = static_cast<QWidget*>(watched);
        if (event->type() == QEvent::ShortcutOverride && !ForTheWindowInFront(widget)) {
            // Taken as the typed-into control's own key: the shortcut the framework would match
            // is one of the window in front, not of the window the key was typed into.
            event->accept();
            return true;
        }
        if ((event->type() == QEvent::Show || event->type() == QEvent::WindowActivate) && widget->isWindow())
            Give(widget);
        return false;
    }

    // Whether a key typed into that control may act for the window in front: the framework
    // matches shortcuts by the active window, whichever window the key was typed into. A key
    // typed as a window went (a mode switch hid it) or into one behind would otherwise run the
    // item of another window on the same keys (Ctrl+S: the program window's Sequencer, the main
    // window's Save All Data).
    static bool ForTheWindowInFront(const QWidget* typedInto)
    {
        const QWidget* window = typedInto->window();
        if (!window->isVisible()) return false;
        if (window->windowType() == Qt::Popup) return true;
        const QWidget* front = QApplication::activeWindow();
        return !front || front == window;
    }

    // The windows that can be in front: every top-level window but the owner, a menu, a tool tip
    // or the splash; a modal one only when it steps aside.
    bool Carries(const QWidget* window) const
    {
        if (window == owner || qobject_cast<const QMenu*>(window)) return false;
        switch (window->windowType()) {
            case Qt::Popup:
            case Qt::ToolTip:
            case Qt::SplashScreen:
            case Qt::Desktop:
                return false;
            default:
                break;
        }
        return window->windowModality() == Qt::NonModal || StepAsideOf(window);
    }

    void Give(QWidget* window) const
    {
        if (!Carries(window) || !items) return;
        for (QAction* old : CarriedBy(window)) delete old;
        for (const Item& item : items()) {
            if (item.keys.isEmpty() || !item.run || HasOwn(window, item.keys)) continue;
            auto* carried = new QAction(window);
            carried->setObjectName(kCarried);
            carried->setShortcut(item.keys);
            carried->setShortcutContext(Qt::WindowShortcut);
            QObject::connect(carried, &QAction::triggered, window,
                             [window = QPointer<QWidget>(window), run = item.run] {
                                 if (StepAside* step = window ? StepAsideOf(window) : nullptr) step->Run();
                                 run();
                             });
            window->addAction(carried);
        }
    }

private:
    // The window's own item on those keys (its menus' included) goes first.
    static bool HasOwn(const QWidget* window, const QKeySequence& keys)
    {
        QList<QAction*> own = window->findChildren<QAction*>();
        own += window->actions();
        for (const QAction* action : own)
            if (action->objectName() != kCarried && action->shortcuts().contains(keys)) return true;
        return false;
    }
};

QPointer<Carrier>& TheCarrier()
{
    static QPointer<Carrier> carrier;
    return carrier;
}

}  // namespace

void CarryMainItems(QWidget* owner, std::function<std::vector<Item>()> items)
{
    QPointer<Carrier>& carrier = TheCarrier();
    if (!carrier) {
        if (!qApp) return;
        carrier = new Carrier(qApp);
        qApp->installEventFilter(carrier);
    }
    carrier->owner = owner;
    carrier->items = std::move(items);
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible()) carrier->Give(window);
}

void StepsAside(QWidget* window, std::function<void()> stepAside)
{
    if (!window) return;
    delete StepAsideOf(window);
    new StepAside(window, std::move(stepAside));
}

QList<QAction*> CarriedBy(const QWidget* window)
{
    QList<QAction*> carried;
    if (!window) return carried;
    for (QAction* action : window->findChildren<QAction*>(QString(), Qt::FindDirectChildrenOnly))
        if (action->objectName() == kCarried) carried.push_back(action);
    return carried;
}

}  // namespace WindowKeys
