// About: layout, backdrop and the two clickable captions.
#include "app/about_window.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QMouseEvent>
#include <QPainter>

#include "app/splash_look.h"
#include "core/global_state.h"
#include "core/help_page.h"
#include "core/single_instance.h"
#include "skin/window_fonts.h"

About::About()
{
    setWindowTitle("");
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(SplashLook::kBackdropSize);
    setModal(true);

    QFont versionFont("MS Sans Serif");
    versionFont.setPixelSize(9);
    versionFont.setBold(true);
    Labver = SplashLook::Caption(this, {39, 261, 352, 16}, "-", versionFont, Qt::white, Qt::AlignHCenter);
    Label5 = SplashLook::Caption(this, {0, 279, 419, 17}, "Copyright (c) RUV. All rights reserved.",
                                 WindowFonts::System(12, true), Qt::white, Qt::AlignHCenter);
    StaticText1 =
        SplashLook::Caption(this, {0, 213, 419, 21}, "For Rovovez Help an Updates visit:", WindowFonts::System(12),
                            Qt::white, Qt::AlignHCenter);
    QFont linkFont = WindowFonts::System(14, true);
    linkFont.setUnderline(true);
    const QString help = QString::fromStdString(HelpPage::Path());
    StaticText2 = SplashLook::Caption(this, {0, 240, 419, 20}, QFileInfo(help).fileName(), linkFont,
                                      QColor(138, 210, 253), Qt::AlignHCenter);
    StaticText2->setCursor(Qt::PointingHandCursor);
    StaticText2->setToolTip(QDir::toNativeSeparators(help));
    // Only a help file that is there is linked to.
    StaticText2->setVisible(HelpPage::Exists());
    StaticText3 = SplashLook::PolyMark(this, {39, 77});
    for (QLabel* label : {Labver, Label5, StaticText1, StaticText2, StaticText3}) label->installEventFilter(this);

    SplashLook::CentreOnScreen(this);
}

About* About::get()
{
    return OpenedInstance<About>([] { return new About; });
}

About* About::existing()
{
    return InstanceSlot<About>();
}

void About::done(int result)
{
    QDialog::done(result);
    ReleaseInstance(this);
}

void About::closeEvent(QCloseEvent* event)
{
    // A close request (the quit's, the system's) lets the window go as a click does.
    event->accept();
    ReleaseInstance(this);
}

void About::Event_Open()
{
    if (Q_Declar::ROVOVEZ_TYPE == ModelCode::Rovovez) StaticText3->hide();
    Labver->setText(QString("Version ") + RV_VERSION);
}

void About::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    SplashLook::PaintBackdrop(g, QPoint(0, 0));
}

void About::mousePressEvent(QMouseEvent*)
{
    done(0);
}

bool About::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        if (watched == StaticText2) {
            HelpPage::Open();
            return true;
        }
        if (watched == StaticText1) {
            done(0);
            return true;
        }
        // The other captions take the click without closing.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
