// QMQ::Switch_Mode and QMQ::ResizeMe: where the three panels stand in each view, and how the
// bank panels follow the window's height.
#include <QScreen>
#include <algorithm>

#include "combos/combo_banks_panel.h"
#include "combos/combo_editor_panel.h"
#include "controls/window_front.h"
#include "core/global_state.h"
#include "mainwin/main_window.h"
#include "skin/additions_module.h"

namespace {

constexpr int kBottomStrip = 16;  // the strip below the bank panels, where the scroll bar lies

// A hidden panel is also parked left of the window, ending at its left edge.
void Park(QWidget* panel)
{
    panel->hide();
    panel->move(-panel->width(), panel->y());
}

}  // namespace

void QMQ::Switch_Mode(int mode)
{
    bool widened = false;
    if (mode == 2 && CRGX->width() + CBEdit->width() < Q_Declar::ScreenRes) {
        mode = 3;
        widened = true;
    }
    const int belowEditor = CBEdit->y() + CBEdit->height();
    switch (mode) {
        case 0:
            ScrollP->hide();
            Park(CBEdit);
            Park(CRGX);
            PRGX->move(0, Additions_Module::TopBar);
            PRGX->show();
            break;
        case 1:
            ScrollP->hide();
            Park(CBEdit);
            Park(PRGX);
            CRGX->move(0, Additions_Module::TopBar);
            CRGX->show();
            break;
        case 2:
            ScrollP->hide();
            Park(CRGX);
            CBEdit->move(0, CBEdit->y());
            PRGX->move(0, belowEditor);
            CBEdit->show();
            PRGX->show();
            break;
        case 3:
            ScrollP->setVisible(!widened);
            CRGX->show();
            CRGX->move(0, CRGX->y());
            CBEdit->move(CRGX->width(), CBEdit->y());
            PRGX->move(CRGX->width(), belowEditor);
            CBEdit->show();
            PRGX->show();
            break;
        default:
            break;
    }
    ResizeMe();
    GrowToFitPanels();
}

void QMQ::GrowToFitPanels()
{
    int right = 0;
    for (QWidget* panel : {static_cast<QWidget*>(PRGX), static_cast<QWidget*>(CRGX), static_cast<QWidget*>(CBEdit)})
        if (panel->isVisibleTo(this)) right = std::max(right, panel->x() + panel->width());
    const QScreen* shownOn = screen();
    const int screenWidth =
        Q_Declar::ScreenRes > 0 ? Q_Declar::ScreenRes : (shownOn ? shownOn->availableGeometry().width() : 0);
    // What the window's frame and the area around the content take of the screen's width.
    const int around = (frameGeometry().width() - width()) + (width() - content_->width());
    const int wanted = std::min(right, screenWidth - around);
    if (wanted <= content_->width()) return;
    resize(width() + wanted - content_->width(), height());
    // Grown past the screen's edge: moved back as far as needed.
    if (isVisible()) WindowFront::FitOnScreen(this);
}

void QMQ::ResizeMe()
{
    if (!content_ || !ScrollP) return;
    const int h = content_->height(), w = content_->width();
    ScrollP->setGeometry(0, h - ScrollP->height(), w, ScrollP->height());
    if (PRGX->isVisibleTo(this)) {
        PRGX->resize(PRGX->width(), h - PRGX->y() - kBottomStrip);
        PRGX->ResizeMe();
    }
    if (CRGX->isVisibleTo(this)) CRGX->resize(CRGX->width(), h - CRGX->y() - kBottomStrip);
}
