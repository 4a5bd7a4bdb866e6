// NotReceivedCover: the notice over an editor's panel while its edit buffer holds nothing received.
#include "controls/not_received_cover.h"

#include <QLabel>

#include "skin/system_font.h"

namespace NotReceivedCover {

QLabel* Over(QWidget* panel)
{
    auto* cover = new QLabel(panel);
    cover->setGeometry(panel->rect());
    cover->setAlignment(Qt::AlignCenter);
    cover->setWordWrap(true);
    cover->setMargin(24);
    cover->setFont(SystemFont::At(cover, 16, true));
    cover->setStyleSheet("color: #C8D2E6; background: #00002F;");
    cover->setAttribute(Qt::WA_NoMousePropagation);
    return cover;
}

}  // namespace NotReceivedCover
