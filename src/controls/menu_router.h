// MenuRouter: the handlers that a window and the panels embedded in it register under menu item
// names, and the choice of the one handler that runs when an item is chosen.
#pragma once
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

// Several owners may register under one item name; a command runs exactly one of them, chosen
// by what the user is looking at:
//   1. an editor that holds the keyboard focus (or is itself the active window);
//   2. a bank panel that holds the keyboard focus;
//   3. a bank panel that is shown;
//   4. an editor that is shown;
//   5. the window's own handler.
// Only handlers whose view still exists and that are available take part. A registration ends
// when its view is destroyed.
class MenuRouter
{
public:
    enum class Owner { Editor, BankPanel, Window };

    // view: the widget whose visibility and focus decide (for the window's own handlers, the
    // window). available, when given, tells whether the handler can run now (the window it
    // opens exists in this build); an unavailable handler is passed over.
    void Register(QWidget* view, Owner owner, const QString& name, std::function<void()> run,
                  std::function<bool()> available = {});

    // Runs the chosen handler of name; false when no handler is available (nothing happens).
    bool Run(const QString& name);
    // True when a handler of name could run now (the item is enabled).
    bool Available(const QString& name) const;
    // The view of the handler that Run would choose now; nullptr for none.
    QWidget* ChosenView(const QString& name) const;

private:
    struct Handler {
        QPointer<QWidget> view;
        Owner owner;
        QString name;
        std::function<void()> run;
        std::function<bool()> available;
    };
    const Handler* Choose(const QString& name) const;
    std::vector<Handler> handlers_;
};
