// MenuRouter: registration of menu handlers and the choice of the one that runs.
#include "controls/menu_router.h"

#include <QApplication>

namespace {

bool HoldsFocus(const QWidget* view)
{
    const QWidget* focus = QApplication::focusWidget();
    return focus && (focus == view || view->isAncestorOf(focus));
}

}  // namespace

void MenuRouter::Register(QWidget* view, Owner owner, const QString& name, std::function<void()> run,
                          std::function<bool()> available)
{
    std::erase_if(handlers_, [](const Handler& h) { return !h.view; });
    handlers_.push_back({view, owner, name, std::move(run), std::move(available)});
}

const MenuRouter::Handler* MenuRouter::Choose(const QString& name) const
{
    std::vector<const Handler*> candidates;
    for (const Handler& h : handlers_)
        if (h.name == name && h.view && (!h.available || h.available())) candidates.push_back(&h);

    const auto first = [&](const std::function<bool(const Handler&)>& rule) -> const Handler* {
        for (const Handler* h : candidates)
            if (rule(*h)) return h;
        return nullptr;
    };
    const auto shown = [](const Handler& h) { return h.view->isVisible(); };
    const auto editor = [](const Handler& h) { return h.owner == Owner::Editor; };
    const auto panel = [](const Handler& h) { return h.owner == Owner::BankPanel; };

    if (const Handler* h = first([&](const Handler& c) {
            return editor(c) && shown(c) && (HoldsFocus(c.view) || (c.view->isWindow() && c.view->isActiveWindow()));
        }))
        return h;
    if (const Handler* h = first([&](const Handler& c) { return panel(c) && shown(c) && HoldsFocus(c.view); }))
        return h;
    if (const Handler* h = first([&](const Handler& c) { return panel(c) && shown(c); })) return h;
    if (const Handler* h = first([&](const Handler& c) { return editor(c) && shown(c); })) return h;
    return first([](const Handler& c) { return c.owner == Owner::Window; });
}

bool MenuRouter::Run(const QString& name)
{
    const Handler* chosen = Choose(name);
    if (!chosen) return false;
    // A copy: the handler may register or end registrations while it runs.
    const std::function<void()> run = chosen->run;
    run();
    return true;
}

bool MenuRouter::Available(const QString& name) const
{
    return Choose(name) != nullptr;
}

QWidget* MenuRouter::ChosenView(const QString& name) const
{
    const Handler* chosen = Choose(name);
    return chosen ? chosen->view.data() : nullptr;
}
