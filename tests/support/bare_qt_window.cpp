// A bare Qt Widgets program: one plain window of a few labels, about the editor's splash's size,
// and nothing else. The start-up benchmark starts it beside the editor, as it starts the editor,
// and watches when its window is mapped and drawn: what any Qt Widgets program takes on this
// machine to load its libraries, reach the X server, find its fonts and show a first window.
// Its ground is the editor's main window's (#0B131A), so the same look at the screen tells it
// drawn; the labels keep away from the right edge, where that look is taken.
#include <QApplication>
#include <QColor>
#include <QFont>
#include <QLabel>
#include <QPalette>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    window.setWindowTitle("Bare Qt window");
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, QColor(0x0B, 0x13, 0x1A));
    palette.setColor(QPalette::WindowText, Qt::white);
    window.setPalette(palette);
    window.setAutoFillBackground(true);
    window.setFixedSize(419, 302);

    const auto label = [&](const QString& text, int pixels, const QRect& where) {
        auto* shown = new QLabel(text, &window);
        QFont font = QApplication::font();
        font.setPixelSize(pixels);
        font.setBold(true);
        shown->setFont(font);
        shown->setGeometry(where);
    };
    label("Bare Qt window", 16, {20, 40, 300, 24});
    label("Version 0", 10, {11, 246, 240, 20});
    label("Qt Widgets and nothing else", 12, {20, 277, 300, 17});

    window.show();
    return app.exec();
}
