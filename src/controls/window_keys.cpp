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
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if ((event->type() == QEvent::Show || event->type() == QEvent::WindowActivate) && watched->isWidgetType())
            if (auto* window = static_cast<QWidget*>(watched); window->isWindow()) Give(window);
        return false;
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
